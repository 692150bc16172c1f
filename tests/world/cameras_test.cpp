#include "engine/camera/camera_brain.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/rendering.hpp"
#include "support/game_test.hpp"
#include "world/camera/room_cameras.hpp"
#include "world/quality/quality.hpp"

namespace Morvaine::Gameplay {
namespace {

using RoomCameras = GameTest;

TEST_F(RoomCameras, AParallaxLayerMovesByItsShareOfTheCamera) {
    Spawn(R"({"Camera": {}, "CameraBrain": {"updatedByHand": true}, "ParallaxController": {"brain": "#"}})");
    const Ref<SceneObject> view = Spawn(R"({"VirtualCamera": {}})");
    const Ref<ParallaxUnit> layer =
        Spawn(R"({"ParallaxUnit": {"speedCoefficient": 0.5}})", {.position = Vector3{0, 0, 0}})
            ->GetComponent<ParallaxUnit>();
    Frames(2);
    view->transform->SetPosition({4, 2});
    Frames(2);
    EXPECT_NEAR(layer->transform->Position().x, 2, 1e-4f);
    EXPECT_NEAR(layer->transform->Position().y, 1, 1e-4f);
}

TEST_F(RoomCameras, AVolumeLeadsWhileSomethingIsInsideAndTheFirstToLeaveEndsIt) {
    Spawn(R"({"Camera": {}, "CameraBrain": {}, "children": {"Follow": {"VirtualCamera": {"priority": 10}}}})");
    const Ref<CameraVolume> volume =
        Spawn(R"({"extends": "world/objects/camera_volume"})")->GetComponent<CameraVolume>();
    EXPECT_EQ(volume->virtualCamera->priority, -1);
    const auto sensor = [&](float x) {
        return Spawn(R"({"layer": "PlayerSensor", "Rigidbody": {"bodyType": "Kinematic"},
                         "BoxCollider": {"isTrigger": true, "size": 0.2}})",
                     {.position = Vector3{x, 0, 0}});
    };
    const auto a = sensor(0);
    sensor(1);  // still inside when the first leaves
    Frames(3);
    EXPECT_EQ(VirtualCamera::Leader(), volume->virtualCamera.Get());
    a->transform->SetPosition({50, 0});
    Frames(3);
    EXPECT_NE(VirtualCamera::Leader(), volume->virtualCamera.Get()) << "entries and exits are not counted";
}

TEST_F(RoomCameras, TheViewKeepsItsWidthOnEveryScreen) {
    const Ref<CameraResolution> resolution =
        Spawn(R"({"VirtualCamera": {}, "CameraResolution": {"mainCamera": "#"}})")->GetComponent<CameraResolution>();
    const Vector2Int screen = Screen::Size();
    EXPECT_NEAR(resolution->mainCamera->orthographicSize, 10.f * screen.y / screen.x / 2, 1e-4f);
}

// A view from 0 to 10 by 0 to 5 with 0.3 kept at the sides and a fifth of the height at the top; a sign 1 either side
// of its spot, its top 2 over it.
TEST(SignInView, StaysWholeWhileItsSpotIsInViewAndFadesOnceItLeaves) {
    struct Case {
        float x, y;
        Vector2 offset;
        float alpha;
    };
    for (const Case& c : {
             Case{5, 1, {0, 0}, 1},          // in the middle, untouched
             Case{9.5f, 1, {-0.8f, 0}, 1},   // slides in from the right
             Case{0.5f, 1, {0.8f, 0}, 1},    // and from the left
             Case{9.7f, 1, {-1, 0}, 1},      // as far as its half width, whole to the margin
             Case{9.85f, 1, {-1, 0}, 0.5f},  // past the margin it goes with its spot, fading
             Case{10.5f, 1, {-1, 0}, 0},     // and is gone before it would be cut
             Case{5, 2.5f, {0, -0.5f}, 1},   // kept below the band at the top
             Case{5, 6, {0, -2}, 1},         // by no more than its own height
         }) {
        const auto placed = SignInView::Place({c.x, c.y}, 1, 2, {0, 0, 10, 5}, 0.3f, 0.2f, 0.3f);
        EXPECT_NEAR(placed.offset.x, c.offset.x, 1e-4f) << c.x;
        EXPECT_NEAR(placed.offset.y, c.offset.y, 1e-4f) << c.y;
        EXPECT_NEAR(placed.alpha, c.alpha, 1e-4f) << c.x;
    }
}

TEST(QualityTiers, TheFirstBandThatHoldsTheRateNamesTheTier) {
    using namespace Quality;
    PerformanceConfiguration bands;
    bands.tiers = {{PerformanceTiers::Low, {0, 45}}, {PerformanceTiers::High, {45, 1000}}};
    const struct {
        float fps;
        PerformanceTiers tier;
    } cases[] = {{60, PerformanceTiers::High},
                 {30, PerformanceTiers::Low},
                 {45, PerformanceTiers::None},
                 {0, PerformanceTiers::None},
                 {2000, PerformanceTiers::None}};
    for (const auto& c : cases) EXPECT_EQ(bands.CheckTier(c.fps), c.tier) << c.fps;
}

TEST_F(RoomCameras, ASteadyFastDeviceShowsTheCostlyTouches) {
    using namespace Quality;
    const Ref<SceneObject> listener = Spawn(R"({"PerformanceListener": {"tiers": [
        {"tier": "Low", "disabled": ["#Motes"]}, {"tier": "High", "enabled": ["#Motes"]}]},
        "children": {"Motes": {}}})");
    Frames(2);
    const Ref<SceneObject> touch = listener->transform->Find("Motes")->sceneObject;
    EXPECT_FALSE(touch->IsActiveSelf()) << "a run begins low";
    frameSeconds = 1.0 / 60;
    RunFor(7);
    EXPECT_EQ(PerformanceController::CurrentTier(), PerformanceTiers::High);
    EXPECT_TRUE(touch->IsActiveSelf());

    // A scene with a disabler, such as the menus, stops the measuring and starts low again.
    Spawn(R"({"PerformanceDisabler": {}})");
    Frames(2);
    EXPECT_FALSE(PerformanceController::Instance().active);
    EXPECT_EQ(PerformanceController::CurrentTier(), PerformanceTiers::Low);
    RunFor(7);
    EXPECT_EQ(PerformanceController::CurrentTier(), PerformanceTiers::Low);
}

TEST_F(RoomCameras, AChangerGradesThePictureWhileItIsEnabledAndGivesTheFirstGradingBack) {
    const Ref<PostProcessSettings> original = Rendering::PostProcess();
    auto& dusk = dynamic_cast<PostProcessSettings&>(
        BuildAsset(R"({"type": "PostProcessSettings", "tint": "#ff8080", "saturation": 0.5})"));
    auto& night =
        dynamic_cast<PostProcessSettings&>(BuildAsset(R"({"type": "PostProcessSettings", "brightness": -0.3})"));
    const Ref<SceneObject> first = Spawn(R"({"PostProcessingChanger": {}})");
    first->GetComponent<Quality::PostProcessingChanger>()->postProcessorSettings = &dusk;
    first->SetActive(false);
    first->SetActive(true);
    Frames(2);
    EXPECT_EQ(Rendering::PostProcess().Get(), &dusk);

    // A second changer over the first, then both gone: the grading before either comes back.
    const Ref<SceneObject> second = Spawn(R"({"active": false, "PostProcessingChanger": {}})");
    second->GetComponent<Quality::PostProcessingChanger>()->postProcessorSettings = &night;
    second->SetActive(true);
    Frames(2);
    EXPECT_EQ(Rendering::PostProcess().Get(), &night);
    second->SetActive(false);
    first->SetActive(false);
    Frames(2);
    EXPECT_EQ(Rendering::PostProcess().Get(), original.Get());
}

}  // namespace
}  // namespace Morvaine::Gameplay
