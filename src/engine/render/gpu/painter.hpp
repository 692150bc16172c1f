#pragma once

#include <map>

#include "engine/render/draw_list.hpp"
#include "engine/render/gpu/gpu_texture.hpp"

namespace Morvaine::inline Engine {

/// Turns draw lists into OpenGL calls. It lives no longer than its device.
class Painter {
public:
    explicit Painter(Vector2Int size);
    Painter(const Painter&) = delete;
    ~Painter();

    /// True when the material needs nothing but the colour of its vertices.
    static bool IsPlain(const Material* material);

    /// Starts a picture. It goes straight to the window only when nothing will read it.
    void Begin(Color background, bool inWindow);
    /// With `hideBehindOpaque`, what the list's opaque batches hide is never shaded.
    void Paint(const DrawList& list, bool hideBehindOpaque = false);
    /// Replaces the picture with itself as seen through the material.
    void Filter(const Material& material, bool intoWindow);
    /// Lays the material over the part of the picture in `area`, from (0, 0) to (1, 1), which is also its `uv`.
    void Overlay(const Material& material, Rect area);
    void CopyToWindow(Rect area);
    Bitmap Read();
    /// Waits until the device has drawn everything asked of it.
    void Finish();
    /// Frees the offscreen pictures that nothing has drawn into or read since the last call: a room with a mist or a
    /// whole drawn apart needs them, and the rooms after it may not.
    void ReleaseUnusedSurfaces();

    const Vector2Int size;
    int drawCalls = 0, triangles = 0;
    /// When counting: the pixels that the picture's draw calls shaded, overlaps counted each time.
    bool countShading = false;
    double shadedPixels = 0;

private:
    /// Scratch holds the wholes that are drawn before the picture; Apart, one drawn where it stands on the screen.
    enum Surface { Front, Back, Scratch, Apart, WindowSurface };

    GpuTexture& TextureOf(Surface surface);
    void DrawInto(Surface surface);
    void UseMaterial(const Material* material, float depth = 0);
    unsigned ProgramOf(const Material* material);
    /// Draws `area` of the screen, from 0 to 1, with the same `uv`.
    void DrawScreenArea(const Material* material, Rect area);
    static constexpr size_t Unlayered = SIZE_MAX;
    /// `index` is the batch's place in the list, for its depth; Unlayered when it is drawn offscreen.
    void DrawTriangles(const DrawList& list, const DrawList::Batch& batch, size_t index = Unlayered);
    bool HasDepth(Surface surface);
    /// For counting shading: which opaque batch, if any, hides each cell of the screen.
    void MarkHidden(const DrawList& list, bool layered);
    /// The screen's size in those cells.
    Vector2Int Cells() const;
    /// The part of the screen that a clip leaves.
    Rect Visible(const std::optional<Rect>& clip) const;
    void CountShading(const DrawList& list, const DrawList::Batch& batch, size_t index);

    /// The size of the surface being drawn into: the screen's, or the scratch picture's.
    Vector2Int passSize;
    std::unique_ptr<GpuTexture> surfaces[4];
    unsigned surfacesUsed = 0;  // a bit for each surface
    std::optional<Color> unclearedPicture;
    Surface picture = Front;
    /// The surface that the last pass was drawn into.
    std::optional<Surface> drawingInto;
    bool drawnByProcessor = false;
    std::map<uint64_t, unsigned> programs;
    unsigned listArray = 0, coverArray = 0, buffers[3] = {};
    unsigned depthBuffer = 0, depthAttached = 0;
    std::optional<bool> windowDepth;
    std::vector<int> hiddenBy;
};

}  // namespace Morvaine::inline Engine
