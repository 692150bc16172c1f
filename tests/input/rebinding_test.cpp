/*
 * Runs the rebinding screen from end to end: a row waits for a press, the choice is stored as JSON
 * text in the global options file, and the text is loaded again at the next start.
 * StoredControlsScreen ties the rebinder to that file. The fixture adds a PlayerInputs handler, so
 * tests can count the jumps that a key really causes. The last test puts outdated and damaged text
 * through the repair and the loading.
 */
#include "core/persistence/persistence_manager.hpp"
#include "data/options/option_records.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/image.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/render/sprite.hpp"
#include "input/input_handlers.hpp"
#include "input/input_rebinder.hpp"
#include "support/game_test.hpp"

namespace Morvaine {

/// The controls screen at its smallest: the text goes to the global file, as the settings keep it.
class StoredControlsScreen : public InputRebinderManager {
public:
    // Reads the same record that SaveBindingOverrides writes, so what one screen has saved is what
    // the next one applies.
    void Load() { LoadBindingOverrides(PersistenceManager::LoadGlobalFile<UI::InputOptionsData>().bindingOverrides); }
    void Reset() { ResetAllInputs(); }

    FIELDS(StoredControlsScreen, InputRebinderManager)

protected:
    // Receives the complete text of the overrides, not just the latest change, so the record is
    // simply replaced.
    void SaveBindingOverrides(const std::string& json) override {
        PersistenceManager::SaveGlobalFile(UI::InputOptionsData{json});
    }
};
REGISTER(StoredControlsScreen);

namespace {

using namespace SimulatedInput;

// Both rows edit Player/Jump, JumpKey its binding 2 and JumpPad its binding 0. Escape cancels a
// wait for a key and start a wait for a pad button, while the left mouse button cannot be chosen.
// The two signs begin inactive, so an active one means that its row is waiting.
constexpr const char* ScreenJson = R"json({
  "Canvas": {},
  "InputManager": {"map": "ui/input/glyphs"},
  "StoredControlsScreen": {
    "inputRebinders": ["#JumpKey", "#JumpPad"],
    "pcCancelRebind": {"bindings": [{"id": "pc", "path": "<Keyboard>/escape"}]},
    "gamepadCancelRebind": {"bindings": [{"id": "pad", "path": "<Gamepad>/start"}]},
    "inputExcluding": {"bindings": [{"id": "x", "path": "<Mouse>/leftButton"}]}
  },
  "children": {
    "JumpKey": {
      "InputRebinder": {"inputReference": "Player/Jump", "bindIndex": 2, "inputIcon": "#KeyIcon", "pressToSelect": "#KeySign"},
      "children": {"KeyIcon": {"Image": {}}, "KeySign": {"active": false, "Image": {}}}
    },
    "JumpPad": {
      "InputRebinder": {"inputReference": "Player/Jump", "bindIndex": 0, "inputIcon": "#PadIcon", "pressToSelect": "#PadSign"},
      "children": {"PadIcon": {"Image": {}}, "PadSign": {"active": false, "Image": {}}}
    }
  }
})json";

class Rebinding : public GameTest {
protected:
    Rebinding() { Open(); }

    // Also called after a restart, where it plays the part of a fresh launch: the stored text is
    // applied first, and then a new handler is made with the count at zero.
    void Open() {
        screen = Spawn(ScreenJson);
        Frames();
        Screen().Load();
        jumps = 0;
        player = std::make_unique<PlayerInputs>(true);
        player->OnJumpDown.Subscribe(this, [this] { ++jumps; });
    }

    StoredControlsScreen& Screen() { return *screen->GetComponent<StoredControlsScreen>(); }
    InputRebinder& Row(const char* name) { return *screen->transform->Find(name)->GetComponent<InputRebinder>(); }
    // Takes the path of a row's sign, which is shown only while that row waits for a press.
    bool Waiting(const char* sign) { return screen->transform->Find(sign)->sceneObject->IsActiveInHierarchy(); }
    static std::string Stored() { return PersistenceManager::LoadGlobalFile<UI::InputOptionsData>().bindingOverrides; }
    int JumpsFrom(const char* key) {
        // Counts from zero, so the result belongs to this key alone. The press is a real one, so
        // while a row is waiting this same call is what chooses the key.
        jumps = 0;
        Hold(key);
        Release(key);
        Frames();
        return jumps;
    }

    Ref<SceneObject> screen;
    std::unique_ptr<PlayerInputs> player;
    int jumps = 0;
};

TEST_F(Rebinding, ABoundKeySurvivesARestartAndClearingForgetsIt) {
    const std::string id = InputManager::Controls()["Player/Jump"].definition.bindings[2].id;
    EXPECT_EQ(JumpsFrom("g"), 0);
    Row("JumpKey").OnRebind();
    EXPECT_TRUE(Waiting("JumpKey/KeySign"));
    Row("JumpPad").OnRebind();
    EXPECT_FALSE(Waiting("JumpPad/PadSign")) << "a second row waits for nothing while the first does";
    EXPECT_EQ(JumpsFrom("g"), 0) << "the press that chooses reaches no action";
    EXPECT_EQ(Stored(), fmt::format(R"({{"bindings":[{{"action":"Player/Jump","id":"{}","path":"<Keyboard>/g",)"
                                    R"("interactions":"","processors":""}}]}})",
                                    id));
    // Gives the row time to finish. By then its sign must be off and the selection back on the row
    // itself.
    RunFor(0.2);
    EXPECT_FALSE(Waiting("JumpKey/KeySign"));
    EXPECT_EQ(EventSystem::Selected().Get(), screen->transform->Find("JumpKey")->sceneObject);
    EXPECT_EQ(JumpsFrom("g"), 1);
    EXPECT_EQ(JumpsFrom("space"), 1) << "the other bindings stay";
    const auto icon = screen->transform->Find("JumpKey/KeyIcon")->GetComponent<Image>();
    EXPECT_EQ(icon->sprite->address, "art/glyphs/keys/g") << "the row shows its new key";

    // The handler belongs to the run that is ending, so it goes before the restart and Open makes
    // a new one.
    player.reset();
    Restart();
    Open();
    EXPECT_EQ(JumpsFrom("g"), 1) << "after a restart";
    EXPECT_EQ(screen->transform->Find("JumpKey/KeyIcon")->GetComponent<Image>()->sprite->address, "art/glyphs/keys/g");

    // Clearing has to reach both the stored file and the overrides that the manager holds in
    // memory, so the two are checked separately.
    Row("JumpKey").OnCleanInput();
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(InputManager::OverrideBindings(), "");
    EXPECT_EQ(JumpsFrom("g"), 0);
}

TEST_F(Rebinding, CancellingTimingOutAndAMissingPadChangeNothing) {
    Row("JumpKey").OnRebind();
    // Escape is the cancel control of the keyboard row, so it ends the wait and is not taken as
    // the new key.
    EXPECT_EQ(JumpsFrom("escape"), 0);
    RunFor(0.2);
    EXPECT_FALSE(Waiting("JumpKey/KeySign"));
    EXPECT_FALSE(Screen().IsRebinding());

    Row("JumpKey").OnRebind();
    // The excluded click is neither bound nor does it end the wait, so the row goes on until its
    // time is up, which 11 seconds must exceed.
    Hold("mouse/leftButton");
    Release("mouse/leftButton");
    RunFor(11);
    EXPECT_FALSE(Screen().IsRebinding()) << "an excluded control, then the time runs out";
    EXPECT_EQ(Stored(), "");

    // The row gives up at once, since no press could ever arrive from a pad that is not there.
    Row("JumpPad").OnRebind();
    EXPECT_FALSE(Screen().IsRebinding()) << "no pad is plugged in";
    RunFor(0.2);
    EXPECT_FALSE(Waiting("JumpPad/PadSign"));

    PlugPad();
    Frames();
    Row("JumpPad").OnRebind();
    EXPECT_TRUE(Screen().IsRebinding());
    Hold("pad/buttonNorth");
    Frames();
    // EffectivePath gives the override where there is one and the default otherwise, which is how
    // the reset below is seen to bring buttonSouth back.
    EXPECT_EQ(InputManager::Controls()["Player/Jump"].EffectivePath(0), "<Gamepad>/buttonNorth");
    Screen().Reset();
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(InputManager::Controls()["Player/Jump"].EffectivePath(0), "<Gamepad>/buttonSouth");
}

TEST_F(Rebinding, StoredTextIsRepairedOrElseIgnored) {
    const std::string jumpId = InputManager::Controls()["Player/Jump"].definition.bindings[2].id;
    const auto entry = [](std::string_view action, std::string_view id, std::string_view path) {
        return fmt::format(R"({{"action":"{}","id":"{}","path":"{}","interactions":"","processors":""}})", action, id,
                           path);
    };
    const std::string jump = entry("Player/Jump", jumpId, "<Keyboard>/g");
    const std::string gone = entry("Player/Fly", "0000", "<Keyboard>/h");
    // Long damaged texts once overflowed the stack at launch.
    const std::string longGone = entry("Player/Swim", "0001", std::string(200000, 'h'));
    // Twenty thousand openings of an entry and not a single end. No whole entry can be found in
    // this, so the text must come back unchanged.
    std::string openings;
    for (int i = 0; i < 20000; ++i) openings += R"({"action":")";
    // Entries whose action no longer exists are dropped and the others kept word for word. The
    // comma has to go along with the dropped entry, whether that one stands first or last, or the
    // rest would no longer be valid JSON.
    const struct {
        std::string stored, repaired;
    } cases[] = {
        {"", ""},
        {"{\"bindings\":[" + jump + "]}", "{\"bindings\":[" + jump + "]}"},
        {"{\"bindings\":[" + jump + "," + gone + "]}", "{\"bindings\":[" + jump + "]}"},
        {"{\"bindings\":[" + gone + "," + jump + "]}", "{\"bindings\":[" + jump + "]}"},
        {"{\"bindings\":[" + gone + "]}", "{\"bindings\":[]}"},
        {"{\"bindings\":[" + jump + "," + longGone + "]}", "{\"bindings\":[" + jump + "]}"},
        {openings, openings},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputRebinderManager::RemoveInvalidActionsFromRebind(c.stored), c.repaired) << c.stored;
    }
    // The entry for Player/Fly occurs once in each of three cases. The long entry names
    // Player/Swim and is not part of this count.
    EXPECT_EQ(Logged("Player/Fly is invalid, removing!"), 3);

    // The first text holds a complete entry for g but is cut off before its closing brackets, and
    // the second is no JSON at all. Nothing may be picked out of a broken text, so g stays silent
    // and space keeps its default.
    for (const std::string& malformed : {std::string("{\"bindings\":[") + jump, std::string("not json")}) {
        PersistenceManager::SaveGlobalFile(UI::InputOptionsData{malformed});
        Screen().Load();
        EXPECT_EQ(InputManager::OverrideBindings(), "") << malformed;
        EXPECT_EQ(JumpsFrom("g"), 0);
        EXPECT_EQ(JumpsFrom("space"), 1);
    }
}

}  // namespace
}  // namespace Morvaine
