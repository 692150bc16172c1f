/*
 * Exercises the handlers that turn input actions into events for the player, the screens, scene
 * objects, the camera and the developer tools. Subscribers add a letter or a value to one string,
 * and Heard runs frames and then hands that string over for comparison. A handler listens only
 * while it is active, which its constructor argument and SetActive decide. The last two tests
 * change the bindings under live handlers, and switch handlers off or destroy them from inside
 * their own events.
 */
#include "input/input_handlers.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/simulated_input.hpp"
#include "input/input_manager.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using namespace SimulatedInput;

class InputHandlers : public GameTest {
protected:
    /// The events heard, as letters, up to the end of one more frame.
    std::string Heard(int frames = 1) {
        Frames(frames);
        // Takes the text and clears it in one step, so the next check sees only what came after
        // this one.
        return std::exchange(heard, "");
    }

    void Note(Event<>& event, char letter) {
        // The letter is captured by value because this call has long returned when the event
        // fires.
        event.Subscribe(this, [this, letter] { heard += letter; });
    }

    // No frame runs between press and release, so both changes fall to the next frame. The
    // handlers must still report the two edges, as in "sS".
    static void Tap(std::string_view control) {
        Hold(control);
        Release(control);
    }

    std::string heard;
};

TEST_F(InputHandlers, ThePlayersButtonsAnswerKeysMouseAndPadAndHoldOnce) {
    PlayerInputs inputs(true);
    std::string flags;
    // The letter is a capital if JumpPressed is true inside the callback. The flag must already be
    // up when the press is announced and already down when the release is, which gives "D" and
    // then "u".
    inputs.OnJumpDown.Subscribe(this, [&] { flags += inputs.JumpPressed() ? "D" : "d"; });
    inputs.OnJumpUp.Subscribe(this, [&] { flags += inputs.JumpPressed() ? "U" : "u"; });
    Note(inputs.OnSecondarySkillDown, 's');
    Note(inputs.OnSecondarySkillUp, 'S');
    Note(inputs.OnRopeDown, 'r');

    // Two controls of one action overlap. Letting go of space ends nothing while the pad's button
    // is down; only the last release ends the press.
    Hold("space");
    Hold("pad/buttonSouth");
    Frames();
    Release("space");
    Frames();
    EXPECT_EQ(flags, "D") << "a second control held with the first makes no second press";
    Release("pad/buttonSouth");
    Frames();
    EXPECT_EQ(flags, "Du");

    for (const char* control : {"l", "mouse/rightButton", "pad/rightTrigger"}) {
        Tap(control);
        EXPECT_EQ(Heard(), "sS") << control;
    }
    Tap("pad/leftTrigger");
    EXPECT_EQ(Heard(), "r");
}

TEST_F(InputHandlers, TheDirectionIsOneOfNineAndSumsEveryDirectionAction) {
    PlayerInputs inputs(true);
    // Keys and stick feed one sum. In the last row the held key pushes fully to the left and
    // outweighs the weak push of the stick to the right, so the result is still left.
    const struct {
        std::vector<const char*> keys;
        Vector2 stick, direction;
    } cases[] = {
        {{"d", "leftArrow"}, {}, {0, 0}},  // WASD and the arrows cancel out
        {{"w", "d"}, {}, {1, 1}},          // a diagonal
        {{"s"}, {}, {0, -1}},              //
        {{}, {0.2f, 0.1f}, {0, 0}},        // under a quarter
        {{}, {0.4f, 0}, {1, 0}},           // too little for the stick's own directions, but the whole stick counts
        {{}, {0.7f, 0.45f}, {1, 0}},       // its directions push right only, and the sum stays near the axis
        {{}, {-0.8f, -0.8f}, {-1, -1}},    //
        {{"a"}, {0.4f, 0}, {-1, 0}},       // a key and the stick together
    };
    for (const auto& c : cases) {
        for (const char* key : c.keys) Hold(key);
        MoveStick("leftStick", c.stick);
        Frames();
        EXPECT_EQ(inputs.Direction(), c.direction) << c.stick.x << " " << c.stick.y;
        EXPECT_EQ(inputs.DirectionalPressed(), c.direction != Vector2{});
        // Everything is let go after each row and the direction must return to zero, so no row
        // starts with input left over from the one before.
        for (const char* key : c.keys) Release(key);
        MoveStick("leftStick", {});
        Frames();
        EXPECT_EQ(inputs.Direction(), Vector2{});
    }

    inputs.SetActive(false);
    Hold("d");
    Frames();
    EXPECT_EQ(inputs.Direction(), Vector2{}) << "keys held while the handler is off";
    inputs.SetActive(true);
    Frames();
    EXPECT_EQ(inputs.Direction(), (Vector2{1, 0})) << "the direction actions see a key that is already held";
    EXPECT_TRUE(inputs.HorizontalDirectionPressed());
    EXPECT_FALSE(inputs.UpDirectionPressed());
}

TEST_F(InputHandlers, RoundingSendsHalvesToZero) {
    // A half counts as zero and anything beyond it as a full step with its sign: -0.5 gives 0 but
    // -0.51 gives -1. A unit vector at 45 degrees has 0.7071 on both axes and stays diagonal,
    // while one at 30 degrees, (0.866, 0.5), falls to the horizontal because its y is exactly a
    // half.
    const struct {
        Vector2 in, out;
    } cases[] = {{{0.5f, 0.5f}, {0, 0}},
                 {{0.7071f, 0.7071f}, {1, 1}},
                 {{0.6f, 0.4f}, {1, 0}},
                 {{0.8660254f, 0.5f}, {1, 0}},
                 {{-0.5f, -0.51f}, {0, -1}}};
    for (const auto& c : cases) EXPECT_EQ(InputDirections::Round(c.in), c.out) << c.in.x << " " << c.in.y;
}

TEST_F(InputHandlers, AScreensButtonsAndItsMoveOncePerActuation) {
    UIInputs inputs(true);
    Note(inputs.OnSubmitPressed, 's');
    Note(inputs.OnSubmitReleased, 'S');
    Note(inputs.OnCancel, 'c');
    Note(inputs.OnPause, 'p');
    Note(inputs.OnMap, 'm');
    Note(inputs.OnExtra, 'x');
    Note(inputs.OnSwitchWeapon, 'w');
    // This event carries a bool and so covers both edges: K for down, k for up.
    inputs.OnSkipCutscene.Subscribe(this, [this](bool down) { heard += down ? 'K' : 'k'; });
    inputs.OnMove.Subscribe(this, [this](Vector2 value) { heard += fmt::format("({},{})", value.x, value.y); });

    // The order within a string counts as well. Escape raises cancel, then pause, then the two
    // edges of the skip, whereas on the pad these are split: start pauses, and buttonEast cancels
    // and skips.
    const struct {
        const char* control;
        const char* events;
    } presses[] = {{"enter", "sS"},
                   {"pad/buttonSouth", "sS"},
                   {"escape", "cpKk"},
                   {"pad/buttonEast", "cKk"},
                   {"pad/start", "p"},
                   {"tab", "m"},
                   {"m", "m"},
                   {"pad/select", "m"},
                   {"space", "x"},
                   {"pad/buttonWest", "x"},
                   {"e", "w"},
                   {"pad/buttonNorth", "w"},
                   {"mouse/leftButton", "Kk"}};
    for (const auto& press : presses) {
        Tap(press.control);
        EXPECT_EQ(Heard(), press.events) << press.control;
    }
    FingerDown(0, {100, 100});
    EXPECT_EQ(Heard(), "K") << "a touch anywhere skips";
    FingerUp(0);
    EXPECT_EQ(Heard(), "k");

    Hold("d");
    Frames();
    Hold("w");
    EXPECT_EQ(Heard(), "(1,0)") << "not again while the same actuation changes";
    EXPECT_EQ(inputs.Direction(), (Vector2{1, 1}));
    // Both releases and the new press happen before the next frame. The releases end the old
    // actuation first, so the up arrow counts as a fresh one and raises the move again.
    Release("w");
    Release("d");
    Hold("upArrow");
    EXPECT_EQ(Heard(), "(0,1)");
    Release("upArrow");
    Frames();
    EXPECT_EQ(inputs.Direction(), Vector2{});
}

TEST_F(InputHandlers, SceneObjectsIgnoreTheFirstTwoFramesAndInteractOnlyStraightUp) {
    SceneObjectsInput inputs(false);
    Note(inputs.OnInteract, 'i');
    inputs.OnDirectionalInteract.Subscribe(this, [this](Vector2 v) { heard += fmt::format("({},{})", v.x, v.y); });
    Frames();
    EXPECT_TRUE(inputs.AfterActionFrame()) << "never switched";
    // Switching on starts a wait of two frames. The tap of w falls into the first of them and is
    // lost, and AfterActionFrame turns true once the second has run.
    inputs.SetActive(true);
    EXPECT_FALSE(inputs.AfterActionFrame());
    Tap("w");
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(inputs.AfterActionFrame());
    Frames();
    EXPECT_TRUE(inputs.AfterActionFrame());
    // Straight up raises both events, the directional one before the interaction.
    Hold("w");
    EXPECT_EQ(Heard(), "(0,1)i");
    Release("w");
    Frames();
    Hold("d");
    Frames();
    Hold("w");
    EXPECT_EQ(Heard(), "(1,0)(1,1)") << "up with right is no interaction";
    // With w released first, d is left alone for a moment, hence the (1,0) below. The return to
    // zero when d goes up raises nothing in this handler, so the next event is already the pad's
    // (0,1).
    Release("w");
    Release("d");
    Hold("pad/dpad/up");
    EXPECT_EQ(Heard(), "(1,0)(0,1)i");
}

TEST_F(InputHandlers, SpecialMovesHearEveryDirectionChangeAndItsEnd) {
    SpecialMoveInputs inputs(true);
    Note(inputs.OnPrimarySkillDown, 'k');
    inputs.OnDirectional.Subscribe(this, [this](Vector2 v) { heard += fmt::format("({},{})", v.x, v.y); });
    Hold("s");
    Frames();
    Hold("d");
    EXPECT_EQ(Heard(), "(0,-1)(1,-1)");
    // Again the key left over is reported first, as (1,0). This handler then also announces the
    // end as (0,0), which SceneObjectsInput leaves out.
    Release("s");
    Release("d");
    EXPECT_EQ(Heard(), "(1,0)(0,0)");
    Tap("k");
    EXPECT_EQ(Heard(), "k");
}

TEST_F(InputHandlers, CameraScrollAndDeveloperKeys) {
    CameraInputs camera(true);
    ScrollInput scroll(true);
    DebugInputs debug(true);
    ApplicationToolsInputs tools(true);
    QuestDebugInput quests(true);
    ShortcutsInputs shortcuts(true);
    camera.OnMoveCamera.Subscribe(this, [this](bool on) { heard += on ? 'V' : 'v'; });
    scroll.onMove.Subscribe(this, [this](float y) { heard += fmt::format("[{}]", y); });
    Note(debug.OnLevelUpDown, 'l');
    Note(debug.OnGodModeDown, 'g');
    Note(tools.OnStatistics, 's');
    Note(tools.OnToggleUI, 'u');
    Note(tools.OnPlayerInputDebug, 'y');
    Note(quests.OnDisplayQuests, 'q');
    Note(shortcuts.OnShortcutF1, '1');
    Note(shortcuts.OnShortcutF12, '2');
    // All six handlers listen at once and write to the same string, so each row also shows that no
    // other subscribed event answers to its control. The scroll reports its return to rest, so a
    // tap on b gives [1] and then [0].
    const struct {
        const char* control;
        const char* events;
    } presses[] = {
        {"c", "Vv"}, {"b", "[1][0]"}, {"n", "[-1][0]"}, {"p", "l"}, {"o", "g"},  {"pad/rightStickPress", "g"},
        {"i", "s"},  {"u", "u"},      {"y", "y"},       {"t", "q"}, {"f1", "1"}, {"f12", "2"}};
    for (const auto& press : presses) {
        Tap(press.control);
        EXPECT_EQ(Heard(), press.events) << press.control;
    }
    MoveStick("rightStick", {0, -1});
    EXPECT_EQ(Heard(), "[-1]V") << "the right stick scrolls and looks down";
    MoveStick("rightStick", {});
    EXPECT_EQ(Heard(), "[0]v");
}

TEST_F(InputHandlers, OverridesReachHandlersMadeBeforeAndAfterUntilTheyAreDisposed) {
    auto before = std::make_unique<PlayerInputs>(true);
    Note(before->OnJumpDown, 'b');
    const InputAction& jump = InputManager::Controls()["Player/Jump"];
    // An override finds its binding by id, so the id is read from the live definition. Binding 2
    // is a spare slot for the PC, so g is added beside space and replaces nothing.
    const std::string text = fmt::format(
        R"({{"bindings":[{{"action":"Player/Jump","id":"{}","path":"<Keyboard>/g","interactions":"","processors":""}}]}})",
        jump.definition.bindings[2].id);
    InputManager::UpdateBindings(text);
    // Created once the override is in place, while the other handler dates from before it. Both
    // must answer to g.
    PlayerInputs after(true);
    Note(after.OnJumpDown, 'a');
    Tap("g");
    EXPECT_EQ(Heard(), "ba");

    before->Dispose();
    // The broken text also does away with the earlier override. Of the two taps only space still
    // jumps, which leaves a single 'a'.
    InputManager::UpdateBindings("{\"bindings\":[{\"action\":");
    Tap("g");
    Tap("space");
    EXPECT_EQ(Heard(), "a") << "malformed text counts as no overrides; the disposed handler hears nothing";
    // The destructor runs on a handler that was already disposed of, so it must cope with having
    // nothing left to release.
    before.reset();
}

TEST_F(InputHandlers, AHandlerMayBeSwitchedOffOrDisposedWhileItIsRaising) {
    auto inputs = std::make_unique<UIInputs>(true);
    // Cancel is the first of the actions on escape, so pause is still to come when the handler is
    // disposed of inside this callback.
    inputs->OnCancel.Subscribe(this, [&] {
        heard += 'c';
        inputs->Dispose();
    });
    Note(inputs->OnPause, 'p');
    Tap("escape");
    EXPECT_EQ(Heard(), "c") << "escape also pauses, but the handler has gone";
    EXPECT_TRUE(inputs->IsDisposed());

    auto player = std::make_unique<PlayerInputs>(true);
    // Switching off raises OnJumpUp from within this callback, and that callback destroys the
    // handler. Control then returns through SetActive and both events while the object no longer
    // exists, so none of that code may touch a member afterwards.
    player->OnJumpDown.Subscribe(this, [&] {
        heard += 'd';
        player->SetActive(false);
    });
    player->OnJumpUp.Subscribe(this, [&] {
        heard += 'u';
        player.reset();
    });
    Tap("space");
    EXPECT_EQ(Heard(), "du") << "switching off ends the press at once";
    EXPECT_EQ(player, nullptr);
}

}  // namespace
}  // namespace Morvaine
