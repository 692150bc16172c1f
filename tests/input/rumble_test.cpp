/*
 * Drives the pad's two motors from a shake's noise profile and reads back their speeds while
 * shakes run, end or are cut off. The fixture plugs in a pad and spawns a shaker together with the
 * rumble controller; the tests then request shakes, step frames and compare the motors with the
 * speeds expected from the one shared profile.
 */
#include "input/rumble.hpp"
#include "core/shake/shaker.hpp"
#include "data/settings/game_settings.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using namespace SimulatedInput;

class PadRumble : public GameTest {
protected:
    PadRumble() {
        Catalogue::Load<GameSettings>("settings/game")->Initialize();
        PlugPad();
        Hold("pad/buttonSouth");  // the pad in use
        Frames();
        // With the general settings' weights, the position noise drives the low motor and the orientation the high.
        profile.positionNoise.push_back({.x = {0.1f, 5}, .y = {0.1f, 5}, .z = {-0.1f, -5}});
        profile.orientationNoise.push_back({.x = {0.2f, -10}});
        controller = Spawn(R"({"Shaker": {}, "RumbleController": {}})");
        Frames();
    }

    static void ExpectMotors(Vector2 speeds, const char* when) {
        EXPECT_NEAR(MotorSpeeds().x, speeds.x, 1e-3) << when;
        EXPECT_NEAR(MotorSpeeds().y, speeds.y, 1e-3) << when;
    }

    NoiseProfile profile;
    Ref<SceneObject> controller;
};

TEST_F(PadRumble, FollowsTheShakesNoiseAndStopsWithIt) {
    // Even with both fades added to the duration the shake is over after 0.7 seconds, so the reads
    // at about 0.3 and 0.8 seconds fall inside it and past it.
    Shaker::RequestShake({.fadeIn = 0.2f, .duration = 0.3f, .fadeOut = 0.2f, .noiseProfile = &profile});
    Frames(3);
    ExpectMotors({0.6f, 0.4f}, "fading in: the power does not weaken it");
    RunFor(0.3);
    ExpectMotors({0.6f, 0.4f}, "at full power");
    RunFor(0.5);
    ExpectMotors({0, 0}, "once the shake has ended");

    // Five seconds outlast the switching off and on below, so the zeros there come from the
    // controller and not from a shake that has run out.
    Shaker::RequestShake({.duration = 5, .noiseProfile = &profile});
    Frames(2);
    ExpectMotors({0.6f, 0.4f}, "a second shake");
    RumbleController::SetActive(false);
    ExpectMotors({0, 0}, "switched off");
    RumbleController::SetActive(true);
    Frames(2);
    ExpectMotors({0, 0}, "the same noise sends nothing new");
    Destroy(controller.Get());
    Frames();
    ExpectMotors({0, 0}, "destroyed");
}

TEST_F(PadRumble, IgnoresShakesWhileSwitchedOffAndEmptyNoise) {
    RumbleController::SetActive(false);
    Shaker::RequestShake({.duration = 1, .noiseProfile = &profile});
    Frames(3);
    ExpectMotors({0, 0}, "off");
    RumbleController::SetActive(true);
    // The first shake still has most of its second to run here; neither that one, requested while
    // off, nor this one without a profile may move a motor.
    Shaker::RequestShake({.sortOrder = 1, .duration = 1});
    Frames(3);
    ExpectMotors({0, 0}, "a shake without noise");
}

}  // namespace
}  // namespace Morvaine
