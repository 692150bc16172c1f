/*
 * Draws small scenes and checks them by the colours at chosen points and by the renderer's
 * counters for draw calls, triangles, shading and texture memory. The fixture fixes the view at
 * ten units wide and supplies a sheet of sprites, so that points and colours can be worked out by
 * hand. Shows checks a world point, while PixelIs reads a pixel of a captured picture. Counters
 * are read after the picture they belong to, and the memory tests depend on the order of drawing
 * and releasing.
 */
#include <malloc.h>

#include <regex>

#include "engine/base/files.hpp"
#include "engine/host/build_info.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/terrain_renderer.hpp"
#include "engine/render/texture.hpp"
#include "support/game_test.hpp"
#include "support/pictures.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define MORVAINE_SANITIZED_HEAP
#endif
#endif

namespace Morvaine {
namespace {

/// The bytes that the game and the driver hold from the heap now.
size_t HeapInUse() {
#ifdef MORVAINE_SANITIZED_HEAP
    // The sanitizer puts its own allocator in place of malloc, so the statistics of the C library
    // would not count these blocks.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // The first number counts what is in use in the ordinary heap, the second the blocks mapped
    // one by one. Large blocks are usually mapped, so a large raster could go unseen without the
    // second.
    return heap.uordblks + heap.hblkhd;
#endif
}

// A hundred texels make one unit. The flag's pivot is its lower left corner, so it covers 0 to 1
// both ways, with the skin-coloured quarter at x 0 to 0.5 and y 0.5 to 1, since y runs down in SVG
// and up in the world. The frame's border of 20 texels is 0.2 units wide.
constexpr const char* Sheet = R"svg(<svg viewBox="0 0 400 100" data-units="100">
  <defs><linearGradient id="fade" x2="1"><stop offset="0" stop-color="#000000"/><stop offset="1" stop-color="#ffffff"/></linearGradient></defs>
  <g id="flag" data-box="0 0 100 100" data-pivot="0 100">
    <rect width="100" height="100" fill="#0000ff"/><rect width="50" height="50" fill="#f2c29b"/>
  </g>
  <g id="frame" data-box="100 0 100 100" data-border="20 20 20 20">
    <rect x="100" width="100" height="100" fill="#ff0000"/><rect x="120" y="20" width="60" height="60" fill="#00ff00"/>
  </g>
  <g id="ramp" data-box="200 0 100 100"><rect x="200" width="100" height="100" fill="url(#fade)"/></g>
  <g id="measured" data-pivot="300 50"><path transform="translate(300 0) scale(2)" d="m0 10h40v15l-40 5z"/></g>
</svg>)svg";

struct TwoSquares : SpriteRenderer {
    std::vector<SpritePiece> pose;

    // The span points into the pose, so it holds only while the rig lives and the pose is not
    // resized.
    std::span<const SpritePiece> Pieces() const override { return pose; }
};

/// A red square and a green one beside it, faded to half as one picture.
Ref<TwoSquares> FadedRig(Vector2 at = {}) {
    const auto square = Catalogue::Load<Sprite>("art/shapes/square");
    const auto rig = SceneObject::Create("Rig")->AddComponent<TwoSquares>();
    // The red square covers -0.5 to 0.5 and the green one, drawn later, 0 to 1. Where they overlap
    // only green may show: faded one by one, the red would shine through it.
    rig->pose = {{square, {}, {1, 0, 0}}, {square, {.origin = {0.5f, 0}}, {0, 1, 0}}};
    rig->color.a = 0.5f;
    rig->transform->SetPosition(at);
    return rig;
}

struct Listener : Component {
    std::string heard;

    void OnVisibilityChanged(bool visible) override { heard += visible ? "shown " : "hidden "; }
    void OnParticleSystemStopped() override { heard += "stopped "; }
    void OnParticleCollision(SceneObject&) override { heard += "struck "; }
};

class Drawing : public GameTest {
protected:
    Drawing() {
        // The cases count a texel of the sheet as a pixel of a view ten units wide, whatever the game's own zoom.
        std::string settings = Files::Read(BuildInfo::SourceFolder() + "/content/engine/rendering.json").value_or("");
        settings = std::regex_replace(settings, std::regex(R"("viewWidth": [0-9.]+)"), R"("viewWidth": 10)");
        AddContent("engine/rendering.json", settings);
        AddContent("sheet.svg", Sheet);
        // Tests that add a sheet of their own and draw from it spawn a camera again after adding
        // it.
        Spawn(R"({"Camera": {}})");
    }

    Ref<SpriteRenderer> Show(const std::string& fields, const std::string& sprite = "art/shapes/square") {
        // The comma is written only when fields follow, since JSON allows none before the closing
        // brace.
        return Spawn(R"({"SpriteRenderer": {"sprite": ")" + sprite + "\"" + (fields.empty() ? "" : ", ") + fields +
                     "}}")
            ->GetComponent<SpriteRenderer>();
    }
};

TEST_F(Drawing, SortsByLayerThenOrderThenDepth) {
    // The order of -5 is lower than the others, yet red comes out on top, because the layer is
    // compared before the order.
    const auto red = Show(R"("color": "#ff0000", "sortingLayer": "Effects", "sortingOrder": -5)");
    const auto green = Show(R"("color": "#00ff00", "sortingOrder": 1)");
    const auto blue = Show(R"("color": "#0000ff")");
    // The same layer and order as the blue one, so only its depth of 1 puts it behind. Each step
    // below takes away the square in front in a different way and looks at the next.
    Show("")->transform->SetPosition({0, 0, 1});
    EXPECT_TRUE(Shows({0, 0}, "#ff0000"));
    red->forceRenderingOff = true;
    EXPECT_TRUE(Shows({0, 0}, "#00ff00"));
    green->SetEnabled(false);
    EXPECT_TRUE(Shows({0, 0}, "#0000ff"));
    Destroy(blue->sceneObject);
    EXPECT_TRUE(Shows({0, 0}, "#ffffff"));
    EXPECT_THROW(Show(R"("sortingLayer": "Nowhere")"), ContentError);
}

TEST_F(Drawing, PlacesTintsAndBlendsSprites) {
    Camera::Main()->backgroundColor = *Color::FromHex("#400000");
    // The tiled flag is 2.5 wide, so 2.25 falls in the skin quarter of its third tile and 2.6 past
    // its end. The sliced frame covers -2 to 2 by -1 to 1 and keeps a border of 0.2: 1.85 is red
    // and 1.75 green, where plain stretching would widen the border to 0.8. Half of blue over
    // #400000 gives #200080, and adding it whole gives #4000ff.
    const struct {
        const char *sprite, *fields;
        Vector2 point;
        const char* color;
    } cases[] = {
        {"sheet/flag", "", {0.25f, 0.75f}, "#f2c29b"},
        {"sheet/flag", "", {0.25f, 0.25f}, "#0000ff"},
        {"sheet/flag", R"("flipX": true, "flipY": true)", {-0.25f, -0.75f}, "#f2c29b"},
        {"sheet/flag", R"("drawMode": "Tiled", "size": [2.5, 1])", {2.25f, 0.75f}, "#f2c29b"},
        {"sheet/flag", R"("drawMode": "Tiled", "size": [2.5, 1])", {2.6f, 0.75f}, "#400000"},
        {"sheet/frame", R"("drawMode": "Sliced", "size": [4, 2])", {1.85f, 0}, "#ff0000"},
        {"sheet/frame", R"("drawMode": "Sliced", "size": [4, 2])", {1.75f, 0.75f}, "#00ff00"},
        {"sheet/ramp", "", {0, 0}, "#808080"},
        {"sheet/flag", R"("color": "#ffffff80")", {0.75f, 0.5f}, "#200080"},
        {"sheet/flag", R"("material": "materials/additive")", {0.75f, 0.5f}, "#4000ff"},
        {"sheet/flag", R"("material": "materials/flash")", {0.75f, 0.5f}, "#ffffff"},
        {"art/shapes/disc", R"("material": "materials/flash")", {0.47f, 0.47f}, "#400000"},
        {"art/shapes/disc", R"("color": "#00ff00")", {0, 0}, "#00ff00"},
    };
    for (const auto& c : cases) {
        const auto renderer = Show(c.fields, c.sprite);
        EXPECT_TRUE(Shows(c.point, c.color)) << c.sprite << " " << c.fields;
        // The cases share one scene, so each sprite goes before the next is drawn over the same
        // place.
        Destroy(renderer->sceneObject);
    }
}

TEST_F(Drawing, WhatOpaqueSpritesHideIsNotShadedAndWhatIsInFrontStillBlends) {
    Show(R"("color": "#ff0000")")->transform->SetLocalScale({4, 4, 1});
    const auto ground = Spawn(
                            R"({"TerrainRenderer": {"sortingOrder": 1, "points": [[-2, -2], [2, -2], [2, 2], [-2, 2]],
                "style": {"type": "TerrainStyle", "fill": "art/shapes/square", "fillColor": "#0000ff"}}})")
                            ->GetComponent<TerrainRenderer>();
    Show(R"("color": "#ffffff80", "sortingOrder": 2)")->transform->SetPosition({1, 0});
    EXPECT_TRUE(Shows({-1, 0}, "#0000ff"));
    EXPECT_TRUE(Shows({1, 0}, "#8080ff"));

    // Squares of 4 by 4 in a view of 10 by 5.6: the red one behind the ground is neither counted nor shaded.
    Rendering::Draw(true);
    const double square = 16 / (10 * 5.625), spot = 1 / (10 * 5.625);
    // Shading counts in whole views: 16 / 56.25 = 0.284 for the ground and 1 / 56.25 = 0.018 for
    // the small square. The hidden red square would add another 0.284, far beyond the tolerance.
    EXPECT_NEAR(Rendering::Counters().shading, square + spot, 0.01);

    // Once the ground lets the red show through, both are.
    ground->color.a = 0.5f;
    EXPECT_TRUE(Shows({-1, 0}, "#800080"));
    Rendering::Draw(true);
    EXPECT_NEAR(Rendering::Counters().shading, 2 * square + spot, 0.01);
}

TEST_F(Drawing, ALineOfALargeClearSpriteHidesNothingBehindIt) {
    // Too large to share a page, and clear throughout: it has no patches, and so none that is solid.
    AddContent("veil.svg", R"svg(<svg viewBox="0 0 4000 100" data-units="100">
  <g id="veil" data-box="0 0 4000 100"><rect width="4000" height="100" fill="#ffffff" fill-opacity="0"/></g>
</svg>)svg");
    Spawn(R"({"Camera": {}})");
    Show(R"("color": "#ff0000")")->transform->SetLocalScale({4, 4, 1});
    // The line lies in front of the red square. If it counted as solid, the square would be left
    // out beneath it and the background would show.
    Spawn(R"({"LineRenderer": {"sprite": "veil/veil", "points": [[-4, 0], [4, 0]], "width": 2, "sortingOrder": 1}})");
    EXPECT_TRUE(Shows({0, 0}, "#ff0000"));
}

TEST_F(Drawing, ATiledBackdropDrawsOnlyItsFilledPartsOnThePicture) {
    AddContent("band.svg", R"svg(<svg viewBox="0 0 4000 200" data-units="100">
  <g id="band" data-box="0 0 4000 200" data-pivot="0 200"><rect y="100" width="4000" height="100" fill="#00ff00"/></g>
</svg>)svg");
    Spawn(R"({"Camera": {"backgroundColor": "#400000"}})");
    // A tile is 40 units wide, so 4000 units take a hundred tiles, while the view spans only -5 to
    // 5. The green half of the band is at heights 0 to 1, and nothing lies left of the pivot at 0.
    Show(R"("drawMode": "Tiled", "size": [4000, 2])", "band/band");
    EXPECT_TRUE(Shows({0.5f, 0.5f}, "#00ff00"));
    EXPECT_TRUE(Shows({0.5f, 1.5f}, "#400000"));
    EXPECT_TRUE(Shows({-0.5f, 0.5f}, "#400000"));
    Rendering::Capture();
    // A hundred tiles, of which one is seen, and the clear half of it is left out.
    EXPECT_LT(Rendering::Counters().triangles, 60);

    // Its solid inside hides most of a square behind it, which is then not shaded.
    Rendering::Draw(true);
    // Measured before the red square exists, so that the difference below is what that square
    // alone adds.
    const double alone = Rendering::Counters().shading;
    Show(R"("color": "#ff0000", "sortingOrder": -1)")->transform->SetPosition({0.5f, 0.5f});
    EXPECT_TRUE(Shows({0.5f, 0.5f}, "#00ff00"));
    Rendering::Draw(true);
    const double square = 1 / (10 * 5.625);
    EXPECT_LT(Rendering::Counters().shading - alone, square / 2);
}

TEST_F(Drawing, RastersThatNothingDrewSinceTheLastReleaseGoAndWhatStaysStillShows) {
    // Twenty squares of about 500 pixels fill more than one page of the atlas.
    const float side = 500.0f / (static_cast<float>(Screen::Width()) / 10);
    std::string svg = fmt::format(R"(<svg viewBox="0 0 {} {}" data-units="100">)", 20 * side * 100, side * 100);
    for (int i = 0; i < 20; ++i) {
        // Each square has a colour of its own: #0080ff for the first, #0a8000 for the second,
        // #148000 for the third. Reading the wrong place of a page would thus show as a wrong
        // colour.
        svg += fmt::format(
            R"(<g id="s{}" data-box="{} 0 {} {}"><rect x="{}" width="{}" height="{}" fill="#{:02x}80{}"/></g>)", i,
            i * side * 100, side * 100, side * 100, i * side * 100, side * 100, side * 100, i * 10,
            i == 0 ? "ff" : "00");
    }
    AddContent("squares.svg", svg + "</svg>");
    Spawn(R"({"Camera": {}})");
    // The first one drawn goes on the first page; the others, behind it, fill the rest and begin a second.
    std::vector<Ref<SpriteRenderer>> squares{Show("", "squares/s0")};
    EXPECT_TRUE(Shows({0, 0}, "#0080ff"));
    for (int i = 1; i < 20; ++i)
        squares.push_back(Show(fmt::format(R"("sortingOrder": {})", -i), fmt::format("squares/s{}", i)));
    EXPECT_TRUE(Shows({0, 0}, "#0080ff"));
    // Read after the picture that holds all twenty, so that both pages are in the count.
    const size_t full = Rendering::Counters().textureBytes;

    for (int i = 1; i < 20; ++i) Destroy(squares[i]->sceneObject);
    // What was drawn since the last release stays: the way back through the last door costs nothing.
    Rendering::ReleaseUndrawn();
    EXPECT_TRUE(Shows({0, 0}, "#0080ff"));
    EXPECT_EQ(Rendering::Counters().textureBytes, full);
    // Then the nineteen go, and the square that is left moves off its page onto theirs; its page waits half a
    // second for new rasters to fill it, and goes.
    Rendering::ReleaseUndrawn();
    EXPECT_TRUE(Shows({0, 0}, "#0080ff"));
    // A point close to the corner shows that the whole raster was moved, and not just its middle.
    EXPECT_TRUE(Shows({side / 2 - 0.02f, side / 2 - 0.02f}, "#0080ff"));
    for (int picture = 0; picture < 30; ++picture) Rendering::Draw();
    EXPECT_TRUE(Shows({0, 0}, "#0080ff"));
    // One page is 2048 by 2048 texels of 4 bytes, about 16.8 million bytes, so at least one full
    // page must have gone.
    EXPECT_LE(Rendering::Counters().textureBytes, full - 2048 * 2048 * 4);
}

TEST_F(Drawing, ALargeRasterLetGoLendsItsTextureToTheNextOfItsSizeAndComesBackWhole) {
    // Two squares of 600 pixels, too large to share a page, one blue with a red corner and one green.
    const float side = 600.0f / (static_cast<float>(Screen::Width()) / 10);
    // The numbers are the sheet's width, one side, and half a side. The red quarter is at the top
    // left, so a point a quarter of a side left and up of the centre is red, and the opposite one
    // blue.
    AddContent("large.svg", fmt::format(R"(<svg viewBox="0 0 {0} {1}" data-units="100">
                   <g id="blue" data-box="0 0 {1} {1}"><rect width="{1}" height="{1}" fill="#0000ff"/>
                     <rect width="{2}" height="{2}" fill="#ff0000"/></g>
                   <g id="green" data-box="{1} 0 {1} {1}"><rect x="{1}" width="{1}" height="{1}" fill="#00ff00"/></g>
                 </svg>)",
                                        2 * side * 100, side * 100, side * 50));
    Spawn(R"({"Camera": {}})");
    const auto blue = Show("", "large/blue");
    EXPECT_TRUE(Shows({-side / 4, side / 4}, "#ff0000"));
    EXPECT_TRUE(Shows({side / 4, -side / 4}, "#0000ff"));
    const size_t withBlue = Rendering::Counters().textureBytes;

    // Two room changes without it, and the green one takes its texture.
    blue->sceneObject->SetActive(false);
    Rendering::ReleaseUndrawn();
    // A picture without the blue square has to come between the releases: the first still finds it
    // drawn since the one before, the second does not.
    EXPECT_TRUE(Shows({0, 0}, "#000000"));
    Rendering::ReleaseUndrawn();
    const auto green = Show("", "large/green");
    for (const Vector2 at : {Vector2{-side / 4, side / 4}, Vector2{side / 4, -side / 4}})
        EXPECT_TRUE(Shows(at, "#00ff00"));
    // An unchanged total means that the green square was given no texture of its own on top of the
    // old one.
    EXPECT_EQ(Rendering::Counters().textureBytes, withBlue);

    // The blue one back in its place is drawn anew, whole.
    green->sceneObject->SetActive(false);
    blue->sceneObject->SetActive(true);
    // Both colours are checked, since a raster left over from the green square or drawn only in
    // part would fail at one of them.
    EXPECT_TRUE(Shows({-side / 4, side / 4}, "#ff0000"));
    EXPECT_TRUE(Shows({side / 4, -side / 4}, "#0000ff"));
}

TEST_F(Drawing, ALargeRasterDrawnBesideAFadedRigGivesBackItsMemoryWhenItGoes) {
    // A square of 1200 pixels has a texture of its own; the faded rig is drawn offscreen before each picture.
    const float side = 1200.0f / (static_cast<float>(Screen::Width()) / 10);
    AddContent("large.svg", fmt::format(R"(<svg viewBox="0 0 {0} {0}" data-units="100">
                   <g id="blue" data-box="0 0 {0} {0}"><rect width="{0}" height="{0}" fill="#0000ff"/></g>
                 </svg>)",
                                        side * 100));
    Spawn(R"({"Camera": {}})");
    const auto rig = FadedRig({0, 2});
    EXPECT_TRUE(Shows({-0.25f, 2}, "#800000"));
    Rendering::ReleaseUndrawn();
    // Lets spare textures from setting up run out first, so that the count taken next is a steady
    // one to compare with.
    for (int picture = 0; picture < 40; ++picture) Rendering::Draw();
    const size_t before = HeapInUse();

    const auto blue = Show(R"("sortingOrder": -1)", "large/blue");
    for (int picture = 0; picture < 5; ++picture) EXPECT_TRUE(Shows({-0.25f, 2}, "#800080"));
    // At 4 bytes a texel, 1200 by 1200 takes 5.76 million bytes. The bound of 4 million proves
    // that the raster is in the count, and the 1 million at the end that it has left it.
    EXPECT_GT(HeapInUse(), before + 4'000'000);

    // Both go, then two room changes and the pictures that a spare texture waits for.
    rig->sceneObject->SetActive(false);
    blue->sceneObject->SetActive(false);
    EXPECT_TRUE(Shows({-0.25f, 2}, "#000000"));
    Rendering::ReleaseUndrawn();
    Rendering::ReleaseUndrawn();
    for (int picture = 0; picture < 40; ++picture) Rendering::Draw();
    EXPECT_LT(HeapInUse(), before + 1'000'000);
}

TEST_F(Drawing, ARenderersOwnMaterialChangesNoOther) {
    const auto hero = Show(R"("material": "materials/hero")", "sheet/flag");
    Show(R"("material": "materials/hero")", "sheet/flag")->transform->SetPosition({2, 0});
    // The skin colour becomes green and red is added to everything: the skin shows green and red,
    // #ffff00, and the blue cloth blue and red, #ff00ff. The second flag shares the material by
    // name and must keep its own colours.
    hero->OwnMaterial().SetColor("_Skin_Color_Primary", {0, 1, 0});
    hero->OwnMaterial().SetColor("_Add_Color", {1, 0, 0});
    EXPECT_TRUE(Shows({0.25f, 0.75f}, "#ffff00"));
    EXPECT_TRUE(Shows({0.75f, 0.75f}, "#ff00ff"));
    EXPECT_TRUE(Shows({2.25f, 0.75f}, "#f2c29b"));
}

TEST_F(Drawing, PiecesFadeAsOnePictureAndLeaveAnAfterImage) {
    const auto rig = FadedRig();
    EXPECT_TRUE(Shows({-0.25f, 0}, "#800000"));
    EXPECT_TRUE(Shows({0.25f, 0}, "#008000"));

    rig->flipX = true;
    // The copy must hold by itself, as the rig is destroyed before the picture. Flipped, the green
    // square covers -1 to 0, so -0.75 is green and lies outside the white square's own shape. It
    // is full green, so the rig's fade was not copied.
    Show("")->CopyDrawing(*rig);
    Destroy(rig->sceneObject);
    EXPECT_TRUE(Shows({-0.75f, 0}, "#00ff00"));
}

TEST_F(Drawing, FadedRigsThatFollowOneAnotherShareOnePassAndStillFadeEachAsOnePicture) {
    for (const float x : {0.0f, 0.25f, 3.0f}) FadedRig({x, 0});
    // The second over the first, each faded as a picture of its own.
    EXPECT_TRUE(Shows({-0.1f, 0}, "#bf0000"));
    EXPECT_TRUE(Shows({0.1f, 0}, "#804000"));
    EXPECT_TRUE(Shows({0.3f, 0}, "#00bf00"));
    EXPECT_TRUE(Shows({3.25f, 0}, "#008000"));
    // The count stays at two for three rigs, so it does not grow with each rig.
    EXPECT_EQ(Rendering::Counters().drawCalls, 2);
}

TEST_F(Drawing, MoreFadedRigsThanAScreenHoldsStillShareOnePassAndFadeEachAsOnePicture) {
    // Six at one place, each larger than a third of the screen: more than one screen's worth to draw first.
    const auto square = Catalogue::Load<Sprite>("art/shapes/square");
    for (int i = 0; i < 6; ++i) {
        const auto rig = SceneObject::Create("Rig")->AddComponent<TwoSquares>();
        rig->pose = {{square, {}, {1, 0, 0}}, {square, {.origin = {0.5f, 0}}, {0, 1, 0}}};
        rig->color.a = 0.25f;
        rig->transform->SetLocalScale({3, 3, 1});
    }
    // Six layers at a quarter each leave 0.75 to the power of 6, or 0.178, of the black behind:
    // 0.822 of 255 is 210, or d2.
    EXPECT_TRUE(Shows({-1, 0}, "#d20000"));
    // Red lies under the green here, and at 2 it does not. The same colour at both points shows
    // that no red comes through.
    EXPECT_TRUE(Shows({0.75f, 0}, "#00d200"));
    EXPECT_TRUE(Shows({2, 0}, "#00d200"));
    EXPECT_EQ(Rendering::Counters().drawCalls, 2);
}

TEST_F(Drawing, ALightRigIsDrawnOffscreenAtHalfItsSizeAndLaidOverTheScreenWhole) {
    // Two squares of 512 pixels side by side: a quarter of the screen that their offscreen picture costs.
    const auto rig = FadedRig();
    rig->transform->SetLocalScale({4, 4, 1});
    EXPECT_TRUE(Shows({-1, 0}, "#800000"));
    Rendering::Draw(true);
    const double faded = Rendering::Counters().shading;

    rig->SetMaterial(Catalogue::Load<Material>("materials/additive"));
    // On black, adding half of a colour looks the same as fading it, so the colours match those
    // above. The points 0.1 inside the edges, and those 0.1 outside further down, would show a
    // picture enlarged to the wrong place or size.
    for (const Vector2 at : {Vector2{-1.9f, 0}, {-1, 1.9f}, {-1, 0}}) EXPECT_TRUE(Shows(at, "#800000"));
    for (const Vector2 at : {Vector2{1.9f, 0}, {1, -1.9f}, {1, 0}}) EXPECT_TRUE(Shows(at, "#008000"));
    EXPECT_TRUE(Shows({-2.1f, 0}, "#000000"));
    EXPECT_TRUE(Shows({0, 2.1f}, "#000000"));
    Rendering::Draw(true);
    // The rig covers 6 by 4 units, 24 of the view's 56.25, or 0.43 of a screen. At half the width
    // and height that costs a quarter, which saves about 0.32 even before the overlap of the
    // squares is counted.
    EXPECT_LT(Rendering::Counters().shading, faded - 0.3);
}

TEST_F(Drawing, TheOffscreenPictureOfAFadedRigGoesWhenUnusedAndComesBackWhenItIsNeededAgain) {
    const auto rig = FadedRig();
    EXPECT_TRUE(Shows({-0.25f, 0}, "#800000"));
    const size_t withRig = Rendering::Counters().textureBytes;

    // A room without it, then two room changes: the picture that the fade was drawn in goes with the second.
    rig->sceneObject->SetActive(false);
    EXPECT_TRUE(Shows({-0.25f, 0}, "#000000"));
    // The rig was drawn since the release before, so this one keeps its picture; only the next
    // finds it unused.
    Rendering::ReleaseUndrawn();
    EXPECT_TRUE(Shows({-0.25f, 0}, "#000000"));
    Rendering::ReleaseUndrawn();
    EXPECT_TRUE(Shows({-0.25f, 0}, "#000000"));
    EXPECT_LT(Rendering::Counters().textureBytes, withRig);

    rig->sceneObject->SetActive(true);
    EXPECT_TRUE(Shows({-0.25f, 0}, "#800000"));
    EXPECT_TRUE(Shows({0.25f, 0}, "#008000"));
}

// Fails after it has begun a whole and added a sprite, so the list is left with a group that
// nobody has ended.
struct BrokenRig : SpriteRenderer {
    void Draw(DrawList& list) const override {
        list.BeginWhole();
        list.AddSprite(*sprite, Color{1, 0, 0});
        throw std::runtime_error("A broken rig");
    }
};

TEST_F(Drawing, ARendererThatFailsInsideAFadedPictureLeavesTheRestToShow) {
    const auto broken = SceneObject::Create("Rig")->AddComponent<BrokenRig>();
    broken->sprite = Catalogue::Load<Sprite>("art/shapes/square");
    Show(R"("sortingOrder": 1)")->transform->SetPosition({2, 0});
    EXPECT_TRUE(Shows({2, 0}, "#ffffff"));
    EXPECT_TRUE(Shows({0, 0}, "#ff0000"));
    // The failure is not swallowed: drawing goes on, and the error is kept among the uncaught
    // ones.
    EXPECT_FALSE(TakeUncaught().empty());
}

TEST_F(Drawing, FiveThousandMovingSpritesTakeOneDrawCall) {
    // Two sprites and two materials, copied in turn, so neighbours in the crowd always differ and
    // a single call has to cover both kinds.
    std::vector<Ref<SpriteRenderer>> crowd = {Show("", "art/shapes/disc"),
                                              Show(R"("material": "materials/additive")", "art/shapes/spark")};
    while (crowd.size() < 5000) crowd.push_back(Instantiate(crowd[crowd.size() % 2]));
    // Far outside the view, so it must not be counted: the counter is to say 5000 and not 5001.
    Show("")->transform->SetPosition({50, 0});
    for (int frame = 0; frame < 2; ++frame) {
        for (const auto& member : crowd) {
            member->transform->SetLocalScale({0.1f, 0.1f, 1});
            // Within 2 units of the centre the sprites stay inside the view, so none drops out of
            // the count.
            member->transform->SetPosition(Random::InsideUnitCircle() * 2);
        }
        Rendering::Capture();
        EXPECT_EQ(Rendering::Counters().renderers, 5000);
        EXPECT_EQ(Rendering::Counters().drawCalls, 1);
    }
}

TEST_F(Drawing, TerrainHasAFillAndAnEdgeOnItsFloorsInEitherWinding) {
    const auto terrain =
        Spawn(
            R"({"TerrainRenderer": {"style": {"type": "TerrainStyle", "fillColor": "#0000ff", "floorEdge": "art/shapes/square"}}})")
            ->GetComponent<TerrainRenderer>();
    // Two floors, at -1 up to x = 1 and at 1 beyond it, joined by a wall. The points checked are
    // just above the upper floor, where the edge shows, near the underside, which has fill and no
    // edge, and beside the wall, which has no edge either.
    std::vector<Vector2> step = {{-3, -2}, {3, -2}, {3, 1}, {1, 1}, {1, -1}, {-3, -1}};
    for (int winding = 0; winding < 2; ++winding) {
        terrain->SetOutline(step);
        EXPECT_TRUE(Shows({2, 1.2f}, "#ffffff"));
        EXPECT_TRUE(Shows({2, -1.9f}, "#0000ff"));
        EXPECT_TRUE(Shows({0.8f, 0.2f}, "#000000"));
        std::reverse(step.begin(), step.end());
    }
}

TEST_F(Drawing, LinesTrailsAndMeshesFollowTheirPoints) {
    // The line covers heights 1.8 to 2.2, so 2.15 is on it and 2.25 is not. Halfway along, the
    // gradient is half red and half blue.
    Spawn(R"({"LineRenderer": {"points": [[-4, 2], [4, 2]], "width": 0.4, "gradient": ["#ff0000", "#0000ff"]}})");
    EXPECT_TRUE(Shows({0, 2.15f}, "#800080"));
    EXPECT_TRUE(Shows({0, 2.25f}, "#000000"));

    const auto comet = Spawn(R"({"position": [-3, -2], "TrailRenderer": {"time": 0.2}})");
    // A frame at each place gives the trail a point there. The stretch between them is then
    // checked at -2, away from the comet itself.
    Frames();
    comet->transform->SetPosition({-1, -2});
    Frames();
    EXPECT_TRUE(Shows({-2, -2}, "#ffffff"));
    RunFor(0.3);
    EXPECT_TRUE(Shows({-2, -2}, "#000000"));

    const auto cloth = Spawn(R"({"MeshFilter": {}, "MeshRenderer": {"sprite": "sheet/flag"}})");
    cloth->GetComponent<MeshFilter>()->sharedMesh =
        std::make_shared<Mesh>(Mesh{"", {{0, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 1}, {0, 1}}, {0, 1, 2}});
    EXPECT_TRUE(Shows({0.25f, 0.75f}, "#f2c29b"));
    // Scale (1, -1) and offset (1, 1) turn the texture point (0.1, 0.25) into (1.1, 0.75). That
    // wraps round to the skin quarter, where the unflipped flag would be blue.
    cloth->GetComponent<MeshRenderer>()->SetPropertyBlock({.vectors = {{"_MainTex_ST", {1, -1, 1, 1}}}});
    EXPECT_TRUE(Shows({0.1f, 0.25f}, "#f2c29b"));
}

TEST_F(Drawing, TheOverlayIsClippedAndComesAfterGradingAndTheFullScreenPass) {
    Camera::Main()->backgroundColor = {1, 0, 0};
    PostProcessSettings grey;
    grey.saturation = 0;
    Rendering::SetPostProcess(&grey);
    Texture map(2, 2);
    // The area starts outside the texture, so only the texel at (0, 0) is filled. Over 100 pixels
    // it covers the first 50 each way, which puts 48 on it and 52 off it.
    map.Fill(-1, -1, 2, 2, {0, 1, 0});
    Rendering::OnOverlay().Subscribe(this, [&](DrawList& list) {
        list.state.clip = Rect{10, 0, 100, 100};
        list.AddQuad(&map, {0, 0, 100, 100});
    });
    const Bitmap picture = Rendering::Capture();
    EXPECT_TRUE(PixelIs(picture, {48, 48}, "#00ff00"));
    // Without saturation pure red becomes its brightness, 0.299 of 255, or 4c. The overlay keeps
    // its green, so it is drawn after the grading.
    EXPECT_TRUE(PixelIs(picture, {48, 52}, "#4c4c4c"));
    EXPECT_TRUE(PixelIs(picture, {8, 48}, "#4c4c4c"));

    map.Fill(0, 1, 1, 1, {0, 0, 1});
    map.Apply(1, 1);
    // A copy, so that the colour set next does not change the material that the catalogue shares.
    Material mist = *Catalogue::Load<Material>("materials/fog");
    mist.SetColor("_Fog_Color", {1, 1, 0});
    Rendering::SetFullScreenPass(&mist);
    // The overlay's blue stays free of fog, so the pass runs before the overlay. The fog itself
    // shows at the top of the picture and not near the bottom.
    EXPECT_TRUE(PixelIs(Rendering::Capture(), {48, 52}, "#0000ff"));
    EXPECT_TRUE(PixelIs(Rendering::Capture(), {200, 0}, "#ffff00"));
    EXPECT_TRUE(PixelIs(Rendering::Capture(), {200, 700}, "#4c4c4c"));

    // A pass that does not read the picture is laid over it, and only over its area.
    Rendering::SetFullScreenPass(&mist, {0, 0, 0.5f, 1});
    EXPECT_TRUE(PixelIs(Rendering::Capture(), {200, 0}, "#ffff00"));
    EXPECT_TRUE(PixelIs(Rendering::Capture(), {900, 0}, "#4c4c4c"));
    EXPECT_TRUE(PixelIs(Rendering::Capture(), {48, 52}, "#0000ff"));
}

TEST_F(Drawing, DrawCallsJoinOverWhatTheyDoNotOverlapAndKeepTheirOrderWhereTheyDo) {
    Texture red(1, 1), blue(1, 1);
    red.Fill(0, 0, 1, 1, {1, 0, 0});
    blue.Fill(0, 0, 1, 1, {0, 0, 1});
    std::vector<std::pair<const Texture*, Rect>> quads;
    // The callback reads the list by reference at each capture, so changing the quads changes the
    // next picture without subscribing again.
    Rendering::OnOverlay().Subscribe(this, [&](DrawList& list) {
        for (const auto& [texture, area] : quads) list.AddQuad(texture, area);
    });

    // The quads are 50 wide and 100 apart. As none touches another, the three red ones can be
    // drawn together and then the three blue ones, which makes two calls of six.
    for (int i = 0; i < 6; ++i) quads.push_back({i % 2 ? &blue : &red, {i * 100.0f, 0, 50, 50}});
    Bitmap picture = Rendering::Capture();
    EXPECT_EQ(Rendering::Counters().drawCalls, 2);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(PixelIs(picture, {i * 100.0f + 25, 25}, i % 2 ? "#0000ff" : "#ff0000"));

    // Red, blue over it, red over that: three calls, each on top of the one before.
    quads = {{&red, {0, 0, 100, 100}}, {&blue, {50, 0, 100, 100}}, {&red, {100, 0, 100, 100}}};
    picture = Rendering::Capture();
    EXPECT_EQ(Rendering::Counters().drawCalls, 3);
    EXPECT_TRUE(PixelIs(picture, {25, 50}, "#ff0000"));
    EXPECT_TRUE(PixelIs(picture, {75, 50}, "#0000ff"));
    EXPECT_TRUE(PixelIs(picture, {125, 50}, "#ff0000"));
}

TEST_F(Drawing, PicturesFollowTheResolutionAndComeBackFromPng) {
    Show("", "sheet/flag");
    Screen::SetResolution(320, 180, false);
    const std::string file = Application::DataFolder() + "/pictures/shot.png";
    Rendering::Capture().SavePng(file);
    options.contentFolders.push_back(Application::DataFolder() + "/pictures");
    Restart();
    Spawn(R"({"Camera": {}})");
    // A picture loads at 100 pixels to a unit, so 320 by 180 becomes 3.2 by 1.8.
    EXPECT_EQ(Show("", "shot")->sprite->Size(), (Vector2{3.2f, 1.8f}));
    // In the shot a unit was 32 pixels, so the flag is 0.32 units large there with its corner at
    // the centre. Its skin quarter spans 0 to 0.16 across and 0.16 to 0.32 up, and this point is
    // the middle of it.
    EXPECT_TRUE(Shows({0.08f, 0.24f}, "#f2c29b"));
}

TEST_F(Drawing, ObjectsHearWhenTheyEnterAndLeaveTheView) {
    const auto renderer = Show("");
    const auto listener = renderer->sceneObject->AddComponent<Listener>();
    // The view ends at 5 and the square is 0.5 to each side: at 5.4 its left edge is at 4.9 and
    // still seen, at 5.6 it is at 5.1 and gone. At 9 nothing changes, so nothing more is heard.
    for (const float x : {0.0f, 5.4f, 5.6f, 9.0f, 0.0f}) {
        renderer->transform->SetPosition({x, 0});
        Frames();
    }
    EXPECT_EQ(listener->heard, "shown hidden shown ");
}

TEST_F(Drawing, ParticlesPlayOutAndReportOnceTheirChildrenHaveToo) {
    const auto effect = Spawn(R"({
        "ParticleSystem": {"playOnAwake": false, "duration": 0.1, "bursts": [{"count": 7}], "lifetime": 0.3},
        "children": {"Smoke": {"position": [2, 0], "ParticleSystem": {"playOnAwake": false, "loop": true, "rate": 10, "speed": 0,
                                                  "size": 1, "sprite": "art/shapes/disc", "startColor": "#00ff00"}}}})");
    const auto listener = effect->AddComponent<Listener>();
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
    // Passing false plays this system alone and leaves its child still; the call without it below
    // starts both.
    systems[0]->Play(false);
    Frames();
    EXPECT_EQ(systems[0]->ParticleCount(), 7);
    EXPECT_FALSE(systems[1]->IsPlaying());

    systems[0]->Play();
    RunFor(2.55);
    EXPECT_NEAR(systems[1]->ParticleCount(), 10, 1);
    EXPECT_TRUE(Shows({2, 0}, "#00ff00"));
    systems[0]->Stop();
    RunFor(0.5);
    // The parent's own particles are long gone, but smoke from just before the stop is still in
    // the air, so the end is not reported yet.
    EXPECT_EQ(listener->heard, "");
    RunFor(2);
    EXPECT_EQ(listener->heard, "stopped ");
}

TEST_F(Drawing, ParticlesDieOnCollidersAndTellThemOnlyWhenAsked) {
    const auto floor =
        Spawn(R"({"layer": "Ground", "position": [0, -1], "BoxCollider": {}})")->AddComponent<Listener>();
    const auto drip =
        Spawn(R"({"ParticleSystem": {"direction": -90, "spread": 0, "lifetime": 9, "collidesWith": "Ground"}})")
            ->GetComponent<ParticleSystem>();
    // The quiet round comes first because the listener only ever adds to what it heard.
    for (const bool tells : {false, true}) {
        drip->sendCollisionMessages = tells;
        drip->Emit(3);
        RunFor(0.7);
        // The particles would live for 9 seconds, so after 0.7 only the floor can have ended them.
        // Three that fall together are heard as one message.
        EXPECT_EQ(drip->ParticleCount(), 0);
        EXPECT_EQ(floor->heard, tells ? "struck " : "");
    }
}

TEST_F(Drawing, AGroupWithoutABoxIsMeasured) {
    const Rect rect = Catalogue::Load<Sprite>("sheet/measured")->rect;
    // Doubled and moved, the path covers x 300 to 380 and y 20 to 60. From the pivot at (300, 50),
    // with y turned up, that is 0 to 0.8 and -0.1 to 0.3, and the measured box adds 0.02 on each
    // side.
    EXPECT_NEAR(Distance(rect.Min(), {-0.02f, -0.12f}), 0, 1e-4);
    EXPECT_NEAR(Distance(rect.Max(), {0.82f, 0.32f}), 0, 1e-4);
}

TEST_F(Drawing, ABadSvgNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<svg viewBox='0 0 1 1'>\n<g></svg>", "bad.svg: line 2: expected </g>"},
        {"<svg viewBox='0 0 1 1'>\n\n<text/></svg>", "bad.svg: line 3: <text> cannot be drawn"},
        {"<svg viewBox='0 0 1'/>", "bad.svg: line 1: expected 4 numbers in viewBox"},
        {"<svg viewBox='0 0 1", "bad.svg: line 1: expected ' before the end"},
    };
    for (const auto& [text, message] : cases) {
        try {
            AddContent("bad.svg", text);
            Catalogue::Load("bad");
            // Reached only when nothing was thrown, so a bad file that loads without complaint
            // fails the test too.
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Morvaine
