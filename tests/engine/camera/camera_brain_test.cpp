/*
 * Checks where the main camera ends up when a CameraBrain drives it from virtual cameras. The
 * fixture makes the brain, each test adds virtual cameras with a follow target, confiner or noise,
 * and after some frames the position and view are compared. Expected places come from blend times,
 * damping and room bounds, so the frames run before each check matter.
 */
#include "engine/camera/camera_brain.hpp"

#include "engine/camera/noise.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

struct Cameras : GameTest {
    Ref<VirtualCamera> Add(const std::string& json) { return Spawn(json)->GetComponent<VirtualCamera>(); }
    float X() const { return brain->transform->Position().x; }

    Ref<CameraBrain> brain =
        Spawn(R"({"Camera": {}, "CameraBrain": {"blendSeconds": 1}})")->GetComponent<CameraBrain>();
};

TEST_F(Cameras, BlendsToTheLeaderAndYieldsToACutscene) {
    Add(R"({"position": [2, 0], "VirtualCamera": {"orthographicSize": 2}})");
    const auto wide = Add(R"({"position": [10, 0], "VirtualCamera": {"priority": -1, "orthographicSize": 4}})");
    Frames();
    // With no earlier camera to blend from, the brain stands at the leader at once.
    EXPECT_EQ(X(), 2);
    wide->priority = 50;
    // 25 frames are half of the 1 second blend, so the position is midway between 2 and 10 and the
    // size between 2 and 4.
    Frames(25);
    EXPECT_NEAR(X(), 6, 0.01);
    EXPECT_NEAR(brain->GetComponent<Camera>()->orthographicSize, 3, 0.01);
    wide->sceneObject->SetActive(false);
    Frames();
    EXPECT_NEAR(X(), 6, 0.05) << "an interrupted blend must not jump";
    Frames(50);
    EXPECT_EQ(X(), 2);

    // An override with weight 0.25 goes a quarter of the way from 2 to 10, which is 4. It works
    // although the wide camera is inactive, and clearing it takes effect without a blend.
    brain->SetOverride(nullptr, wide, 0.25f);
    Frames();
    EXPECT_EQ(X(), 4);
    brain->ClearOverride();
    Frames();
    EXPECT_EQ(X(), 2);
}

TEST_F(Cameras, FollowsAlikeAtAnyFrameRateAndCutsIntoANewRoom) {
    const auto camera = Add(R"({"VirtualCamera": {"damping": 1}, "CameraConfiner": {}})");
    camera->follow = Spawn("{}")->transform;
    Frames();
    for (const int rate : {30, 300}) {
        frameSeconds = 1.0 / rate;
        const float goal = X() + 10;
        camera->follow->SetPosition({goal, 0});
        // Half a second at either rate. Damping leaves a tenth of the distance after half its
        // time, so of 10 units 1 remains.
        Frames(rate / 2);
        EXPECT_NEAR(X(), goal - 1, 0.01) << rate;
    }
    const auto room = Spawn(R"({"position": [100, 7], "BoxCollider": {"size": [40, 2]}})");
    camera->GetComponent<CameraConfiner>()->boundingShape = room->GetComponent<Collider>();
    Frames();
    const Rect view = brain->GetComponent<Camera>()->View();
    // The room spans 80 to 120, and the view must sit at its left edge in the first frame, not
    // travel there by damping.
    EXPECT_NEAR(view.x, 80, 0.05);
    EXPECT_NEAR(view.Center().y, 7, 0.01) << "centred on a room that is too low";
}

TEST_F(Cameras, MayRiseOverTheTopOfItsBoundsByTheRoomLeftForWhatIsDrawnThere) {
    const auto camera = Add(R"({"VirtualCamera": {}, "CameraConfiner": {"overTop": 1}})");
    camera->follow = Spawn(R"({"position": [0, 50]})")->transform;
    const auto room = Spawn(R"({"BoxCollider": {"size": [40, 8], "offset": [0, 4]}})");
    camera->GetComponent<CameraConfiner>()->boundingShape = room->GetComponent<Collider>();
    Frames();
    // The target far above pushes the view against its upper limit: the room's top of 8 plus 1
    // allowed, less half the view's height of 2.8125.
    EXPECT_NEAR(brain->GetComponent<Camera>()->View().Center().y, 9 - 2.8125f, 0.01) << "its top at 9, not 8";
    camera->follow->SetPosition({0, -50});
    Frames();
    EXPECT_NEAR(brain->GetComponent<Camera>()->View().Center().y, 2.8125f, 0.01) << "its bottom where it was";
}

TEST_F(Cameras, AShakeKeepsItsPhaseWhileItsProfileIsReplaced) {
    const auto noise =
        Add(R"({"VirtualCamera": {}, "CameraNoise": {"amplitudeGain": 0.5}})")->GetComponent<CameraNoise>();
    float low = 0, high = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // A new profile object on each frame. If the shake restarted with it, the camera would
        // hardly move and the spread checked below would not be reached.
        NoiseProfile profile;
        profile.positionNoise.emplace_back().x = {2, 2};
        noise->profile = &profile;
        const float before = X();
        Frames();
        // The first frame is left out, as it may jump from rest into the shake.
        if (frame > 0) EXPECT_LT(std::abs(X() - before), 0.3f);
        low = std::min(low, X());
        high = std::max(high, X());
    }
    EXPECT_GT(high - low, 1);
    EXPECT_LE(high - low, 2);
    // The last profile ended with the loop, and without one the camera must be back at exactly 0.
    Frames();
    EXPECT_EQ(X(), 0);
}

}  // namespace
}  // namespace Morvaine
