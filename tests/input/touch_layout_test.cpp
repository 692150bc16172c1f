/*
 * Exercises the layout editor, in which the player drags touch buttons about, resizes them and has
 * the result saved. Most tests use a small board of two button groups, each under its own
 * controller, and move the buttons by finger or by direct calls to see which places are accepted
 * and what is reported. The last test joins the editor to the game's own controls: offsets are
 * read from the controller, copied into the options record, saved and announced, and the game's
 * button must then stand where the editor's was put down.
 */
#include "core/persistence/persistence_manager.hpp"
#include "data/options/option_records.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/input/simulated_input.hpp"
#include "input/touch/moveable_button.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using namespace SimulatedInput;

// Both controllers point at the same zone, but each lists its own buttons. The Lit children start
// inactive, so a lit one later on was switched on by a selection. With a pivot in the middle a
// button keeps its centre as it changes size.
constexpr const char* Board = R"json({
  "Canvas": {},
  "children": {
    "Zone": {"Rect": {"left": 100, "bottom": 100, "width": 800, "height": 500}},
    "Buttons": {
      "MoveableButtonController": {"m_validZone": "#Zone", "btns": ["#A", "#B"]},
      "children": {
        "A": {"Rect": {"left": 200, "bottom": 200, "size": 100, "pivot": [0.5, 0.5]}, "MoveableButton": {"safeArea": "#", "push": "#A/Lit"},
              "children": {"Lit": {"active": false, "Image": {}}}},
        "B": {"Rect": {"left": 500, "bottom": 200, "size": 100, "pivot": [0.5, 0.5]}, "MoveableButton": {"safeArea": "#", "push": "#B/Lit"},
              "children": {"Lit": {"active": false, "Image": {}}}}
      }
    },
    "Stick": {
      "MoveableButtonController": {"m_validZone": "#Zone", "btns": ["#J"]},
      "children": {"J": {"Rect": {"left": 300, "bottom": 400, "size": 100, "pivot": [0.5, 0.5]}, "MoveableButton": {"safeArea": "#", "isJoystick": true}}}
    }
  }
})json";

/// A zone from (100, 100) to (900, 600) on a 1280 by 720 screen, two buttons of 100 centred at (250, 250) and
/// (550, 250), and a joystick of 100 at (350, 450).
class TouchLayout : public GameTest {
protected:
    TouchLayout() {
        options.touch = true;
        options.screenSize = Vector2Int{1280, 720};
        Restart();
        board = Spawn(Board);
        Frames(2);
        // Subscribed only after the board has had its first frames; each drag in the tests clears
        // the list again before it counts the reports.
        A().OnPositionChanged.Subscribe(this, [this](Vector3 at) { reported.push_back({at.x, at.y}); });
    }

    MoveableButton& Button(const char* path) { return *board->transform->Find(path)->GetComponent<MoveableButton>(); }
    MoveableButton& A() { return Button("Buttons/A"); }
    MoveableButtonController& Controller(const char* path) {
        return *board->transform->Find(path)->GetComponent<MoveableButtonController>();
    }
    Vector2 Centre(MoveableButton& button) { return RectTransform::Of(button).WorldRect().Center(); }

    /// Takes a button by its centre and puts it down, in one step, at `to`.
    void Carry(MoveableButton& button, Vector2 to) {
        // Taking the button by its centre leaves no offset between finger and button, so an
        // accepted drag ends with the centre exactly on `to`. A frame follows every finger event
        // so that the press, the move and the release are each seen.
        FingerDown(0, Centre(button));
        Frames();
        FingerMove(0, to);
        Frames();
        FingerUp(0);
        Frames();
    }

    Ref<SceneObject> board;
    std::vector<Vector2> reported;
};

bool Near(Vector2 a, Vector2 b) { return Distance(a, b) < 0.01f; }

TEST_F(TouchLayout, ADragOntoAnotherButtonOrOutOfTheZoneIsRefused) {
    // Closeness is the sum of the sideways and upward offsets, not the straight line: (80, 70) is
    // only 106.3 away directly, but 150 as a sum, which clears the limit of 141.42, the diagonal
    // of a square of 100. The rows build on one another: the third drag starts from (630, 320),
    // where the second left the button, and the last from (550, 500).
    const struct {
        Vector2 to;
        bool moves;
        const char* why;
    } drags[] = {
        {{610, 310}, false, "60 and 60 from the other: 120 is under 141.42"},
        {{630, 320}, true, "80 and 70 from the other: 150"},
        {{870, 320}, false, "its right side would leave the zone"},
        {{550, 500}, true, "straight above the other, 250 away"},
        {{550, 340}, false, "straight above the other, 90 away"},
    };
    for (const auto& drag : drags) {
        const Vector2 before = Centre(A());
        reported.clear();
        Carry(A(), drag.to);
        EXPECT_TRUE(Near(Centre(A()), drag.moves ? drag.to : before)) << drag.why;
        ASSERT_EQ(reported.size(), 1u) << "told after every step, also a refused one";
        EXPECT_TRUE(Near(reported[0], Centre(A()))) << drag.why;
    }
    // Three of the five drags are refused, and each has to leave its line in the log.
    EXPECT_GE(Logged("No Valid"), 3);
}

TEST_F(TouchLayout, TheJoystickMayNotTouchTheZonesEdgeAndAButtonMay) {
    MoveableButtonController& buttons = Controller("Buttons");
    MoveableButtonController& stick = Controller("Stick");
    // UpdatePosition puts a button down without testing the place, so the edge can be tried
    // exactly. A centre at 150 puts the left side at 150 - 50 = 100, right on the zone's edge:
    // that still counts as inside for a button, and 149 does not. The joystick's own test is
    // strict, so 150 fails and 151 passes.
    A().UpdatePosition({150, 250, 0});
    EXPECT_TRUE(buttons.RectContainsAnother(RectTransform::Of(A())));
    A().UpdatePosition({149, 250, 0});
    EXPECT_FALSE(buttons.RectContainsAnother(RectTransform::Of(A())));
    MoveableButton& joystick = Button("Stick/J");
    joystick.UpdatePosition({150, 450, 0});
    EXPECT_FALSE(stick.RectContainsAnotherSquare(RectTransform::Of(joystick)));
    joystick.UpdatePosition({151, 450, 0});
    EXPECT_TRUE(stick.RectContainsAnotherSquare(RectTransform::Of(joystick)));
    joystick.UpdatePosition({250, 250, 0});
    EXPECT_TRUE(stick.RectContainsAnotherSquare(RectTransform::Of(joystick)))
        << "on another controller's button: never tested against it";
}

TEST_F(TouchLayout, SelectingShowsOneButtonAtATimeAndSizesStepBetweenThree) {
    FingerDown(0, Centre(A()));
    Frames();
    FingerUp(0);
    Frames();
    const auto lit = [&](const char* path) { return board->transform->Find(path)->sceneObject->IsActiveSelf(); };
    EXPECT_TRUE(lit("Buttons/A/Lit"));
    FingerDown(0, Centre(Button("Buttons/B")));
    Frames();
    FingerUp(0);
    Frames();
    EXPECT_FALSE(lit("Buttons/A/Lit"));
    EXPECT_TRUE(lit("Buttons/B/Lit"));

    const auto size = [&] { return RectTransform::Of(A()).Size().x; };
    A().SizeDecrease();
    EXPECT_EQ(size(), 100) << "step 0 is the least";
    // Three steps up from step 0 would reach 3, so the last press has to be ignored for the size
    // to stay at 140.
    A().SizeIncrease();
    A().SizeIncrease();
    A().SizeIncrease();
    EXPECT_EQ(size(), 140) << "step 2 is the most";
    EXPECT_EQ(A().currentSize, 2);

    // Selecting B has already put A's light out, so a light that is still out after this touch
    // shows that A did not react.
    Controller("Buttons").DisableButtons();
    FingerDown(0, Centre(A()));
    Frames();
    FingerUp(0);
    Frames();
    EXPECT_FALSE(lit("Buttons/A/Lit")) << "a button that is off takes no touch";
}

TEST_F(TouchLayout, PositionsReadBackAsTheyWereApplied) {
    MoveableButtonController& buttons = Controller("Buttons");
    // The entries follow the order of btns and hold offsets from where each button was made: A
    // goes from (250, 250) to (250 - 30, 250 + 40) = (220, 290). Reading back must give the
    // offsets and steps again, not places on the screen, because these values are what gets saved.
    buttons.AplyPositions({{{-30, 40}, 1}, {{10, 0}, 2}});
    EXPECT_TRUE(Near(Centre(A()), {220, 290}));
    const auto read = buttons.GetPositions();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(Near(read[0].pos, {-30, 40}));
    EXPECT_EQ(read[0].size, 1);
    EXPECT_TRUE(Near(read[1].pos, {10, 0}));
    EXPECT_EQ(read[1].size, 2);
}

/// The whole road: the player moves jump on the layout screen, the screen saves what the editor reports, and the
/// controls of the game go there.
using TouchLayoutRoad = GameTest;

TEST_F(TouchLayoutRoad, AnEditedLayoutIsSavedAndApplied) {
    options.touch = true;
    options.screenSize = Vector2Int{1280, 720};
    Restart();
    Spawn(R"({"InputManager": {}})");
    const auto game = Spawn(R"({"extends": "ui/input/touch_controls"})");
    const auto editor = Spawn(R"({"extends": "ui/input/touch_layout"})");
    Frames(3);
    const auto centre = [](const Ref<SceneObject>& root, const char* path) {
        return RectTransform::Of(*root->transform->Find(path)->sceneObject).WorldRect().Center();
    };
    // Taken before the drag, so that the last check can show that the button really travelled and
    // was not at (600, 320) from the start.
    const Vector2 before = centre(game, "Actions/South");
    FingerDown(0, centre(editor, "Actions/South"));
    Frames();
    FingerMove(0, {600, 320});
    Frames();
    FingerUp(0);
    Frames();

    auto& buttons = *editor->transform->Find("Actions")->GetComponent<MoveableButtonController>();
    UI::ControlOptionsData layout = UI::ControlOptionsData::LoadOrCreate();
    const auto positions = buttons.GetPositions();
    // Slot i takes position i, so the editor's buttons must be listed in the order of the record's
    // slots and there must be at least SlotCount of them. As offsets are what is copied, a button
    // must also be made at the same place in the editor as in the game.
    for (int i = 0; i < UI::ControlOptionsData::SlotCount; ++i) {
        layout.Slot(i) = {positions[i].pos.x, positions[i].pos.y, positions[i].size};
    }
    PersistenceManager::SaveGlobalFile(layout);
    PlayerReference::InputPositionChanged();
    EXPECT_LT(Distance(centre(game, "Actions/South"), {600, 320}), 0.01f);
    EXPECT_GT(Distance(before, {600, 320}), 100);
}

}  // namespace
}  // namespace Morvaine
