/*
 * Checks where rectangles end up once their JSON, the screen size and the layout groups have had
 * their say. Most tests show a small canvas, then compare a rectangle found by name with numbers
 * worked out by hand. On the default 1280 by 720 screen a canvas unit is one pixel; two tests
 * change the screen to tell units from pixels. Rectangles are given as left, bottom, width and
 * height, with y growing upwards.
 */
#include "engine/canvas/canvas_test.hpp"
#include "engine/canvas/text.hpp"

namespace Morvaine {
namespace {

using CanvasLayout = CanvasTest;

TEST_F(CanvasLayout, ARectangleIsWhereItsLineSays) {
    // A distance from the top is turned round: top 10 and height 40 give y = 720 - 10 - 40 = 670.
    // An axis with only a size is centred, then shifted: 360 - 100 - 20 = 240. An axis with
    // nothing fills its parent. A single side overrides the margin: left is 640 + 4 = 644, and the
    // right margin of 8 leaves a width of 628.
    const struct {
        std::string json;
        Rect expected;
    } cases[] = {
        {R"({})", {0, 0, 1280, 720}},
        {R"({"left": 20, "top": 10, "width": 300, "height": 40})", {20, 670, 300, 40}},
        {R"({"right": 20, "bottom": 10, "size": 50, "pivot": 0.5})", {1210, 10, 50, 50}},
        {R"({"size": [200, 40], "y": -100})", {540, 240, 200, 40}},
        {R"({"margin": [8, 4], "left": "50%+4"})", {644, 4, 628, 712}},
        {R"({"top": "25%", "height": 60})", {0, 480, 1280, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto canvas = Show(R"("Box": {"Rect": )" + c.json + "}");
        ExpectRect("Box", c.expected);
        // The next case names its rectangle Box too, so this one must not be left for the lookup
        // to find.
        Destroy(canvas);
    }
    // Two values that are no lengths, a misspelt key, and an axis fixed three times over: left,
    // right and width cannot all hold.
    for (const std::string json :
         {R"({"left": "far"})", R"({"width": "wide"})", R"({"lft": 1})", R"({"left": 1, "right": 1, "width": 9})"}) {
        EXPECT_THROW(BuildAsset(R"({"Rect": )" + json + "}"), ContentError) << json;
    }
}

TEST_F(CanvasLayout, ScalesWithTheScreenAndGivesCornersInPixels) {
    // Against 1280 by 720, the smaller ratio wins: 1024 / 1280 = 0.8 over 768 / 720, and 1080 /
    // 720 = 1.5 over 2400 / 1280. A match of 0 takes the width alone, 1.875.
    const struct {
        Vector2Int screen;
        const char* canvas;
        float scale;
    } cases[] = {
        {{1024, 768}, "{}", 0.8f}, {{2400, 1080}, "{}", 1.5f}, {{2400, 1080}, R"({"matchWidthOrHeight": 0})", 1.875f}};
    for (const auto& c : cases) {
        UseScreen(c.screen);
        Show(R"("Box": {"Rect": {"left": 0, "bottom": 0, "size": [100, 40]}})", c.canvas);
        const auto corners = Get<RectTransform>("Box")->WorldCorners();
        // Corners run clockwise from the bottom left; callers that index them depend on this
        // order.
        const Vector2 expected[] = {{0, 0}, {0, 40}, {100, 40}, {100, 0}};
        for (int i = 0; i < 4; ++i)
            EXPECT_LT(Distance(corners[i], expected[i] * c.scale), 0.01f) << c.scale << ", " << i;
    }
}

TEST_F(CanvasLayout, AMovedOrResizedRectangleStaysSo) {
    UseScreen({2560, 1440});
    Show(R"("Box": {"Rect": {"size": 100}})");
    const auto box = Get<RectTransform>("Box");
    // The position is in pixels but the size in canvas units. At a scale of 2, 120 units are 240
    // pixels, and centred on (300, 400) they start at (180, 280). The frames afterwards give the
    // layout a chance to put the old values back.
    box->transform->SetPosition({300, 400});
    box->SetSize({120, 120});
    Frames(3);
    ExpectRect("Box", {180, 280, 240, 240});
}

TEST_F(CanvasLayout, ARowSharesOutWhatIsLeftAndClosesOverAHiddenChild) {
    Show(R"("Row": {"Rect": {"left": 0, "bottom": 0, "size": [400, 60]},
        "HorizontalLayout": {"padding": 10, "spacing": 5, "align": "Left"}, "children": {
            "Icon": {"Rect": {"size": 20}}, "Name": {"Rect": {"grow": 1}}, "Price": {"Rect": {"width": 50}}}})");
    // Padding leaves 380 by 40. Name grows into 380 - 20 - 50 - 2 * 5 = 300. Icon keeps its height
    // of 20 and is centred, while the other two, with no height of their own, are stretched to 40.
    ExpectRect("Icon", {10, 20, 20, 20});
    ExpectRect("Name", {35, 10, 300, 40});
    ExpectRect("Price", {340, 10, 50, 40});

    Scenes::FindObject("Icon")->SetActive(false);
    Get<RectTransform>("Row")->RebuildLayout();
    // The hidden child gives up its spacing as well as its width: 380 - 50 - 5 = 325.
    ExpectRect("Name", {10, 10, 325, 40});
}

TEST_F(CanvasLayout, AColumnGrowsDownWithItsWrappedTextAndItsGrid) {
    Show(
        R"("Column": {"Rect": {"left": 0, "top": 20, "width": 110, "height": "fit"}, "VerticalLayout": {}, "children": {
        "Words": {"Text": {"text": "one", "size": 40}},
        "Grid": {"GridLayout": {"cellSize": 50, "spacing": 10}, "children": {
            "A": {"Rect": {}}, "B": {"Rect": {}}, "C": {"Rect": {}}}}}})");
    // Two cells and a gap fill the width of 110 exactly, so three children make two rows, again
    // 110 high. The top edge stays at 720 - 20 = 700 and the column grows downwards from it.
    const float line = 40 * TextSettings::Get().font->lineHeight;
    ExpectRect("Column", {0, 590 - line, 110, line + 110});

    Get<Text>("Words")->SetText("one two one");
    Frames();
    // The words now wrap to three lines and push the grid down by two: B's row starts 50 below
    // them, C's another 60.
    ExpectRect("Words", {0, 700 - 3 * line, 110, 3 * line});
    ExpectRect("B", {60, 650 - 3 * line, 50, 50});
    ExpectRect("C", {0, 590 - 3 * line, 50, 50});
}

TEST_F(CanvasLayout, FindsOnlyWhatShows) {
    Show(R"("Faded": {"CanvasGroup": {"alpha": 0}, "children": {"Label": {"Text": {"text": "faded"}}}},
        "Window": {"Rect": {"left": 0, "bottom": 0, "size": 100}, "Mask": {}, "children": {
            "Label": {"Rect": {"left": 60, "width": 100}, "Text": {"text": "half"}},
            "Outside": {"Rect": {"left": 200, "width": 100}, "Text": {"text": "masked"}}}})");
    EXPECT_EQ(Canvases::VisibleTexts(), std::vector<std::string>{"half"});
    EXPECT_FALSE(Canvases::FindVisible("Faded/Label"));
    // Window's mask ends at x = 100, so of the label's 60 to 160 only 40 units are left. Both
    // labels share a name, which is why they are looked up by path.
    EXPECT_EQ(Canvases::VisibleRect(*Canvases::FindVisible("Window/Label")), (Rect{60, 0, 40, 100}));
}

}  // namespace
}  // namespace Morvaine
