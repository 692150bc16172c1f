/*
 * Checks the canvas helpers on small layouts: sizes in world units, selection that waits for the
 * end of the frame, and a layout rebuilt without waiting for one.
 */
#include "core/utils/canvas_extensions.hpp"

#include "engine/canvas/canvas_test.hpp"
#include "engine/canvas/selectable.hpp"

namespace Morvaine {
namespace {

using namespace TransformExtensions;
using CanvasExtensions = CanvasTest;

TEST_F(CanvasExtensions, WorldSizesAllowForScaleAndMirroring) {
    Show(R"("Box": {"scale": [-2, 4, 1], "Rect": {"size": [100, 10]}}, "Plain": {})");
    const auto box = Get<RectTransform>("Box");
    // The width keeps the sign of the scale, -2 x 100 = -200, while the size drops it.
    EXPECT_FLOAT_EQ(GetRealWidth(*box->transform), -200);
    EXPECT_EQ(GetRealSize(*box->transform), (Vector2{200, 40}));
    // World size is divided by the absolute scale: 50 / 2 = 25 and 80 / 4 = 20.
    SetWorldSize(*box, {50, 80});
    EXPECT_EQ(box->Size(), (Vector2{25, 20}));
    EXPECT_THROW(GetWorldCorners(*Get<Transform>("Plain")), NullReferenceError);
}

TEST_F(CanvasExtensions, SelectsAtTheEndOfTheFrameAndLaysOutAtOnce) {
    Show(R"("Column": {"Rect": {"height": "fit"}, "VerticalLayout": {}, "children": {
        "Row": {"active": false, "Rect": {"height": 50}, "Button": {}}}})");
    const auto row = Get<Button>("Row");
    row->sceneObject->SetActive(true);
    EngineExtensions::RebuildLayout(*Get<Transform>("Column"));
    EXPECT_EQ(RectOf("Column").height, 50);

    EngineExtensions::SelectWithDelay(*row, *row);
    EXPECT_FALSE(row->IsSelected());
    Frames();
    EXPECT_TRUE(row->IsSelected());
}

}  // namespace
}  // namespace Morvaine
