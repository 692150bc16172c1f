#include "engine/canvas/canvas_test.hpp"
#include "engine/render/rendering.hpp"

namespace Morvaine {
namespace {

class CanvasDrawing : public CanvasTest {
protected:
    CanvasDrawing() { Spawn(R"({"Camera": {"orthographicSize": 3.6}})"); }

    /// Around every pixel in which one channel is the brightest by far.
    static Rect Inked(const Bitmap& picture, uint8_t Pixel::* channel) {
        std::vector<Vector2> points;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Pixel& pixel = picture.At(x, y);
                const int others = pixel.r + pixel.g + pixel.b - pixel.*channel;
                if (pixel.*channel > others + 100) points.push_back({static_cast<float>(x), static_cast<float>(y)});
            }
        }
        return points.empty() ? Rect{} : Enclose(points);
    }
};

TEST_F(CanvasDrawing, OrderMaskFadeAndFillDecideThePixels) {
    Show(R"("Front": {"Rect": {"left": 0, "bottom": 0, "size": 50}, "Image": {"color": "#00ff00"}})",
         R"({"sortingOrder": 1})");
    Show(R"("Window": {"Rect": {"left": 0, "bottom": 0, "size": 100}, "Mask": {}, "children": {
            "Wide": {"Rect": {"right": -100}, "Image": {"color": "#ff0000"}}}},
        "Faded": {"Rect": {"left": 200, "bottom": 0, "size": 100}, "CanvasGroup": {"alpha": 0.5}, "Image": {}},
        "Bar": {"Rect": {"left": 300, "bottom": 0, "size": 100}, "Image": {"fillAmount": 0.3, "fillMethod": "FromRight"}},
        "Dial": {"Rect": {"left": 400, "bottom": 0, "size": 100}, "Image": {"fillAmount": 0.3, "fillMethod": "Clockwise"}},
        "Portrait": {"Rect": {"left": 600, "bottom": 0, "size": 100, "pivot": 0.5}, "children": {
            "Figure": {"scale": 40, "SpriteRenderer": {"sprite": "art/shapes/square", "color": "#0000ff"}}}})");
    const Bitmap picture = Rendering::Capture();
    const struct {
        int x, y;
        Color color;
    } pixels[] = {{25, 25, {0, 1, 0}},           {75, 25, {1, 0, 0}},     {150, 25, Color::Black},
                  {250, 25, {0.5f, 0.5f, 0.5f}}, {365, 25, Color::Black}, {375, 25, Color::White},
                  {495, 95, Color::White},       {460, 10, Color::Black}, {410, 90, Color::Black},
                  {650, 50, {0, 0, 1}}};
    for (const auto& expected : pixels) {
        const Color error = picture.ColorAt(expected.x, expected.y) - expected.color;
        EXPECT_LT(Vector3(error.r, error.g, error.b).Length(), 0.03f) << expected.x << ", " << expected.y;
    }
}

TEST_F(CanvasDrawing, TextIsInkedWhereItIsAlignedOnTheScreenAndInTheWorld) {
    Show(R"("Label": {"Rect": {"margin": 100}, "Text": {"size": 40, "align": "TopRight", "color": "#ff0000",
        "text": "<color=#00ff00>HH</color> HH"}})");
    Spawn(R"({"position": [-2, -1], "scale": 0.01, "WorldCanvas": {}, "Rect": {"size": [300, 60]},
        "Text": {"text": "HH", "size": 40, "align": "Center", "color": "#0000ff"}})");
    Frames();
    const Bitmap picture = Rendering::Capture();
    const Rect red = Inked(picture, &Pixel::r), green = Inked(picture, &Pixel::g), blue = Inked(picture, &Pixel::b);

    EXPECT_NEAR(red.Max().x, 1180, 5);
    EXPECT_NEAR(red.Center().y, 595, 5);
    EXPECT_NEAR(red.height, 27, 4);
    EXPECT_NEAR(green.Max().x, red.x - 12, 8);
    EXPECT_LT(Distance(blue.Center(), {440, 260}), 5);
    EXPECT_LT(Distance(blue.Size(), red.Size()), 3);
}

}  // namespace
}  // namespace Morvaine
