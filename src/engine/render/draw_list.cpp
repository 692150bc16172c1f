/*
 * Gathers sprites, quads and triangles as vertices in screen pixels, with indices and batches, and
 * merges batches to save draw calls. An Add method picks a raster or texture, has Use continue or
 * open a batch, and then pushes geometry that is counted on the last batch, so Use has to come
 * before a push. BeginWhole and EndWhole enclose drawing that is faded as one. JoinBatches has
 * PackWholes move such wholes into an offscreen picture, then regroups what is left and replaces
 * the index and batch lists.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>

#include "engine/host/screen.hpp"
#include "engine/render/gpu/atlas.hpp"
#include "engine/render/gpu/painter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace Morvaine::inline Engine {
namespace {

constexpr int MostTiles = 512;
/// How many screens high the picture that wholes are drawn into first may grow.
constexpr int MostScratchScreens = 3;

bool IsLight(const Material* material) { return material && material->blend == BlendMode::Additive; }

/// The part of `whole` that `share` marks from 0 to 1.
Rect Within(const Rect& whole, const Rect& share) {
    // A whole from 10 with width 20 and a share from 0.25 with width 0.5 give 15 and 10.
    return {whole.x + share.x * whole.width, whole.y + share.y * whole.height, share.width * whole.width,
            share.height * whole.height};
}

/// One axis of a sliced or tiled sprite.
struct Slicing {
    float length, spriteLength, lowBorder, highBorder;
    bool tiled;

    /// Visits each piece with its start and length, on the screen and as a share of the sprite.
    template <class Function>
    void ForEach(Function visit) const {
        // Borders longer than the area shrink in proportion: 6 and 2 over a length of 4 are
        // squeezed by 0.5 to 3 and 1, which leaves no middle. Their shares of the sprite stay
        // whole, so the picture in them is shrunk and not cut.
        const float borders = lowBorder + highBorder, squeeze = borders > length ? length / borders : 1;
        const float low = lowBorder * squeeze, high = highBorder * squeeze, middle = length - low - high;
        const float lowShare = lowBorder / spriteLength, highShare = highBorder / spriteLength;
        if (low > 0) visit(0.0f, low, 0.0f, lowShare);
        // A tile is as long as the sprite's own middle, or longer where more than MostTiles would
        // be needed. Without tiling, or when the borders leave the sprite no middle, a single
        // piece stretches over all of it.
        const float tile =
            tiled && spriteLength > borders ? std::max(spriteLength - borders, middle / MostTiles) : middle;
        // The last tile is cut off: tiles of 10 over a middle of 25 give 10, 10 and 5, the last
        // showing half of the middle's share. An empty middle ends the loop before anything is
        // divided by the tile.
        for (int i = 0; i < MostTiles && i * tile < middle; ++i) {
            const float piece = std::min(tile, middle - i * tile);
            visit(low + i * tile, piece, lowShare, (1 - lowShare - highShare) * piece / tile);
        }
        if (high > 0) visit(length - high, high, 1 - highShare, highShare);
    }
};

}  // namespace

void DrawList::AddSprite(const Sprite* sprite, Rect area, Color color) {
    const SpriteRaster& raster = RasterFor(sprite, area.Size());
    const Pixel shade = Shade(color);
    // The first opaquePatches of the patches are the solid ones. They go into a batch of their
    // own, marked opaque, ahead of the rest; when the shade cannot hide, all the patches take the
    // second path.
    const size_t solid = sprite && CanHide({&shade, 1}) ? raster.opaquePatches : 0;
    const auto patches = std::span(raster.patches);
    if (solid > 0) {
        Use(*raster.texture, true);
        for (const Rect& patch : patches.first(solid)) PushQuad(Within(area, patch), Within(raster.uv, patch), shade);
    }
    Use(*raster.texture);
    for (const Rect& patch : patches.subspan(solid)) PushQuad(Within(area, patch), Within(raster.uv, patch), shade);
}

void DrawList::AddSliced(const Sprite& sprite, Rect area, Color color, float scale) {
    AddBordered(sprite, area, color, scale, false);
}

void DrawList::AddTiled(const Sprite& sprite, Rect area, Color color, float scale) {
    AddBordered(sprite, area, color, scale, true);
}

void DrawList::AddBordered(const Sprite& sprite, Rect area, Color color, float scale, bool tiled) {
    // A scale of zero would make the sprite's length zero, by which the slicing divides.
    if (area.width <= 0 || area.height <= 0 || scale <= 0) return;
    const Vector2 size = sprite.Size() * scale;
    const SpriteRaster& raster = RasterFor(&sprite, size);
    const Pixel shade = Shade(color);
    // Borders and size are scaled alike, so their shares of the sprite do not depend on the scale.
    const Slicing across{area.width, size.x, sprite.border.left * scale, sprite.border.right * scale, tiled};
    const Slicing up{area.height, size.y, sprite.border.bottom * scale, sprite.border.top * scale, tiled};
    // The solid patches of every piece first: pieces never overlap, so their order is free.
    const size_t solid = CanHide({&shade, 1}) ? raster.opaquePatches : 0;
    const auto patches = std::span(raster.patches);
    for (const auto part : {patches.first(solid), patches.subspan(solid)}) {
        if (part.empty()) continue;
        // With no solid patches the second span starts at the same address as the first, so the
        // address alone would mark it opaque; hence the test of the count.
        Use(*raster.texture, part.data() == patches.data() && solid > 0);
        // Each piece up the area is crossed with each piece along it: a sliced sprite with four
        // borders and a middle gives three by three, nine pieces.
        up.ForEach([&](float y, float height, float v, float vLength) {
            across.ForEach([&](float x, float width, float u, float uLength) {
                PushPiece({area.x + x, area.y + y, width, height}, {u, v, uLength, vLength}, raster, part, shade);
            });
        });
    }
}

/// Only the patches of the sprite that the piece shows, and only on the picture: the clear parts of a tiled backdrop,
/// and its tiles beyond the edges, cost nothing.
void DrawList::PushPiece(Rect area, Rect share, const SpriteRaster& raster, std::span<const Rect> patches,
                         Pixel color) {
    const Rect picture{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (!Enclose(view * state.matrix, area).Overlaps(picture)) return;
    // A raster that is one patch all over needs no cutting.
    if (patches.size() == 1 && patches[0] == Rect{0, 0, 1, 1}) return PushQuad(area, Within(raster.uv, share), color);
    for (const Rect& patch : patches) {
        // Patch and share are both fractions of the sprite, so their overlap is what the piece
        // shows of the patch.
        const float left = std::max(patch.x, share.x), right = std::min(patch.Max().x, share.Max().x);
        const float bottom = std::max(patch.y, share.y), top = std::min(patch.Max().y, share.Max().y);
        if (left >= right || bottom >= top) continue;
        const Rect shown{left, bottom, right - left, top - bottom};
        // The overlap is turned from a fraction of the sprite into one of the piece. A piece that
        // shows 0.25 to 0.75 and a patch from 0.5 to 1 overlap from 0.5 to 0.75, which is the
        // right half of the piece: (0.5 - 0.25) / 0.5 = 0.5, with width 0.25 / 0.5 = 0.5.
        const Rect inPiece{(left - share.x) / share.width, (bottom - share.y) / share.height, shown.width / share.width,
                           shown.height / share.height};
        PushQuad(Within(area, inPiece), Within(raster.uv, shown), color);
    }
}

void DrawList::AddQuad(const Texture* texture, Rect area, Rect uv, Color color) {
    // Without a texture or a sprite, the atlas's white raster stands in, so the area is filled
    // with the plain colour.
    if (!texture) return AddSprite(nullptr, area, color);
    Use(texture->Uploaded());
    PushQuad(area, uv, Shade(color));
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> corners, std::span<const int> triangles) {
    if (!texture) return AddTriangles(nullptr, {}, corners, triangles);
    Use(texture->Uploaded());
    PushTriangles({0, 0, 1, 1}, corners, triangles);
}

void DrawList::AddTriangles(const Sprite* sprite, Vector2 size, std::span<const Vertex> corners,
                            std::span<const int> triangles, bool repeat) {
    const SpriteRaster& raster = RasterFor(sprite, size, repeat);
    // Triangles may show any part of the raster, so only a raster solid throughout hides what lies behind them; one
    // clear throughout has no patches at all, and hides nothing.
    bool opaque = sprite && !raster.patches.empty() && raster.opaquePatches == raster.patches.size();
    for (const Vertex& corner : corners) {
        const Pixel shade = Shade(corner.color);
        opaque = opaque && CanHide({&shade, 1});
    }
    Use(*raster.texture, opaque);
    // Without a sprite the area of texture coordinates shrinks to the centre of the white raster,
    // so each corner reads the same spot whatever its own coordinates say.
    PushTriangles(sprite ? raster.uv : Rect::FromCorners(raster.uv.Center(), raster.uv.Center()), corners, triangles);
}

void DrawList::BeginWhole() {
    // Just the outermost pair makes a whole. Inner pairs only count the depth, and the alpha given
    // to an inner EndWhole has no effect.
    if (wholeDepth++ > 0) return;
    wholeBatch = batches.size();
    wholeVertex = vertices.size();
    batches.push_back({.kind = Batch::Kind::BeginWhole});
}

void DrawList::EndWhole(float alpha) {
    if (--wholeDepth > 0) return;
    // Nothing was drawn, so the opening batch and whatever followed it are dropped.
    if (wholeVertex == vertices.size()) return batches.resize(wholeBatch);
    // The box around the vertices pushed since BeginWhole, which are already in screen pixels.
    // PackWholes moves this same run of vertices, so it has to hold the whole and nothing else.
    Rect covered = Enclose({&vertices.back().position, 1}, 1);
    for (size_t i = wholeVertex; i < vertices.size(); ++i)
        covered = Enclose(covered, Enclose({&vertices[i].position, 1}, 1));
    batches[wholeBatch].clip = covered;
    batches[wholeBatch].firstVertex = wholeVertex;
    batches[wholeBatch].vertexCount = vertices.size() - wholeVertex;
    Pixel shade = Pixel::From(Color::White * alpha);
    // The material in force at the end decides. Shade leaves the alpha alone inside a whole, so
    // light takes effect here, once: with no alpha, the whole is added to the picture and does not
    // cover it.
    const bool light = IsLight(state.material);
    if (light) shade.a = 0;
    batches.push_back({.kind = Batch::Kind::EndWhole, .clip = covered, .shade = shade, .soft = light});
}

float DrawList::PixelsPerUnit() const {
    const Affine toScreen = view * state.matrix;
    // The longer axis counts when the matrix stretches unevenly.
    return std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
}

Vector2 DrawList::MapTexture(Vector2 uv) const {
    const Vector4* map = state.material ? state.material->vectors.Find(std::string_view("_MainTex_ST")) : nullptr;
    // The map's x and y scale and its z and w shift: 0.5 under a scale of 2 and a shift of 0.25
    // becomes 1.25.
    return map ? uv * Vector2{map->x, map->y} + Vector2{map->z, map->w} : uv;
}

// Rewrites the batches so that movable wholes are drawn ahead into one scratch picture, and each
// is laid over the screen by one quad where its EndWhole stood. Wholes that hold a clip or find no
// room stay in place. If any were moved, the list starts with a single prelude pair around all
// their contents.
void DrawList::PackWholes() {
    const Vector2Int screen{Screen::Width(), Screen::Height()};
    const Vector2 full{static_cast<float>(screen.x), static_cast<float>(screen.y)};
    // The size is kept from one call to the next and starts again when the screen gets another
    // width or outgrows it.
    if (scratchSize.x != screen.x || scratchSize.y < screen.y) scratchSize = screen;
    // The offscreen picture that every whole that can move is drawn into first, row by row from the bottom left.
    const int tallest = screen.y * MostScratchScreens;
    int x = 0, y = 0, rowHeight = 0;
    std::optional<Rect> used;
    // Fills rows from left to right, each as high as its tallest whole, with a pixel left between
    // neighbours so that they do not bleed into each other. On a screen 100 wide, wholes 60 and 30
    // wide land at 0 and 61, and one 20 wide starts a new row because 92 + 20 is over 100.
    const auto place = [&](Vector2Int size) -> std::optional<Vector2Int> {
        if (size.x > screen.x) return std::nullopt;
        if (x + size.x > screen.x) {
            x = 0;
            y += std::exchange(rowHeight, 0);
        }
        if (y + size.y > tallest) return std::nullopt;
        const Vector2Int corner{x, y};
        x += size.x + 1;
        rowHeight = std::max(rowHeight, size.y + 1);
        return corner;
    };
    // The texture coordinates of a cover are in pixels of its pass until the scratch picture's size is known.
    const auto cover = [&](Batch& closing, Rect onScreen, Rect inPass, Pixel shade) {
        // The quad is added to the end of the shared lists, so its six indices are the last, and
        // the closing batch draws these alone.
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vector2 corner : {Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            vertices.push_back(
                {onScreen.Min() + onScreen.Size() * corner, inPass.Min() + inPass.Size() * corner, shade});
        }
        for (const uint32_t index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
        closing.firstIndex = indices.size() - 6;
        closing.indexCount = 6;
        closing.clip.reset();
    };

    joinedBatches.clear();
    preludeBatches.clear();
    preludeCovers.clear();
    for (size_t i = 0; i < batches.size(); ++i) {
        if (batches[i].kind != Batch::Kind::BeginWhole) {
            joinedBatches.push_back(batches[i]);
            continue;
        }
        // Wholes are never nested in the list, because inner pairs add no batches, so the first
        // EndWhole found is the one that matches.
        size_t end = i + 1;
        while (end < batches.size() && batches[end].kind != Batch::Kind::EndWhole) ++end;
        if (end == batches.size()) {
            // A renderer that failed before closing its whole: the rest is drawn as it is.
            joinedBatches.insert(joinedBatches.end(), batches.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                 batches.end());
            break;
        }
        const auto contents = std::span(batches).subspan(i + 1, end - i - 1);
        const Rect covered = *batches[end].clip;
        // Rounded outward to whole pixels: 10.3 to 20.6 becomes 10 to 21, a size of 11.
        const Vector2Int low{FloorToInt(covered.x), FloorToInt(covered.y)};
        const Vector2Int size = Vector2Int{CeilToInt(covered.Max().x), CeilToInt(covered.Max().y)} - low;
        // A clip inside a whole holds in screen pixels, so such a whole is drawn where it is.
        const bool movable = std::ranges::none_of(contents, [](const Batch& batch) { return batch.clip.has_value(); });
        Batch closing = batches[end];
        // Light is drawn at half its size and stretched back over the screen, a quarter of the pixels: a trail of
        // after-images is most of what a room shades.
        const int shrink = closing.soft ? 2 : 1;
        // Halving rounds up, so a light 11 pixels wide reserves 6.
        const Vector2Int sizeInPass{(size.x + shrink - 1) / shrink, (size.y + shrink - 1) / shrink};
        if (const std::optional<Vector2Int> corner = movable ? place(sizeInPass) : std::nullopt) {
            const Vector2 from{static_cast<float>(low.x), static_cast<float>(low.y)};
            const Vector2 to{static_cast<float>(corner->x), static_cast<float>(corner->y)};
            const Batch& opening = batches[i];
            // Moves the vertices in place, since the indices keep pointing at them: with low at
            // 10, a corner at 50 and a shrink of 2, a vertex at 14 goes to 50 + 4 / 2 = 52.
            for (size_t v = opening.firstVertex; v < opening.firstVertex + opening.vertexCount; ++v)
                vertices[v].position = to + (vertices[v].position - from) / static_cast<float>(shrink);
            const Rect onScreen{from.x, from.y, static_cast<float>(size.x), static_cast<float>(size.y)};
            // Uses the exact half, 5.5 of the 6 pixels reserved for a size of 11, so that
            // stretching it back lands each pixel where it was.
            const Rect inPass = Rect::FromCorners(to, to + onScreen.Size() / static_cast<float>(shrink));
            used = used ? Enclose(*used, inPass) : inPass;
            preludeBatches.insert(preludeBatches.end(), contents.begin(), contents.end());
            // Remembers where the cover's four vertices start, because their texture coordinates
            // can only be finished once the scratch height is known.
            preludeCovers.push_back(vertices.size());
            cover(closing, onScreen, inPass, closing.shade);
        } else {
            // Drawn in place, the whole keeps its screen positions in its own pass, so the same
            // rectangle, cut to the screen and divided by the screen's size, gives the texture
            // coordinates.
            const Rect onScreen =
                Rect::FromCorners({std::max(covered.x, 0.0f), std::max(covered.y, 0.0f)},
                                  {std::min(covered.Max().x, full.x), std::min(covered.Max().y, full.y)});
            joinedBatches.push_back(batches[i]);
            joinedBatches.back().clip = onScreen;
            joinedBatches.insert(joinedBatches.end(), contents.begin(), contents.end());
            const size_t first = vertices.size();
            cover(closing, onScreen, onScreen, closing.shade);
            for (size_t v = first; v < vertices.size(); ++v) vertices[v].uv = vertices[v].uv / full;
        }
        joinedBatches.push_back(closing);
        // The contents have been copied to one list or the other, so the scan goes on after the
        // closing batch.
        i = end;
    }
    if (preludeBatches.empty()) return std::swap(batches, joinedBatches);

    // It grows by half a screen at a time and shrinks only at a change of room, so that a trail that comes and goes
    // makes it once.
    if (const int needed = CeilToInt(used->Max().y); needed > scratchSize.y) {
        // On a screen 1080 high the step is 540, and a need of 1200 gives 1739 / 540 = 3 steps,
        // 1620. The step is at least 1 so that nothing is divided by zero.
        const int step = std::max(screen.y / 2, 1);
        scratchSize.y = std::min((needed + step - 1) / step * step, tallest);
    }
    const Vector2 scratch{static_cast<float>(scratchSize.x), static_cast<float>(scratchSize.y)};
    // The height is settled now, so the covers' pixels can become fractions of the scratch
    // picture. Dividing any sooner would use a height that may still grow.
    for (const size_t first : preludeCovers) {
        for (size_t v = first; v < first + 4; ++v) vertices[v].uv = vertices[v].uv / scratch;
    }

    // The moved wholes come first, before anything is drawn on the picture; their ends only lay them over it.
    batches.clear();
    batches.push_back({.kind = Batch::Kind::BeginWhole, .clip = used, .prelude = true});
    batches.insert(batches.end(), preludeBatches.begin(), preludeBatches.end());
    // Without indices it draws nothing and merely closes the prelude's pass.
    batches.push_back({.kind = Batch::Kind::EndWhole, .firstIndex = indices.size()});
    batches.insert(batches.end(), joinedBatches.begin(), joinedBatches.end());
}

// Puts each batch into a group, joining it to an earlier one when nothing in between overlaps it,
// and then lays out the indices group by group. Batches that overlap and do not join keep their
// order, so the picture stays the same with fewer draw calls.
void DrawList::JoinBatches() {
    PackWholes();
    // Looking further back costs more than the draw calls it could save.
    constexpr size_t Lookback = 24;
    const auto boundsOf = [this](const Batch& batch) {
        // An opening batch has no triangles to measure and goes by its clip. The others are
        // measured by the vertices they really use.
        if (batch.kind == Batch::Kind::BeginWhole || batch.indexCount == 0) return batch.clip.value_or(Rect{});
        Vector2 low{Infinity, Infinity}, high{-Infinity, -Infinity};
        for (size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            const Vector2 point = vertices[indices[i]].position;
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        return Rect::FromCorners(low, high);
    };
    const auto joins = [](const Batch& a, const Batch& b) {
        return a.texture == b.texture && a.material == b.material && a.clip == b.clip && a.opaque == b.opaque;
    };

    groups.clear();
    groupOf.assign(batches.size(), 0);
    // The group of the BeginWhole that is still open, and empty between wholes.
    std::optional<size_t> opening;
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        if (batch.kind == Batch::Kind::Triangles && batch.indexCount == 0) {
            // Marks a batch without triangles, such as one that Use opened and nothing filled, so
            // that the copying below passes over it.
            groupOf[i] = SIZE_MAX;
            continue;
        }
        const Rect bounds = boundsOf(batch);
        std::optional<size_t> target;
        // The ends of wholes drawn ahead only lay the scratch picture over this one: they join one another.
        const bool laysOver = batch.kind == Batch::Kind::EndWhole && !opening;
        if (batch.kind == Batch::Kind::Triangles || laysOver) {
            // Walk back over what does not overlap; a whole drawn where it stands is passed as one, never entered.
            for (size_t g = groups.size(), looked = 0; g-- > 0 && looked++ < Lookback;) {
                const Batch& other = batches[groups[g].batch];
                const bool otherLaysOver = other.kind == Batch::Kind::EndWhole && !groups[g].opening;
                // Tested before the overlap: a batch may join one that it overlaps, because its
                // indices are copied after those already there.
                if (laysOver ? otherLaysOver : other.kind == Batch::Kind::Triangles && joins(other, batch)) {
                    target = g;
                    break;
                }
                // Going back past something that overlaps would change which of the two lies on
                // top, and passing a BeginWhole would take the batch out of its whole.
                if (other.kind == Batch::Kind::BeginWhole || groups[g].bounds.Overlaps(bounds)) break;
                // Hops to the group that opened this whole, and the loop's own decrement then
                // moves to the one before it.
                if (other.kind == Batch::Kind::EndWhole && groups[g].opening) g = *groups[g].opening;
            }
        }
        if (!target) {
            target = groups.size();
            const bool closes = batch.kind == Batch::Kind::EndWhole;
            groups.push_back({.batch = i, .bounds = bounds, .opening = closes ? opening : std::nullopt});
            if (closes) opening.reset();
        } else {
            Group& group = groups[*target];
            // The box may take in gaps between its members, which at worst ends a later walk too
            // early.
            group.bounds = Enclose(group.bounds, bounds);
        }
        // Set only after the group exists: its index is what the closing batch stores, and what
        // later walks hop to.
        if (batch.kind == Batch::Kind::BeginWhole) opening = groups.size() - 1;
        groupOf[i] = *target;
        groups[*target].indexCount += batch.indexCount;
    }

    joinedBatches.clear();
    size_t next = 0;
    for (Group& group : groups) {
        Batch joined = batches[group.batch];
        // Each group starts where the previous one ends: counts of 6, 12 and 6 give starts of 0, 6
        // and 18. The count goes back to zero because the copying below uses it as its fill mark.
        joined.firstIndex = next;
        joined.indexCount = 0;
        next += group.indexCount;
        joinedBatches.push_back(joined);
    }
    joinedIndices.resize(indices.size());
    for (size_t i = 0; i < batches.size(); ++i) {
        if (groupOf[i] == SIZE_MAX) continue;
        Batch& joined = joinedBatches[groupOf[i]];
        // Batches are copied in their old order, so the drawing order inside a group is kept.
        // Vertices stay where they are, since each index counts from the start of the whole list.
        std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(batches[i].firstIndex), batches[i].indexCount,
                    joinedIndices.begin() + static_cast<std::ptrdiff_t>(joined.firstIndex + joined.indexCount));
        joined.indexCount += batches[i].indexCount;
    }
    joinedIndices.resize(next);
    std::swap(indices, joinedIndices);
    std::swap(batches, joinedBatches);
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    wholeDepth = 0;
}

void DrawList::SetView(const Affine& newView) {
    view = newView;
    state = {};
    if (wholeDepth > 0) {
        // Left open by a renderer that failed: what it drew is shown unfaded.
        batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(wholeBatch));
        wholeDepth = 0;
    }
}

const SpriteRaster& DrawList::RasterFor(const Sprite* sprite, Vector2 size, bool repeat) const {
    if (!sprite) return Atlas::White();
    const Affine toScreen = view * state.matrix;
    // The resolution to look for, in pixels per unit of the sprite's own size: a sprite 2 wide,
    // drawn 4 wide at 50 pixels a unit, is stretched by 2 and needs 100. The larger of the two
    // axes decides.
    const Vector2 stretch = size / sprite->Size();
    const float sharpness = std::max((toScreen.xAxis * stretch.x).Length(), (toScreen.yAxis * stretch.y).Length());
    return Atlas::Find(*sprite, sharpness, state.material, repeat);
}

bool DrawList::CanHide(std::span<const Pixel> shades) const {
    // Within a whole nothing is final until the whole is faded.
    if (wholeDepth > 0 || !Painter::IsPlain(state.material)) return false;
    // The shades have been through Shade, which takes the alpha from additive colour, so light
    // never counts as hiding what lies behind it.
    return std::ranges::all_of(shades, [](Pixel shade) { return shade.a == 255; });
}

void DrawList::Use(const GpuTexture& texture, bool opaque) {
    Batch batch{.texture = &texture,
                .material = Painter::IsPlain(state.material) ? nullptr : state.material,
                .firstIndex = indices.size(),
                .opaque = opaque};
    // The clip goes through the view alone and not through the state's matrix, so it is given in
    // the view's coordinates.
    if (state.clip) batch.clip = Enclose(view, *state.clip);
    const Batch* last = batches.empty() ? nullptr : &batches.back();
    if (!last || last->texture != batch.texture || last->material != batch.material || last->clip != batch.clip ||
        last->opaque != batch.opaque)
        batches.push_back(batch);
}

/// Light is colour without alpha, so it shares a draw call with what is blended normally.
Pixel DrawList::Shade(Color color) const {
    color = color * state.tint * (state.material ? state.material->tint : Color::White);
    Pixel shade = Pixel::From(color).Premultiplied();
    // The colour was multiplied by its alpha first, so light at half alpha is still half as bright
    // after the alpha is gone. Inside a whole this waits for EndWhole.
    if (state.additive || (wholeDepth == 0 && IsLight(state.material))) shade.a = 0;
    return shade;
}

void DrawList::PushQuad(Rect area, Rect uv, Pixel color) {
    const Affine toScreen = view * state.matrix;
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vector2 corner : {Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        vertices.push_back({toScreen.Point(area.Min() + area.Size() * corner), uv.Min() + uv.Size() * corner, color});
    }
    for (const uint32_t index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
    // Counted on the batch that Use left last in the list.
    batches.back().indexCount += 6;
}

void DrawList::PushTriangles(Rect uvArea, std::span<const Vertex> corners, std::span<const int> triangles) {
    // A negative index becomes a huge size_t and fails the same test. Checking before the first
    // push keeps vertices and indices as they were when this throws.
    if (std::ranges::any_of(triangles, [&](int index) { return static_cast<size_t>(index) >= corners.size(); })) {
        throw std::out_of_range("A triangle names a vertex that does not exist");
    }
    const Affine toScreen = view * state.matrix;
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vertex& corner : corners) {
        vertices.push_back(
            {toScreen.Point(corner.position), uvArea.Min() + uvArea.Size() * corner.uv, Shade(corner.color)});
    }
    // Leftover indices that make no full triangle are dropped: of 8, the first 6 are used.
    triangles = triangles.first(triangles.size() / 3 * 3);
    for (const int index : triangles) indices.push_back(first + index);
    batches.back().indexCount += triangles.size();
}

}  // namespace Morvaine::inline Engine
