/*
 * Shakes a camera view with a five-second noise profile and watches its sideways offset. With the
 * option on, the offset passes 0.3 within a second; with it off, it stays within that for the
 * whole second watched.
 */
#include "core/shake/shaker.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using ShakeListening = GameTest;

TEST_F(ShakeListening, MovesTheViewOnlyWhileTheOptionIsOn) {
    const auto view = Spawn(R"({"Camera": {}, "CameraBrain": {}, "Shaker": {}})")->transform;
    Spawn(R"({"VirtualCamera": {}, "CameraNoise": {}, "ShakeListener": {}})");
    NoiseProfile profile;
    profile.positionNoise.emplace_back().x = {5, 1};
    const auto shaken = [&] { return std::abs(view->Position().x) > 0.3f; };

    Shaker::RequestShake({.duration = 5, .noiseProfile = &profile});
    EXPECT_TRUE(RunUntil(shaken, 1));
    Shaker::SetActiveShake(false);
    Frames();
    EXPECT_FALSE(RunUntil(shaken, 1));
}

}  // namespace
}  // namespace Morvaine
