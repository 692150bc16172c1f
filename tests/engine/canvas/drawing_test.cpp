/*
 * Draws canvases into a bitmap and reads the pixels back to see what reached the screen. The
 * fixture spawns the camera that the tests share. The first test compares single pixels with
 * expected colours, the second measures the box of inked pixels per colour channel, and the third
 * asks the texts themselves whether they overflow and saves pictures. Pixel positions count from
 * the bottom left.
 */
#include "engine/canvas/canvas_test.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/text.hpp"
#include "support/pictures.hpp"

namespace Morvaine {
namespace {

class CanvasDrawing : public CanvasTest {
protected:
    // The size is half the height of the view, so 7.2 world units cover 720 pixels: 100 pixels a
    // unit, on which the expected place of the world canvas rests.
    CanvasDrawing() { Spawn(R"({"Camera": {"orthographicSize": 3.6}})"); }

    /// Around every pixel in which one channel is the brightest by far.
    static Rect Inked(const Bitmap& picture, uint8_t Pixel::* channel) {
        std::vector<Vector2> points;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Pixel& pixel = picture.At(x, y);
                // White and grey never pass, since their other two channels add up to more. On
                // black, the soft edge of a red letter counts only from a red of 101 up.
                const int others = pixel.r + pixel.g + pixel.b - pixel.*channel;
                if (pixel.*channel > others + 100) points.push_back({static_cast<float>(x), static_cast<float>(y)});
            }
        }
        return points.empty() ? Rect{} : Enclose(points);
    }
};

TEST_F(CanvasDrawing, OrderMaskFadeAndFillDecideThePixels) {
    // Shown first but with the higher sorting order, it must still cover the corner of Window:
    // (25, 25) is green, while (75, 25), past its 50 units, is red.
    Show(R"("Front": {"Rect": {"left": 0, "bottom": 0, "size": 50}, "Image": {"color": "#00ff00"}})",
         R"({"sortingOrder": 1})");
    // Wide reaches 100 past Window's right edge and the mask cuts that off, so (150, 25) stays
    // black. Bar fills 30 of its 100 units from the right, so 365 is black and 375 white. Dial
    // fills 108 degrees clockwise from the top: (495, 95) lies at 45 degrees, (460, 10) near 166
    // and (410, 90) at 315. Figure has no Rect and lands on Portrait's pivot, (650, 50).
    Show(R"("Window": {"Rect": {"left": 0, "bottom": 0, "size": 100}, "Mask": {}, "children": {
            "Wide": {"Rect": {"right": -100}, "Image": {"color": "#ff0000"}}}},
        "Faded": {"Rect": {"left": 200, "bottom": 0, "size": 100}, "CanvasGroup": {"alpha": 0.5}, "Image": {}},
        "Bar": {"Rect": {"left": 300, "bottom": 0, "size": 100}, "Image": {"fillAmount": 0.3, "fillMethod": "FromRight"}},
        "Dial": {"Rect": {"left": 400, "bottom": 0, "size": 100}, "Image": {"fillAmount": 0.3, "fillMethod": "Clockwise"}},
        "Portrait": {"Rect": {"left": 600, "bottom": 0, "size": 100, "pivot": 0.5}, "children": {
            "Figure": {"scale": 40, "SpriteRenderer": {"sprite": "art/shapes/square", "color": "#0000ff"}}}})");
    const Bitmap picture = Rendering::Capture();
    const struct {
        Vector2 at;
        const char* color;
    } pixels[] = {{{25, 25}, "#00ff00"},  {{75, 25}, "#ff0000"},  {{150, 25}, "#000000"}, {{250, 25}, "#808080"},
                  {{365, 25}, "#000000"}, {{375, 25}, "#ffffff"}, {{495, 95}, "#ffffff"}, {{460, 10}, "#000000"},
                  {{410, 90}, "#000000"}, {{650, 50}, "#0000ff"}};
    for (const auto& pixel : pixels) EXPECT_TRUE(PixelIs(picture, pixel.at, pixel.color));
}

TEST_F(CanvasDrawing, TextIsInkedWhereItIsAlignedOnTheScreenAndInTheWorld) {
    Show(R"("Label": {"Rect": {"margin": 100}, "Text": {"size": 40, "align": "TopRight", "color": "#ff0000",
        "text": "<color=#00ff00>HH</color> HH"}})");
    Spawn(R"({"position": [-2, -1], "scale": 0.01, "WorldCanvas": {}, "Rect": {"size": [300, 60]},
        "Text": {"text": "HH", "size": 40, "align": "Center", "color": "#0000ff"}})");
    Frames();
    const Bitmap picture = Rendering::Capture();
    const Rect red = Inked(picture, &Pixel::r), green = Inked(picture, &Pixel::g), blue = Inked(picture, &Pixel::b);

    // The margin of 100 puts the right edge at 1280 - 100. Red ends the line, and green stands one
    // space to its left.
    EXPECT_NEAR(red.Max().x, 1180, 5);
    EXPECT_NEAR(red.Center().y, 595, 5);
    EXPECT_NEAR(red.height, 27, 4);
    EXPECT_NEAR(green.Max().x, red.x - 12, 8);
    // The centre is 640 - 2 * 100 and 360 - 1 * 100. A scale of 0.01 at 100 pixels a unit is one
    // pixel per canvas unit, so blue comes out as large as the red word of the same size.
    EXPECT_LT(Distance(blue.Center(), {440, 260}), 5);
    EXPECT_LT(Distance(blue.Size(), red.Size()), 3);
}

TEST_F(CanvasDrawing, TheGallerysWordsFitOnEveryScreenInEveryLanguage) {
    options.contentFolders.push_back(options.contentFolders.front() + "/../tests/play/content");
    options.firstScene = "Gallery";
    for (const Vector2Int screen : {Vector2Int{1280, 720}, {1024, 768}, {2400, 1080}}) {
        UseScreen(screen);
        EventSystem::Move(MoveDirection::Down);
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            Frames(10);
            const auto texts = Scenes::FindComponents<Text>();
            // Without this, a scene that failed to show its texts would pass, as the loop below
            // would check nothing.
            EXPECT_FALSE(texts.empty());
            for (const Ref<Text>& text : texts) EXPECT_FALSE(text->Overflows()) << text->GetText();
            SavePicture(fmt::format("gallery_{}_{}", screen.x, language));
        }
    }
}

}  // namespace
}  // namespace Morvaine
