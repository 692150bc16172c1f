/*
 * Plays fingers on a simulated touch screen against the game's touch controls and reads the result
 * through PlayerInputs. The fixture builds a fresh scene and lets the controls settle for a few
 * frames; a test then moves fingers, changes a setting through PlayerReference or saves a layout,
 * and checks directions, jumps, shown parts and places on the screen. The last test stands apart
 * and checks how a canvas is matched to a screen's shape.
 */
#include "input/touch/touch_controls.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "data/options/option_records.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/input/simulated_input.hpp"
#include "input/input_handlers.hpp"
#include "input/touch/virtual_button.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using namespace SimulatedInput;

/// The touch set's controls on a 1280 by 720 screen, where a unit of the canvas is a pixel.
class TouchControls : public GameTest {
protected:
    TouchControls() {
        options.touch = true;
        options.screenSize = Vector2Int{1280, 720};
        Open();
    }

    // Starts the scene over, with a saved layout if one is given. The layout has to be on file
    // before the controls are spawned, since the tests expect them to come up with it already
    // applied. The count in jumps is not reset, so it runs on over a second call.
    void Open(const UI::ControlOptionsData* layout = nullptr) {
        player.reset();
        Restart();
        if (layout) PersistenceManager::SaveGlobalFile(*layout);
        Spawn(R"({"InputManager": {}})");
        controls = Spawn(R"({"extends": "ui/input/touch_controls"})");
        Frames(3);
        player = std::make_unique<PlayerInputs>(true);
        player->OnJumpDown.Subscribe(this, [this] { ++jumps; });
    }

    Ref<SceneObject> Part(const char* path) { return controls->transform->Find(path)->sceneObject; }
    Vector2 Centre(const char* path) { return RectTransform::Of(*Part(path)).WorldRect().Center(); }

    Ref<SceneObject> controls;
    std::unique_ptr<PlayerInputs> player;
    int jumps = 0;
};

TEST_F(TouchControls, AThumbOnTheJoystickAndAnotherOnAButtonBothAct) {
    const Vector2 jump = Centre("Actions/South");
    // The base floats to where the thumb lands, so the lean is measured from (200, 160): 60 to the
    // right is past the range of 50 and counts as a full lean. The second finger goes down before
    // a frame passes, so both must be followed at once.
    FingerDown(0, {200, 160});
    FingerMove(0, {260, 160});
    FingerDown(1, jump);
    Frames(2);
    EXPECT_EQ(player->Direction(), (Vector2{1, 0}));
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(Part("Actions/South/Push")->IsActiveSelf());

    FingerMove(0, {200, 230});
    Frames(2);
    EXPECT_EQ(player->Direction(), (Vector2{0, 1})) << "the joystick follows the thumb";
    FingerMove(0, {500, 160});
    Frames(2);
    EXPECT_EQ(player->Direction(), (Vector2{1, 0})) << "far beyond its range";
    FingerUp(0);
    FingerUp(1);
    Frames(2);
    EXPECT_EQ(player->Direction(), Vector2{});
    EXPECT_FALSE(player->JumpPressed());
    EXPECT_FALSE(Part("Actions/South/Push")->IsActiveSelf());
}

TEST_F(TouchControls, AFloatingBaseComesToTheThumbAndAFixedOneStays) {
    const Vector2 fixedCentre = Centre("Movement/Joystick/Base");
    FingerDown(0, {10, 300});
    Frames(2);
    // The thumb is 10 from the left edge but the base stops at 140, while its height of 300 is
    // followed exactly. Measured from that base the thumb would lean hard left, which is why the
    // next check wants no direction at all.
    EXPECT_LT(Distance(Centre("Movement/Joystick/Base"), {140, 300}), 0.5f) << "kept clear of the screen's edge";
    EXPECT_EQ(player->Direction(), Vector2{}) << "the lean counts from the thumb itself";
    FingerUp(0);
    Frames();

    PlayerReference::JoystickTypeModeChanged(true);
    EXPECT_EQ(Centre("Movement/Joystick/Base"), fixedCentre) << "back where it was made";
    // A lean of 30 / 50 = 0.6 already reads as a full step to the right, so the direction is not
    // proportional to the lean. With a fixed base the offset counts from the first touch, without
    // a move.
    FingerDown(0, fixedCentre + Vector2{30, 0});
    Frames(2);
    EXPECT_LT(Distance(Centre("Movement/Joystick/Base"), fixedCentre), 0.01f);
    EXPECT_EQ(player->Direction(), (Vector2{1, 0})) << "30 of a range of 50 leans at once";
    FingerUp(0);
    Frames();
}

TEST_F(TouchControls, TheDirectionButtonsStandInForTheJoystick) {
    PlayerReference::JoysticModeChanged(false);
    Frames();
    EXPECT_FALSE(Part("Movement/Joystick")->IsActiveSelf());
    const Vector2 left = Centre("Movement/Arrows/Left");
    FingerDown(0, left);
    Frames(2);
    EXPECT_EQ(player->Direction(), (Vector2{-1, 0}));
    FingerUp(0);
    Frames(2);
    EXPECT_EQ(player->Direction(), Vector2{});
}

TEST_F(TouchControls, ShowOnlyWhileTheDeviceIsATouchScreenOrAKeyboard) {
    EXPECT_TRUE(Part("Actions")->IsActiveSelf());
    PlugPad();
    Hold("pad/buttonSouth");
    Frames();
    EXPECT_FALSE(Part("Actions")->IsActiveSelf());
    EXPECT_FALSE(Part("Movement")->IsActiveSelf());
    // The pad's button is still held, so it is the newer press that decides which device is in
    // use.
    Hold("space");
    Frames();
    EXPECT_TRUE(Part("Actions")->IsActiveSelf()) << "keys count as Mobile";
}

TEST_F(TouchControls, TakeTheSavedLayoutAndFollowItsChanges) {
    UI::ControlOptionsData layout;
    // The places are offsets from where a control was made, and the size is a step: step 2 turns
    // the button's 100 into 140. Step 3 does not exist, so rope keeps its size but still takes its
    // offset of 10.
    layout.south = {.x = -100, .y = 50, .size = 2};
    layout.rope = {.x = 10, .y = 0, .size = 3};
    layout.joystickPosition = {.x = 40, .y = 20, .size = 2};
    const Vector2 southBefore = Centre("Actions/South"), ropeBefore = Centre("Actions/Rope");
    const Vector2 ropeSize = RectTransform::Of(*Part("Actions/Rope")).Size();
    const Vector2 joystickBefore = Centre("Movement/Joystick");
    Open(&layout);
    EXPECT_EQ(Centre("Actions/South"), (southBefore + Vector2{-100, 50}));
    EXPECT_EQ(RectTransform::Of(*Part("Actions/South")).Size(), (Vector2{140, 140}));
    EXPECT_EQ(Centre("Actions/Rope"), (ropeBefore + Vector2{10, 0}));
    EXPECT_EQ(RectTransform::Of(*Part("Actions/Rope")).Size(), ropeSize) << "no such step";
    EXPECT_EQ(Centre("Movement/Joystick"), (joystickBefore + Vector2{40, 20}));
    // 60 from the centre is outside a button of 100, which reaches 50, but inside one of 140,
    // which reaches 70. A jump here proves that the touch area grew with the picture.
    FingerDown(0, Centre("Actions/South") + Vector2{60, 0});
    Frames(2);
    EXPECT_EQ(jumps, 1) << "the grown button takes the touch";
    FingerUp(0);

    layout.south = {};
    PersistenceManager::SaveGlobalFile(layout);
    // The saved file alone changes nothing on screen; this call makes the controls read it. The
    // checks follow without a frame, so the layout must be applied before it returns.
    PlayerReference::InputPositionChanged();
    EXPECT_EQ(Centre("Actions/South"), southBefore);
    EXPECT_EQ(RectTransform::Of(*Part("Actions/South")).Size(), (Vector2{100, 100}));
}

TEST_F(TouchControls, AButtonLetsGoAsItIsHiddenAndIgnoresReleasesOfNothing) {
    VirtualButton& south = *Part("Actions/South")->GetComponent<VirtualButton>();
    south.Release();
    EXPECT_FALSE(south.pushed);
    FingerDown(0, Centre("Actions/South"));
    Frames(2);
    EXPECT_TRUE(player->JumpPressed());
    // The finger is still down as the parent is hidden, so the button has to end its own press;
    // otherwise the jump would stay pressed with nothing on screen to end it.
    Part("Actions")->SetActive(false);
    Frames(2);
    EXPECT_FALSE(player->JumpPressed());
    FingerUp(0);
    Frames();

    VirtualButton& up = *Part("Movement/Joystick/Up")->GetComponent<VirtualButton>();
    EXPECT_TRUE(up.controlled);
}

using CanvasFixing = GameTest;

TEST_F(CanvasFixing, ScalesByWidthOnSquarerScreensAndByHeightOnLongerOnes) {
    // The longer side divided by the shorter decides, whichever way the screen is turned. 1920 /
    // 1080 = 1.78 and 1600 / 720 = 2.22 give 1, while 1920 / 1200 = 1.6 and 1024 / 768 = 1.33 give
    // 0, so the limit lies between 1.6 and 1.78.
    const struct {
        Vector2Int size;
        float match;
    } cases[] = {{{1080, 1920}, 1}, {{1200, 1920}, 0}, {{1920, 1200}, 0}, {{1600, 720}, 1}, {{1024, 768}, 0}};
    for (const auto& c : cases) {
        options.screenSize = c.size;
        Restart();
        const auto canvas = Spawn(R"({"Canvas": {}, "CanvasFixer": {}})");
        Frames();
        EXPECT_EQ(*canvas->GetComponent<Canvas>()->matchWidthOrHeight, c.match) << c.size.x << "x" << c.size.y;
    }
}

}  // namespace
}  // namespace Morvaine
