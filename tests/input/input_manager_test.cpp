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

    std::vector<DeviceController> Heard() {
        Frames();
        return std::exchange(heard, {});
    }

    std::vector<DeviceController> heard;
};

using enum DeviceController;

TEST_F(DeviceFamily, FollowsTheLastDeviceThatCounts) {
    EXPECT_EQ(heard, std::vector{Mobile}) << "the keyboard is listed first, and announced once at the start";
    heard.clear();

    const struct {
        std::function<void()> act;
        std::vector<DeviceController> heard;
        const char* what;
    } steps[] = {
        {[] { Hold("a"); }, {}, "a key while Mobile"},
        {[] { Release("a"); }, {}, ""},
        {[] { MoveMouse({300, 200}); }, {}, "moving the mouse presses nothing"},
        {[] { PlugPad(DeviceKind::DualShockGamepad); }, {}, "plugging in is no input"},
        {[] { Hold("pad/buttonSouth"); }, {Playstation}, "a DualShock pad"},
        {[] { Release("pad/buttonSouth"); }, {}, "the same family again"},
        {[] { PlugPad(); }, {}, ""},
        {[] { MoveStick("leftStick", {0.5f, 0}); }, {}, "a small push of the stick"},
        {[] { MoveStick("leftStick", {0.8f, 0}); }, {Xbox}, "any other pad, pushed firmly"},
        {[] { Hold("pad/dpad/up"); }, {}, ""},
        {[] { FingerDown(0, {50, 50}); }, {Mobile}, "a touch"},
        {[] { Hold("pad/dpad/down"); }, {Xbox}, "the pad's direction pad is no stick"},
        {[] { Hold("mouse/leftButton"); }, {Mobile}, "a mouse button"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(Heard(), step.heard) << step.what;
    }
    EXPECT_EQ(InputManager::CurrentDevice(), Mobile);
}

TEST_F(DeviceFamily, NamesGroupsAndKinds) {
    EXPECT_EQ(InputExtensions::ConvertToControlSchemeGroup(Mobile), ControlSchemeGroup::Gamepad);
    EXPECT_EQ(InputExtensions::ConvertToControlSchemeGroup(PC), ControlSchemeGroup::PC);
    EXPECT_EQ(InputExtensions::ConvertToControlSchemeGroup(Playstation), ControlSchemeGroup::Gamepad);
    EXPECT_EQ(InputExtensions::ConvertToControlSchemeGroup("Gamepad"), ControlSchemeGroup::Gamepad);
    EXPECT_THROW(InputExtensions::ConvertToControlSchemeGroup("PC;Gamepad"), std::invalid_argument);
    EXPECT_EQ(InputExtensions::ConvertToDeviceController(nullptr), Xbox);

    const InputAction& jump = InputManager::Controls()["Player/Jump"];
    EXPECT_EQ(InputExtensions::GetName(jump), "Player/Jump");
    EXPECT_EQ(InputExtensions::GetDevice(jump, 0), DeviceKind::Gamepad) << "no pad: the group says";
    EXPECT_EQ(InputExtensions::GetDevice(jump, 1), DeviceKind::Keyboard);
    EXPECT_EQ(InputExtensions::GetDevice(jump, 2), DeviceKind::Keyboard) << "an empty PC slot";
    PlugPad(DeviceKind::DualShockGamepad);
    Frames();
    EXPECT_EQ(InputExtensions::ConvertToDeviceController(jump, 0), Playstation);
}

TEST_F(DeviceFamily, IsUnknownBeforeAManagerExists) {
    Restart();
    EXPECT_FALSE(InputManager::HasDetector());
    EXPECT_THROW(InputManager::CurrentDevice(), NullReferenceError);
}

}  // namespace
}  // namespace Morvaine
