/*
 * Paints one picture out of the world's renderers, the grading, an optional full-screen pass and
 * an overlay, in that order, and shows it, times it or returns it as a bitmap. The steps work on
 * one shared state, whose single draw list is filled with the world, painted, then cleared and
 * filled with the overlay. Settings are loaded on first use, and the painter is built anew when
 * the screen size changes.
 */
#include "engine/render/rendering.hpp"

#include <algorithm>
#include <chrono>

#include "engine/content/catalogue.hpp"
#include "engine/engine.hpp"
#include "engine/host/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gpu/atlas.hpp"
#include "engine/render/gpu/painter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/visibility.hpp"

namespace Morvaine::inline Engine {
namespace {

struct State {
    Ref<RenderSettings> settings;
    /// Unset until the first change.
    std::optional<Ref<PostProcessSettings>> postProcess;
    Ref<Material> fullScreenPass;
    Rect fullScreenArea;
    std::unique_ptr<Material> grading;
    std::unique_ptr<Painter> painter;
    DrawList list;
    RenderCounters counters;
} state;

/// Null when the settings would leave the picture as it is.
const Material* GradingMaterial() {
    const PostProcessSettings* settings = Rendering::PostProcess();
    if (!settings) return nullptr;
    const bool keepsColors = settings->tint == Color::White && settings->saturation == 1 && settings->contrast == 1 &&
                             settings->brightness == 0;
    if (keepsColors && settings->vignette.a == 0) return nullptr;

    if (!state.grading) state.grading = std::make_unique<Material>();
    state.grading->shader = RenderSettings::Get().gradingShader;
    state.grading->SetColor("_Tint", settings->tint);
    state.grading->SetColor("_Vignette", settings->vignette);
    // The grading shader has to unpack these in the same order, x to w.
    state.grading->SetVector("_Grade",
                             {settings->saturation, settings->contrast, settings->brightness, settings->vignetteStart});
    return state.grading.get();
}

void ListWorld(const Camera* camera) {
    state.list.Clear();
    state.counters.renderers = 0;
    if (!camera) return;
    const Affine view = camera->WorldToScreen();
    for (const Renderer* renderer : Visibility::InDrawingOrder(*camera)) {
        state.list.SetView(view);
        Guarded(renderer, [&] { renderer->Submit(state.list); });
        ++state.counters.renderers;
    }
}

void ListOverlay() {
    state.list.Clear();
    state.list.SetView({});
    Guarded(nullptr, [] { Rendering::OnOverlay().Invoke(state.list); });
}

Painter& PaintPicture(bool intoWindow, bool countShading = false) {
    const auto start = std::chrono::steady_clock::now();
    Window::UseDevice();
    if (!state.painter || state.painter->size != Screen::Size())
        state.painter = std::make_unique<Painter>(Screen::Size());
    Painter& painter = *state.painter;
    painter.countShading = countShading;
    // Pixels per world unit: 1920 across a viewWidth of 16 gives 120. OnValidate rejects a divisor
    // of 0 or less.
    Atlas::BeginPicture(static_cast<float>(Screen::Width()) / RenderSettings::Get().viewWidth);

    const Camera* camera = Camera::Main();
    const Material* grading = GradingMaterial();
    const Material* lastPass = state.fullScreenPass;
    // A pass that reads the picture replaces it; one that does not is laid over it. A material
    // without a shader counts as reading.
    const bool lastFilters = lastPass && (!lastPass->shader || lastPass->shader->readsPicture);
    ListWorld(camera);
    // When painting into the window, just one step gets there first, the last that writes the
    // whole picture: the last pass if it filters, else the grading, else the world itself.
    painter.Begin(camera ? camera->backgroundColor : Color::Black, intoWindow && !grading && !lastFilters);
    state.list.JoinBatches();
    painter.Paint(state.list, true);
    if (grading) painter.Filter(*grading, intoWindow && !lastFilters);
    if (lastFilters) painter.Filter(*lastPass, intoWindow);
    if (lastPass && !lastFilters) painter.Overlay(*lastPass, state.fullScreenArea);
    // Empties the list that held the world, which must have been painted by now. The overlay is in
    // screen coordinates and stays ungraded.
    ListOverlay();
    state.list.JoinBatches();
    painter.Paint(state.list);

    state.counters.drawCalls = painter.drawCalls;
    state.counters.triangles = painter.triangles;
    state.counters.textureBytes = GpuTexture::BytesInUse();
    // Shaded pixels over the picture's own pixels: 2 means that each was shaded twice on average.
    state.counters.shading = painter.shadedPixels / (static_cast<double>(painter.size.x) * painter.size.y);
    state.counters.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return painter;
}

}  // namespace

REGISTER(PostProcessSettings);
REGISTER(RenderSettings);
AT_STARTUP(Statics::OnShutdown([] {
    state = {};
    Atlas::Clear();
}));

const RenderSettings& RenderSettings::Get() {
    if (!state.settings) state.settings = Catalogue::Load<RenderSettings>("engine/rendering");
    return *state.settings;
}

void RenderSettings::OnValidate() {
    // Depths are counted from Default. Without it IndexOfLayer would give -1 and shift them by
    // one.
    if (std::ranges::count(sortingLayers, "Default") != 1)
        throw ContentError("expected one sorting layer named \"Default\"");
    if (viewWidth <= 0) throw ContentError("expected a viewWidth above 0");
}

Ref<PostProcessSettings> Rendering::PostProcess() {
    // A null that has been set still counts as set: it turns post-processing off instead of
    // falling back to the settings.
    return state.postProcess.value_or(RenderSettings::Get().postProcess);
}

void Rendering::SetPostProcess(Ref<PostProcessSettings> settings) { state.postProcess = settings; }

void Rendering::SetFullScreenPass(Ref<Material> material, Rect area) {
    state.fullScreenPass = material;
    state.fullScreenArea = area;
}

Event<DrawList&>& Rendering::OnOverlay() {
    static Event<DrawList&> event;
    return event;
}

Bitmap Rendering::Capture() { return PaintPicture(false).Read(); }

void Rendering::Draw(bool countShading) {
    const auto start = std::chrono::steady_clock::now();
    PaintPicture(false, countShading).Finish();
    // Replaces the time taken in PaintPicture with one that also includes Finish.
    state.counters.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const RenderCounters& Rendering::Counters() { return state.counters; }

void Rendering::ReleaseUndrawn() {
    Atlas::ReleaseUndrawn();
    if (state.painter) state.painter->ReleaseUnusedSurfaces();
    // What a trail of the place that was left needed goes with it.
    state.list.scratchSize = {};
}

void Rendering::Present() {
    // Comes before the test below, so visibility is updated even while the window is hidden.
    Visibility::Update();
    if (!Window::IsShown()) return;
    // Painting straight into the window spares a copy, but is chosen only when both sizes agree.
    const bool fillsWindow = Screen::Size() == Window::DrawableSize();
    Painter& painter = PaintPicture(fillsWindow);
    if (!fillsWindow) painter.CopyToWindow(Window::PictureArea());
    Window::Swap();
}

}  // namespace Morvaine::inline Engine
