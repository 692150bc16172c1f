#include "engine/render/gpu/atlas.hpp"

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <tuple>

#include "engine/render/gpu/gpu_texture.hpp"

namespace Morvaine::inline Engine {
namespace {

// Pages are small, so that what a room that was left had on them costs little until they are packed again.
constexpr int PageSize = 1024, MostPages = 16, LargestPacked = 512, LargestSide = 4096;
constexpr int PatchSize = 16;
constexpr int WhiteSize = 4;
constexpr int PicturesKeptUnused = 600;
/// How long the textures of rasters that a room change let go wait for the new room's rasters of the same size.
constexpr int PicturesSpareKept = 30;

struct Key {
    uint64_t sprite = 0, colors = 0;
    int level = 0;  // each doubles the sharpness
    bool repeat = false;

    auto operator<=>(const Key&) const = default;
};
struct Entry {
    SpriteRaster raster;
    int64_t lastDrawn = 0;
    bool packed = false;
    /// Of a packed one: its pixels on the page, with the border that Pack adds.
    Vector2Int corner, size;
};
struct Shelf {
    int y = 0, height = 0, used = 0;
};
struct Cache {
    std::map<Key, Entry> entries;
    std::shared_ptr<GpuTexture> page;  // the one being filled
    std::vector<Shelf> shelves;
    int pageCount = 0;
    SpriteRaster white;
    float usualPixelsPerUnit = 0;
    int64_t picture = 0;
    /// The picture at the last ReleaseUndrawn.
    int64_t released = 0;
    /// The textures of the large rasters and the pages that the last ReleaseUndrawn let go, to be filled again by
    /// rasters and pages of the same size: the areas' backdrops share their sizes, and the driver may hold a deleted
    /// texture's memory long after it has gone.
    std::vector<std::pair<bool, std::shared_ptr<GpuTexture>>> spare;  // by whether it repeats
} cache;

Rect Share(int x, int y, int width, int height, int fullWidth, int fullHeight) {
    const auto across = static_cast<float>(fullWidth), up = static_cast<float>(fullHeight);
    return {x / across, y / up, width / across, height / up};
}

/// A spare texture of that size if there is one, else a new one.
std::shared_ptr<GpuTexture> TakeTexture(Vector2Int size, bool repeat) {
    const auto fits = [&](const auto& spare) { return spare.first == repeat && spare.second->size == size; };
    const auto spare = std::ranges::find_if(cache.spare, fits);
    if (spare == cache.spare.end()) return std::make_shared<GpuTexture>(size, Sampling{.repeat = repeat});
    std::shared_ptr<GpuTexture> texture = std::move(spare->second);
    cache.spare.erase(spare);
    return texture;
}

void StartPage() {
    cache.page = TakeTexture({PageSize, PageSize}, false);
    cache.shelves.clear();
    ++cache.pageCount;
    // Every page has its own white, so that plain shapes join the draw call of the sprites around them.
    cache.page->Write({0, 0}, Bitmap(WhiteSize, WhiteSize, {255, 255, 255, 255}), 0, WhiteSize);
    cache.shelves.push_back({0, WhiteSize, WhiteSize});
    cache.white = {cache.page, Share(1, 1, 2, 2, PageSize, PageSize)};
}

Vector2Int Reserve(int width, int height) {
    for (Shelf& shelf : cache.shelves) {
        if (height > shelf.height || height * 2 < shelf.height || shelf.used + width > PageSize) continue;
        return {std::exchange(shelf.used, shelf.used + width), shelf.y};
    }
    if (!cache.page || cache.shelves.back().y + cache.shelves.back().height + height > PageSize) StartPage();
    const int y = cache.shelves.back().y + cache.shelves.back().height;
    cache.shelves.push_back({y, height, width});
    return {0, y};
}

/// Where a packed raster shows, inside its border.
Rect InnerShare(Vector2Int corner, Vector2Int size) {
    return Share(corner.x + 1, corner.y + 1, size.x - 2, size.y - 2, PageSize, PageSize);
}

/// Repeats the outermost pixels once, so that filtering never reads a neighbour.
Entry Pack(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x)
            padded.At(x, y) = bitmap.At(Clamp(x - 1, 0, bitmap.width - 1), Clamp(y - 1, 0, bitmap.height - 1));
    }
    const Vector2Int corner = Reserve(padded.width, padded.height);
    cache.page->Write(corner, padded, 0, padded.height);
    const Vector2Int size{padded.width, padded.height};
    return {.raster = {cache.page, InnerShare(corner, size)}, .packed = true, .corner = corner, .size = size};
}

/// The pixels of the page being filled that its shelves have taken, whether or not a raster still lies there.
int64_t TakenOfCurrentPage() {
    int64_t taken = 0;
    for (const Shelf& shelf : cache.shelves) taken += int64_t{shelf.used} * shelf.height;
    return taken;
}

/// Moves the packed rasters of pages that are a quarter holes or more onto the page being filled, tallest first, so
/// that those pages go. The page being filled counts too, as a new one is started for them: a shelf never fills
/// again where a raster has left, and a journey would keep a page that is mostly holes.
void Compact() {
    std::map<const GpuTexture*, int64_t> used;  // pixels, by page
    for (const auto& [key, entry] : cache.entries) {
        if (entry.packed) used[entry.raster.texture.get()] += int64_t{entry.size.x} * entry.size.y;
    }
    used[cache.page.get()] += WhiteSize * WhiteSize;
    const auto holey = [&](const GpuTexture* page) {
        const int64_t taken = page == cache.page.get() ? TakenOfCurrentPage() : int64_t{PageSize} * PageSize;
        return used[page] * 4 <= taken * 3;
    };
    std::vector<std::tuple<int, size_t, Entry*>> moving;  // tallest first, then in the entries' order
    for (auto& [key, entry] : cache.entries) {
        if (entry.packed && holey(entry.raster.texture.get()))
            moving.emplace_back(-entry.size.y, moving.size(), &entry);
    }
    std::vector<std::shared_ptr<GpuTexture>> emptied;
    if (!moving.empty()) {
        if (cache.page && holey(cache.page.get())) {
            emptied.push_back(cache.page);
            StartPage();
        }
        std::ranges::sort(moving);
        for (const auto& [height, order, entry] : moving) {
            const std::shared_ptr<GpuTexture> page = entry->raster.texture;
            if (std::ranges::find(emptied, page) == emptied.end()) emptied.push_back(page);
            const Vector2Int corner = Reserve(entry->size.x, entry->size.y);
            cache.page->Copy(*page, entry->corner, entry->size, corner);
            entry->raster.texture = cache.page;
            entry->raster.uv = InnerShare(corner, entry->size);
            entry->corner = corner;
        }
    }
    // The pages left empty wait to be filled again.
    for (std::shared_ptr<GpuTexture>& page : emptied) {
        if (page.use_count() == 1) cache.spare.emplace_back(false, std::move(page));
    }
    // A page is freed with the last raster on it; only those still in use are counted.
    std::set<const GpuTexture*> pages{cache.page.get()};
    for (const auto& [key, entry] : cache.entries) {
        if (entry.packed) pages.insert(entry.raster.texture.get());
    }
    cache.pageCount = static_cast<int>(pages.size());
}

enum class Cell { Clear, Solid, SeeThrough };

/// Looks one pixel beyond the cell, as far as filtering reaches.
Cell Classify(const Bitmap& bitmap, int left, int bottom) {
    bool clear = true, solid = true;
    for (int y = std::max(bottom - 1, 0); y < std::min(bottom + PatchSize + 1, bitmap.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(left + PatchSize + 1, bitmap.width); ++x) {
            const uint8_t alpha = bitmap.At(x, y).a;
            clear = clear && alpha == 0;
            solid = solid && alpha == 255;
            if (!clear && !solid) return Cell::SeeThrough;
        }
    }
    return clear ? Cell::Clear : solid ? Cell::Solid : Cell::SeeThrough;
}

/// Backdrops are mostly air, which costs as much to draw as rock; and rock hides what lies behind it. The patches
/// run along each row, the solid ones first.
void FindPatches(const Bitmap& bitmap, SpriteRaster& raster) {
    std::vector<Rect> solid, seeThrough;
    for (int y = 0; y < bitmap.height; y += PatchSize) {
        for (int x = 0; x < bitmap.width;) {
            const int start = x;
            const Cell kind = Classify(bitmap, x, y);
            while (x < bitmap.width && Classify(bitmap, x, y) == kind) x += PatchSize;
            if (kind == Cell::Clear) continue;
            (kind == Cell::Solid ? solid : seeThrough)
                .push_back(Share(start, y, std::min(x, bitmap.width) - start, std::min(PatchSize, bitmap.height - y),
                                 bitmap.width, bitmap.height));
        }
    }
    raster.opaquePatches = solid.size();
    raster.patches = std::move(solid);
    raster.patches.insert(raster.patches.end(), seeThrough.begin(), seeThrough.end());
}

template <class Function>
void ForEachSwap(const Material* material, Function visit) {
    if (!material) return;
    for (const auto& [key, property] : material->recolor) {
        if (const Color* color = material->colors.Find(property)) visit(key, *color);
    }
}

Entry Make(const Sprite& sprite, const Key& key, const Material* material) {
    std::vector<ColorSwap> swaps;
    ForEachSwap(material, [&](const std::string& from, Color to) { swaps.push_back({from, to}); });
    const Vector2 size = sprite.Size() * std::ldexp(cache.usualPixelsPerUnit * sprite.detail, key.level);
    const Bitmap bitmap =
        sprite.Rasterise({Clamp(RoundToInt(size.x), 2, LargestSide), Clamp(RoundToInt(size.y), 2, LargestSide)}, swaps);
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
    if (!key.repeat && std::max(bitmap.width, bitmap.height) <= LargestPacked) {
        Entry entry = Pack(bitmap);
        entry.raster.opaquePatches = opaque ? 1 : 0;
        return entry;
    }

    SpriteRaster raster{TakeTexture({bitmap.width, bitmap.height}, key.repeat)};
    raster.texture->Write({0, 0}, bitmap, 0, bitmap.height);
    if (key.repeat) {
        raster.opaquePatches = opaque ? 1 : 0;
    } else {
        FindPatches(bitmap, raster);
    }
    return {raster};
}

}  // namespace

const SpriteRaster& Atlas::Find(const Sprite& sprite, float pixelsPerUnit, const Material* material, bool repeat) {
    Key key{.sprite = sprite.Id().Key(), .repeat = repeat};
    if (!sprite.hasFixedPixels) {
        // A raster is stretched by a fifth at most before the next level is made.
        key.level = Clamp(CeilToInt(std::log2(pixelsPerUnit / cache.usualPixelsPerUnit) - 0.25f), -4, 2);
        ForEachSwap(material, [&](const std::string& from, Color to) {
            key.colors = (key.colors ^ std::hash<std::string>()(from)) * 1099511628211u +
                         std::bit_cast<uint32_t>(Pixel::From(to));
        });
    }
    auto found = cache.entries.find(key);
    if (found == cache.entries.end()) found = cache.entries.emplace(key, Make(sprite, key, material)).first;
    found->second.lastDrawn = cache.picture;
    return found->second.raster;
}

const SpriteRaster& Atlas::White() {
    if (!cache.page) StartPage();
    return cache.white;
}

void Atlas::BeginPicture(float usualPixelsPerUnit) {
    if (usualPixelsPerUnit != cache.usualPixelsPerUnit || cache.pageCount > MostPages) Clear();
    cache.usualPixelsPerUnit = usualPixelsPerUnit;
    ++cache.picture;
    if (cache.picture - cache.released > PicturesSpareKept) cache.spare.clear();
    std::erase_if(cache.entries, [](const auto& entry) {
        return !entry.second.packed && cache.picture - entry.second.lastDrawn > PicturesKeptUnused;
    });
}

void Atlas::ReleaseUndrawn() {
    cache.spare.clear();
    for (auto entry = cache.entries.begin(); entry != cache.entries.end();) {
        if (entry->second.lastDrawn > cache.released) {
            ++entry;
            continue;
        }
        std::shared_ptr<GpuTexture>& texture = entry->second.raster.texture;
        if (!entry->second.packed && texture.use_count() == 1)
            cache.spare.emplace_back(entry->first.repeat, std::move(texture));
        entry = cache.entries.erase(entry);
    }
    cache.released = cache.picture;
    Compact();
}

void Atlas::Clear() { cache = {}; }

}  // namespace Morvaine::inline Engine
