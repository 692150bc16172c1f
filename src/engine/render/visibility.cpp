/*
 * Keeps one list of enabled renderers and works out from it what is in view. Update closes the
 * gaps that Remove leaves, then tells objects about changes; InDrawingOrder tests afresh against
 * the camera it is given.
 */
#include "engine/render/visibility.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace Morvaine::inline Engine {
namespace {

/// In the order of their enabling, with gaps until the next update.
std::vector<Renderer*> renderers;

bool Sees(const Camera& camera, const Rect& view, const Renderer& renderer) {
    if (renderer.forceRenderingOff || !camera.cullingMask.Contains(renderer.sceneObject->GetLayer())) return false;
    // Stays empty if WorldBounds gives no result, and empty bounds count as unseen.
    Rect bounds;
    Guarded(&renderer, [&] { bounds = renderer.WorldBounds(); });
    return bounds.Size() != Vector2{} && bounds.Overlaps(view);
}

void Tell(SceneObject& object, bool visible) {
    object.Send([visible](Component& component) { component.OnVisibilityChanged(visible); });
}

}  // namespace

RESET_ON_SHUTDOWN(renderers);

void Visibility::Add(Renderer& renderer) {
    renderer.slot = renderers.size();
    renderers.push_back(&renderer);
}

// Leaves a null in place of the renderer, since erasing it would shift the entries under a loop
// whose callback led here.
void Visibility::Remove(Renderer& renderer) {
    if (renderer.slot < renderers.size() && renderers[renderer.slot] == &renderer) renderers[renderer.slot] = nullptr;
    if (std::exchange(renderer.visible, false)) Tell(*renderer.sceneObject, false);
}

void Visibility::Update() {
    std::erase(renderers, nullptr);
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->slot = i;

    const Ref<Camera> camera = Camera::Main();
    const Rect view = camera ? camera->View() : Rect{};
    // Walks by index up to the count at the start: a callback may add renderers, which can move
    // the list's storage, and those wait for the next update.
    for (size_t i = 0, count = renderers.size(); i < count; ++i) {
        Renderer* renderer = renderers[i];
        if (!renderer) continue;
        const bool visible = renderer->drawnByCanvas || (camera && Sees(*camera, view, *renderer));
        if (std::exchange(renderer->visible, visible) != visible) Tell(*renderer->sceneObject, visible);
    }
}

// The list is shared by all calls, so the next call overwrites what an earlier one returned.
const std::vector<const Renderer*>& Visibility::InDrawingOrder(const Camera& camera) {
    static std::vector<const Renderer*> seen;
    seen.clear();
    const Rect view = camera.View();
    for (const Renderer* renderer : renderers) {
        if (renderer && !renderer->drawnByCanvas && Sees(camera, view, *renderer)) seen.push_back(renderer);
    }
    // Within a layer and order, the greater z comes first: 5 is drawn before 1. The slot settles
    // ties by order of enabling, which the sort alone would not keep.
    std::ranges::sort(seen, {}, [](const Renderer* renderer) {
        return std::tuple(renderer->sortingLayer.depth, renderer->sortingOrder, -renderer->transform->Position().z,
                          renderer->slot);
    });
    return seen;
}

}  // namespace Morvaine::inline Engine
