/*
 * Drives the input system with simulated devices and compares what the actions report with short
 * expected strings. A test starts with a table of actions and an enabled set made from it,
 * subscribes to an action through Listen, works some controls, then calls Heard, which runs a
 * frame and hands back the letters gathered since the call before: s for started, p for performed,
 * c for canceled. Actions that are listened to share one string, so a stray notification from one
 * of them fails the comparison too.
 */
#include "engine/input/devices.hpp"
#include "engine/input/rebinding.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using namespace SimulatedInput;

// The rebinding tests pick a binding by position: index 2 of Hero/Jump is j3, the one without a
// path, so reordering these entries breaks them. The path of j2 differs in case from the name that
// the tests hold, so matching has to ignore case. In Hero/Move, a 2DVector entry heads the part
// entries that follow it.
constexpr const char* TableText = R"json({"type": "ActionTable", "actions": [
  {"name": "Hero/Jump", "bindings": [
    {"id": "j1", "path": "<Gamepad>/buttonSouth"}, {"id": "j2", "path": "<keyboard>/SPACE"}, {"id": "j3"},
    {"id": "j4", "path": "<Keyboard>/shift"}, {"id": "j5", "path": "<Mouse>/rightButton"},
    {"id": "j6", "path": "<Gamepad>/leftTrigger"}]},
  {"name": "Hero/Move", "kind": "Value", "initialStateCheck": true, "bindings": [
    {"id": "m1", "path": "2DVector(mode=1)"},
    {"id": "m2", "part": "up", "path": "<Keyboard>/w"}, {"id": "m3", "part": "right", "path": "<Keyboard>/d"},
    {"id": "m4", "path": "2DVector"},
    {"id": "m5", "part": "up", "path": "<Keyboard>/upArrow"}, {"id": "m6", "part": "left", "path": "<Keyboard>/leftArrow"},
    {"id": "m7", "path": "<Gamepad>/leftStick"}, {"id": "m8", "path": "<Gamepad>/dpad"},
    {"id": "m9", "path": "<Mouse>/scroll", "processors": {"scale": 0.2}}]},
  {"name": "Menu/Skip", "performsOnRelease": true, "bindings": [{"id": "s1", "path": "<Touchscreen>/Press"}]},
  {"name": "Menu/Any", "kind": "PassThrough", "bindings": [{"id": "a1", "path": "*/<Button>"}]}
]})json";

class Input : public GameTest {
protected:
    // Copies share the table but are enabled one by one, so a test can switch one off while
    // another stays live.
    std::unique_ptr<ActionSet> MakeCopy() {
        auto copy = std::make_unique<ActionSet>(table);
        copy->SetEnabled(true);
        return copy;
    }

    // Each call adds three more listeners, so listening twice to one action of the same set would
    // double its letters. A test that replaces the set has to call this again, because the
    // subscriptions belong to the old set's actions.
    InputAction& Listen(std::string_view name) {
        InputAction& action = (*actions)[name];
        action.started.Subscribe([this] { heard += 's'; });
        action.performed.Subscribe([this] { heard += 'p'; });
        action.canceled.Subscribe([this] { heard += 'c'; });
        return action;
    }

    /// The initials of the notifications, up to the end of one more frame.
    std::string Heard() {
        Frames();
        return std::exchange(heard, "");
    }

    // No frame is run between the two calls, so the press begins and ends before the system next
    // gets a frame.
    static void Tap(std::string_view control) {
        Hold(control);
        Release(control);
    }

    // The declaration order matters: the initializer of actions calls MakeCopy, which reads table.
    // The cast to a reference throws if the text builds some other kind of asset.
    const ActionTable& table = dynamic_cast<ActionTable&>(BuildAsset(TableText));
    std::unique_ptr<ActionSet> actions = MakeCopy();
    std::string heard;
};

// The right shift key reaches the action through j4, which names only shift, so the generic path
// has to cover the key on either side.
TEST_F(Input, APressShorterThanAFrameIsHeardFromEveryDevice) {
    Listen("Hero/Jump");
    for (const char* control : {"space", "rightShift", "mouse/rightButton", "pad/buttonSouth", "pad/leftTrigger"}) {
        Tap(control);
        EXPECT_EQ(Heard(), "spc") << control;
    }
    // Virtual writes go by full control path and need the same care as device input: 1 and then 0
    // within a frame is still a whole press. A path that names no control throws.
    Devices::WriteVirtual("<Keyboard>/space", 1);
    Devices::WriteVirtual("<Keyboard>/space", 0);
    EXPECT_EQ(Heard(), "spc");
    EXPECT_THROW(Devices::WriteVirtual("<Keyboard>/nothing", 1), ContentError);
}

// The action stays pressed while at least one of its controls is held. Letting go of space
// therefore adds no c, and the second control adds no further s or p.
TEST_F(Input, TwoControlsHeldTogetherMakeOnePress) {
    Listen("Hero/Jump");
    Hold("space");
    Hold("pad/buttonSouth");
    Release("space");
    EXPECT_EQ(Heard(), "sp");
    Release("pad/buttonSouth");
    EXPECT_EQ(Heard(), "c");
}

TEST_F(Input, DirectionsFollowTheirCompositeOrDeadZone) {
    const auto expectMove = [&](Vector2 expected) {
        Frames();
        EXPECT_NEAR((*actions)["Hero/Move"].ReadValue().x, expected.x, 1e-3);
        EXPECT_NEAR((*actions)["Hero/Move"].ReadValue().y, expected.y, 1e-3);
    };
    // Opposite results for two keys held together come from the composite's mode: w and d under
    // mode=1 give (1, 1), while the arrows under the plain 2DVector give a vector of length 1,
    // 0.7071 on each axis. The dpad behaves like the latter.
    const struct {
        const char *first, *second;
        Vector2 move;
    } pairs[] = {{"w", "d", {1, 1}},
                 {"upArrow", "leftArrow", {-0.7071f, 0.7071f}},
                 {"pad/dpad/down", "pad/dpad/right", {0.7071f, -0.7071f}}};
    for (const auto& pair : pairs) {
        Hold(pair.first);
        Hold(pair.second);
        expectMove(pair.move);
        Release(pair.first);
        Release(pair.second);
        expectMove({});
    }
    // The stick's range is cut at both ends and stretched between them: 0.1 reads as nothing, 0.95
    // already reads as 1, and 0.525 comes out as 0.5.
    const struct {
        Vector2 tilt, move;
    } tilts[] = {{{0.525f, 0}, {0.5f, 0}}, {{0, -0.95f}, {0, -1}}, {{0.1f, 0}, {}}};
    for (const auto& tilt : tilts) {
        MoveStick("leftStick", tilt.tilt);
        expectMove(tilt.move);
    }
    // A scroll lasts for one frame. The scale processor turns -2 into -2 * 0.2 = -0.4, and the
    // next frame reads zero without any release.
    Scroll(-2);
    expectMove({0, -0.4f});
    expectMove({});

    Listen("Hero/Move");
    MoveStick("leftStick", {0.7f, 0.7f});
    EXPECT_EQ(Heard(), "sp") << "both axes arrive as one change";
}

// Disabling has to be the last case, since nothing in the loop enables the set again. Focus is
// given back after each round so that the next Hold is heard.
TEST_F(Input, WhatIsHeldIsCanceledByUnpluggingLostFocusAndDisabling) {
    Listen("Hero/Jump");
    const std::pair<const char*, std::function<void()>> cases[] = {{"pad/buttonSouth", UnplugPad},
                                                                   {"leftShift", [] { Application::SetFocus(false); }},
                                                                   {"space", [&] { actions->SetEnabled(false); }}};
    for (const auto& [control, interrupt] : cases) {
        Hold(control);
        EXPECT_EQ(Heard(), "sp") << control;
        interrupt();
        EXPECT_EQ(Heard(), "c") << control;
        Application::SetFocus(true);
    }
    EXPECT_EQ(Devices::CurrentGamepad(), nullptr);
}

// Hero/Jump has no initial state check, so a key already down when the set is enabled counts for
// nothing until it is pressed anew. Hero/Move has the check and reads the held d as (1, 0) at
// once. The other copy was enabled throughout and shows that the key really was down.
TEST_F(Input, ACopyEnabledInMidPressMissesItUnlessItChecksItsInitialState) {
    actions->SetEnabled(false);
    const auto other = MakeCopy();
    Listen("Hero/Jump");
    Hold("space");
    Hold("d");
    Frames();
    actions->SetEnabled(true);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ((*actions)["Hero/Move"].ReadValue(), (Vector2{1, 0}));
    EXPECT_EQ((*other)["Hero/Jump"].ReadValue().x, 1);
    Tap("leftShift");
    EXPECT_EQ(Heard(), "spc") << "the missed key does not keep the action held";
    Release("space");
    Tap("space");
    EXPECT_EQ(Heard(), "spc");
}

// Both sets are deleted from inside a notification that they are sending: the first as its press
// starts, the second while SetEnabled(false) is still running on it. The code that sends
// notifications must therefore not touch the set or its actions after a listener returns, unless
// it knows that they still exist.
TEST_F(Input, ACopyMayBeDestroyedByItsOwnListener) {
    auto first = std::exchange(actions, MakeCopy());
    (*first)["Hero/Jump"].started.Subscribe([&] { first.reset(); });
    Listen("Hero/Jump").canceled.Subscribe([&] { actions.reset(); });
    Hold("space");
    EXPECT_EQ(Heard(), "sp");
    actions->SetEnabled(false);
    EXPECT_FALSE(first || actions);
}

// Fingers get small ids in the order of landing, so the raw 7 becomes 0 and the raw 3 becomes 1.
// The press is one control for the whole screen: it lasts until the last finger lifts, so
// FingerUp(7) changes nothing for the action. Because Menu/Skip performs on release, a p comes
// before the final c.
TEST_F(Input, FingersAreReportedApartAndPressTheScreenTogether) {
    Listen("Menu/Skip");
    FingerDown(7, {100, 50});
    FingerDown(3, {300, 200});
    FingerUp(7);
    EXPECT_EQ(Heard(), "sp");
    const auto changes = Devices::PointerChanges();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1].id, 1);
    EXPECT_NEAR(changes[1].position.y, 200, 0.01);
    EXPECT_EQ(changes[2].id, 0);
    EXPECT_EQ(changes[2].phase, PointerChange::Phase::Up);
    FingerUp(3);
    EXPECT_EQ(Heard(), "pc");
}

// With the touch option on, the left button presses the touchscreen and leaves the mouse's own
// button up. The move before the press yields no pointer change, which is why exactly one is
// expected.
TEST_F(Input, TheMouseIsAFingerInTheTouchInterface) {
    actions.reset();
    options.touch = true;
    Restart();
    MoveMouse({40, 30});
    Hold("mouse/leftButton");
    Frames();
    ASSERT_EQ(Devices::PointerChanges().size(), 1u) << "a finger does not hover";
    EXPECT_EQ(Devices::PointerChanges()[0].id, 0);
    EXPECT_NEAR(Devices::PointerPosition().y, 30, 0.01);
    EXPECT_TRUE(Devices::FindControl("<Touchscreen>/press")->IsPressed());
    EXPECT_FALSE(Devices::FindControl("<Mouse>/leftButton")->IsPressed());
}

TEST_F(Input, APadHasItsKindAndItsMotors) {
    for (const DeviceKind kind : {DeviceKind::DualShockGamepad, DeviceKind::Gamepad}) {
        PlugPad(kind);
        Frames();
        ASSERT_TRUE(Devices::CurrentGamepad());
        EXPECT_EQ(Devices::CurrentGamepad()->kind, kind);
    }
    // Speeds are clamped to 1, so 3 arrives as 1 while 0.25 passes unchanged.
    Devices::CurrentGamepad()->SetMotorSpeeds(0.25f, 3);
    EXPECT_NEAR(MotorSpeeds().x, 0.25, 1e-3);
    EXPECT_EQ(MotorSpeeds().y, 1);
}

// While the rebinding listens, the key it chooses is kept from the actions, even from Menu/Any,
// which matches any button. The excluded f5 is not chosen and goes through; a PassThrough action
// performs on the press and on the release, hence two p and no s or c.
TEST_F(Input, ARebindingSwallowsItsPressAndTravelsAsText) {
    InputAction& jump = Listen("Hero/Jump");
    Listen("Menu/Any");
    std::optional<bool> completed;
    const Rebinding rebinding(jump, 2,
                              {.excluded = {"<Keyboard>/f*"}, .onEnd = [&](bool chosen) { completed = chosen; }});
    Tap("f5");
    Tap("e");
    EXPECT_EQ(Heard(), "pp") << "only the excluded key is heard";
    EXPECT_EQ(completed, true);
    const std::string saved = actions->SaveOverrides();
    EXPECT_EQ(
        saved,
        R"({"bindings":[{"action":"Hero/Jump","id":"j3","path":"<Keyboard>/e","interactions":"","processors":""}]})");

    actions = MakeCopy();
    Listen("Hero/Jump");
    for (const char* unusable :
         {"", "{\"bindings\":[", "[3]", R"({"bindings":[{"id":"gone","path":"<Keyboard>/e"},4]})"}) {
        // The good text is loaded in each round so that the unusable one has an override to clear.
        // Loading replaces what was there, so text that cannot be parsed, has the wrong shape or
        // names an unknown binding leaves no override behind.
        actions->LoadOverrides(saved);
        Tap("e");
        EXPECT_EQ(Heard(), "spc");
        actions->LoadOverrides(unusable);
        Tap("e");
        EXPECT_EQ(Heard() + actions->SaveOverrides(), "") << unusable;
    }
}

TEST_F(Input, ARebindingEndsByItsCancelControlOrInRealTime) {
    // With scaled time stopped, the half-second limit can only run out if it is counted in real
    // time.
    Time::SetScale(0);
    for (const bool cancels : {true, false}) {
        // Declared before the rebinding, so that it outlives it: the callback writes to this
        // variable.
        std::optional<bool> completed;
        const Rebinding rebinding(
            (*actions)["Hero/Jump"], 2,
            {.cancelPath = "<Keyboard>/escape", .timeOut = 0.5f, .onEnd = [&](bool chosen) { completed = chosen; }});
        if (cancels) Tap("escape");
        // After one frame only the canceled round has ended. Forty more let the other one time
        // out, and both report false and leave the binding as it was.
        Frames();
        EXPECT_EQ(completed.has_value(), cancels);
        Frames(40);
        EXPECT_EQ(completed, false);
        EXPECT_EQ(actions->SaveOverrides(), "");
    }
}

// The device is dropped, the remaining parts are split into capitalized words, and the slash
// between them stays.
TEST(ControlPaths, HaveReadableNames) {
    EXPECT_EQ(ReadableControlName("<Gamepad>/leftStick/up"), "Left Stick/Up");
    EXPECT_EQ(ReadableControlName("<Keyboard>/f12"), "F12");
}

}  // namespace
}  // namespace Morvaine
