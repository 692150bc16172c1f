#pragma once

#include "engine/base/event.hpp"
#include "engine/render/material.hpp"

namespace Morvaine::inline Engine {

class DrawList;

/// How the camera's picture is graded. What is left at its default costs nothing.
struct PostProcessSettings : Record {
    /// Multiplies the picture.
    Color tint = Color::White;
    float saturation = 1, contrast = 1, brightness = 0;
    /// Covers the corners as far as its alpha says.
    Color vignette = Color::Clear;
    /// Where the vignette begins, from the centre (0) to a corner (1).
    float vignetteStart = 0.5f;

    FIELDS(PostProcessSettings, Record, tint, saturation, contrast, brightness, vignette, vignetteStart)
};

/// The record "engine/rendering".
struct RenderSettings : Record {
    /// From back to front; one of them is "Default".
    std::vector<std::string> sortingLayers;
    Ref<PostProcessSettings> postProcess;
    /// Applies the post-processing settings.
    Ref<Shader> gradingShader;
    /// The usual width of the view in world units: a sprite of scale 1 then has one texel to a pixel.
    float viewWidth = 10;

    static const RenderSettings& Get();
    void OnValidate() override;

    FIELDS(RenderSettings, Record, sortingLayers, postProcess, gradingShader, viewWidth)
};

/// What the last picture cost.
struct RenderCounters {
    int drawCalls = 0, triangles = 0, renderers = 0;
    size_t textureBytes = 0;
    /// How many times each pixel was shaded on average; counted only when Draw is asked to.
    double shading = 0;
    /// Real seconds spent making it, without the wait for the display.
    double seconds = 0;
};

/// A picture is the world, then post-processing, then the full-screen pass, then the overlay.
namespace Rendering {

/// At first those of the render settings. Null for none.
Ref<PostProcessSettings> PostProcess();
void SetPostProcess(Ref<PostProcessSettings> settings);
/// The graded picture is drawn through this material, as its `_MainTex`. Null for none. A shader that does not read
/// the picture is laid over it instead, only within `area` (from (0, 0) at the bottom left to (1, 1)).
void SetFullScreenPass(Ref<Material> material, Rect area = {0, 0, 1, 1});
/// Raised for each picture, to draw over it in screen pixels with y up. Subscriptions outlast the application.
Event<DrawList&>& OnOverlay();

/// Draws the scene as it stands and reads it back. Throws GraphicsError without a usable graphics device.
Bitmap Capture();
/// Draws the scene as Capture does, and waits for the device, without reading the picture back: for measuring.
/// Counting the shading takes a time of its own.
void Draw(bool countShading = false);
const RenderCounters& Counters();

/// The frame's drawing step: tells renderers whether they are seen and, in a window, shows the picture.
void Present();

/// Frees the pictures of sprites that nothing has drawn since the last call: those of a place that was left, when
/// the one before it has gone too, and the offscreen pictures that no picture has used since. Call it where the player
/// does not look, such as behind a fade.
void ReleaseUndrawn();

}  // namespace Rendering

}  // namespace Morvaine::inline Engine
