/*
 * Draws a small two-part figure and checks, by reading pixels and a socketed child, that turning
 * one bone carries everything attached to it. The art is registered in two colours, and an
 * animator state turns the arm and swaps the art in the same key, so pose and look have to hold
 * together.
 */
#include "engine/animation/rig.hpp"

#include "engine/animation/animator.hpp"
#include "engine/base/strings.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/rendering.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

using Rigs = GameTest;

TEST_F(Rigs, BonesCarryTheirChildrenAndSocketsInEveryLook) {
    // At 100 drawing units to one world unit from the origin (50, 200), the hand's pivot (150,
    // 100) is (1, 1). The hand stands before its parent in the drawing.
    const std::string art = R"(<svg viewBox="0 0 300 200" data-origin="50 200">
        <g id="hand" data-parent="arm" data-pivot="150 100"><rect x="150" y="80" width="40" height="40" fill="#ff0000"/></g>
        <g id="arm" data-pivot="50 100"><rect x="50" y="90" width="100" height="20" fill="#0000ff"/></g></svg>)";
    AddContent("test/red.svg", art);
    AddContent("test/green.svg", ReplaceAll(art, "#ff0000", "#00ff00"));
    const auto camera = Spawn(R"({"Camera": {}})")->GetComponent<Camera>();
    const auto figure = Spawn(R"({"Rig": {"art": "test/red", "sockets": {"hand": "#Sword"}}, "children": {"Sword": {}},
        "Animator": {"controller": {"states": {"Rest": {}, "Raise": {"0": {"arm": [90, 50, 0], ".art": "test/green"}}}}}})");
    const auto colorAt = [&](Vector2 point) {
        const Vector2 pixel = camera->WorldToScreenPoint(point);
        return Rendering::Capture().ColorAt(RoundToInt(pixel.x), RoundToInt(pixel.y));
    };
    Frames();
    EXPECT_GT(colorAt({1.2f, 1}).r, 0.9f);

    figure->GetComponent<Animator>()->Play("Raise");
    Frames();
    EXPECT_LT(colorAt({1.2f, 1}).r, 0.1f);
    // The arm's pivot moves from (0, 1) to (0.5, 1) and turns upright, so the hand's pivot comes
    // to (0.5, 2) with its middle 0.2 above.
    EXPECT_GT(colorAt({0.5f, 2.2f}).g, 0.9f);
    const auto sword = figure->transform->Find("Sword");
    EXPECT_LT(Distance(sword->Position(), {0.5f, 2}), 1e-3);
    EXPECT_NEAR(sword->Right().y, 1, 1e-3);
}

}  // namespace
}  // namespace Morvaine
