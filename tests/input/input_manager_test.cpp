/*
 * Tests how InputManager chooses the family of the device in use and announces each change through
 * OnChangeDevice. The fixture subscribes before it spawns the manager, so the very first
 * announcement is caught too. The main test is one long chain in which every step starts from the
 * state the previous one left. The other tests check the conversions between families, groups and
 * device kinds, and what the manager answers before one has been spawned.
 */
#include "input/input_manager.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using namespace SimulatedInput;

class DeviceFamily : public GameTest {
protected:
    DeviceFamily() {
        InputManager::OnChangeDevice.Subscribe(this, [this](DeviceController family) { heard.push_back(family); });
        Spawn(R"({"InputManager": {}})");
        Frames();
    }

    // Gives the families in the order they were announced. An empty result means that the input
    // left the family as it was.
    std::vector<DeviceController> Heard() {
        Frames();
        return std::exchange(heard, {});
    }

    std::vector<DeviceController> heard;
};

using enum DeviceController;

TEST_F(DeviceFamily, FollowsTheLastDeviceThatCounts) {
    // Reads the field directly, because the constructor has already run the frames that bring the
    // first announcement.
    EXPECT_EQ(heard, std::vector{Mobile}) << "the keyboard is listed first, and announced once at the start";
    heard.clear();

    EXPECT_TRUE(InputManager::KeysInUse()) << "a computer starts by its keys";

    // Keys and pads steer by a selected control; pointers do not, though the keyboard shares their family.
    const struct {
        std::function<void()> act;
        std::vector<DeviceController> heard;
        // The expected answer of KeysInUse. It can change with no announcement: a click while the
        // family is Mobile turns it false, and the next key turns it true again.
        bool keys;
        const char* what;
    } steps[] = {
        {[] { Hold("a"); }, {}, true, "a key while Mobile"},
        {[] { Release("a"); }, {}, true, ""},
        {[] { MoveMouse({300, 200}); }, {}, true, "moving the mouse presses nothing"},
        {[] { Hold("mouse/leftButton"); }, {}, false, "a click, in the same family"},
        {[] { Release("mouse/leftButton"); }, {}, false, ""},
        {[] { Hold("downArrow"); }, {}, true, "a key after the click"},
        {[] { PlugPad(DeviceKind::DualShockGamepad); }, {}, true, "plugging in is no input"},
        {[] { Hold("pad/buttonSouth"); }, {Playstation}, true, "a DualShock pad"},
        {[] { Release("pad/buttonSouth"); }, {}, true, "the same family again"},
        {[] { PlugPad(); }, {Mobile}, true, "the pad in use pulled out for another: back to the keyboard"},
        {[] { MoveStick("leftStick", {0.5f, 0}); }, {}, true, "a small push of the stick"},
        {[] { MoveStick("leftStick", {0.8f, 0}); }, {Xbox}, true, "any other pad, pushed firmly"},
        {[] { Hold("pad/dpad/up"); }, {}, true, ""},
        {[] { FingerDown(0, {50, 50}); }, {Mobile}, false, "a touch"},
        {[] { Hold("pad/dpad/down"); }, {Xbox}, true, "the pad's direction pad is no stick"},
        {[] { Hold("mouse/leftButton"); }, {Mobile}, false, "a mouse button"},
        {[] { Hold("pad/buttonSouth"); }, {Xbox}, true, "the pad again"},
        {[] { UnplugPad(); }, {Mobile}, false, "and pulled out: back to the touch screen"},
    };
    // The steps cannot be reordered or dropped singly, because controls stay held from one to the
    // next. The stick, for example, goes from 0.5, which is too weak to count, straight to 0.8,
    // which is enough.
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(Heard(), step.heard) << step.what;
        // Pulling out the pad does not always lead back to the keys. The first time they are in
        // use again; the last time a touch and a click have come in between, and the answer is
        // false.
        EXPECT_EQ(InputManager::KeysInUse(), step.keys) << step.what;
    }
    EXPECT_EQ(InputManager::CurrentDevice(), Mobile);
}

TEST_F(DeviceFamily, NamesGroupsAndKinds) {
    // Mobile belongs to the Gamepad group although keys and touches are announced as Mobile, so
    // the group does not tell which device is in the player's hands.
    EXPECT_EQ(InputExtensions::ConvertToControlSchemeGroup(Mobile), ControlSchemeGroup::Gamepad);
    EXPECT_EQ(InputExtensions::ConvertToControlSchemeGroup(PC), ControlSchemeGroup::PC);
    EXPECT_EQ(InputExtensions::ConvertToControlSchemeGroup(Playstation), ControlSchemeGroup::Gamepad);
    EXPECT_EQ(InputExtensions::ConvertToControlSchemeGroup("Gamepad"), ControlSchemeGroup::Gamepad);
    // A group is a single name, so a joined text is refused instead of being cut at the separator.
    EXPECT_THROW(InputExtensions::ConvertToControlSchemeGroup("PC;Gamepad"), std::invalid_argument);
    EXPECT_EQ(InputExtensions::ConvertToDeviceController(nullptr), Xbox);

    const InputAction& jump = InputManager::Controls()["Player/Jump"];
    EXPECT_EQ(InputExtensions::GetName(jump), "Player/Jump");
    EXPECT_EQ(InputExtensions::GetDevice(jump, 0), DeviceKind::Gamepad) << "no pad: the group says";
    EXPECT_EQ(InputExtensions::GetDevice(jump, 1), DeviceKind::Keyboard);
    EXPECT_EQ(InputExtensions::GetDevice(jump, 2), DeviceKind::Keyboard) << "an empty PC slot";
    // Now a real pad is there, and the same binding 0 that was settled by its group above resolves
    // to the family of that pad.
    PlugPad(DeviceKind::DualShockGamepad);
    Frames();
    EXPECT_EQ(InputExtensions::ConvertToDeviceController(jump, 0), Playstation);
}

TEST_F(DeviceFamily, IsUnknownBeforeAManagerExists) {
    // Takes away the manager that the fixture spawned. CurrentDevice then throws while KeysInUse
    // merely answers false, so code that may run without a manager can ask HasDetector first.
    Restart();
    EXPECT_FALSE(InputManager::HasDetector());
    EXPECT_THROW(InputManager::CurrentDevice(), NullReferenceError);
    EXPECT_FALSE(InputManager::KeysInUse());
}

}  // namespace
}  // namespace Morvaine
