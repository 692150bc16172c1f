/*
 * Draws the screen canvases and answers questions about what they show and what the pointer meets.
 * Nearly all of it rests on Walk, which goes down a tree parents first and hands each object the
 * fade, pointer blocking and clip it inherits. Canvases are walked in sorting order, so later
 * visits lie in front, and searches for the frontmost object simply keep the last match. Screen
 * canvases draw when the overlay is raised, while a WorldCanvas draws its own tree as a renderer.
 */
#include "engine/canvas/canvas.hpp"

#include <algorithm>

#include "engine/base/live_list.hpp"
#include "engine/base/log.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/text.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/rendering.hpp"

namespace Morvaine::inline Engine {
namespace {

std::vector<Canvas*> screenCanvases;  // from back to front once sorted
LiveList<WorldCanvas> worldCanvases;

/// What the groups and masks from the root down make of an object.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;

    bool IsFadedOut() const { return alpha < 1.0f / 255; }
};

// The inherited state is passed by value, so what a branch adds never reaches its siblings. A
// group counts for its own object and is applied before the visit; a mask clips only what is below
// it and is applied after. Alphas multiply: 0.5 inside 0.5 gives 0.25. Inactive children are
// skipped with all that is below them, and so are nested canvas roots.
template <class Visit>
void Walk(SceneObject& object, Inherited inherited, Visit& visit) {
    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        inherited.alpha *= Clamp01(group->alpha);
        inherited.blocksRaycasts &= group->blocksRaycasts;
    }
    visit(object, inherited);
    if (const auto* mask = FindEnabled<Mask>(object)) {
        const Rect area = mask->Rectangle().WorldRect();
        inherited.clip = inherited.clip ? Intersection(*inherited.clip, area) : area;
    }
    for (const Transform* child : object.transform->Children()) {
        SceneObject& below = *child->sceneObject;
        if (below.IsActiveSelf() && !IsCanvasRoot(below)) Walk(below, inherited, visit);
    }
}

const std::vector<Canvas*>& SortedCanvases() {
    // By insertion: it is stable, allocates nothing, and the list is nearly always in order already.
    for (auto next = screenCanvases.begin(); next != screenCanvases.end(); ++next) {
        // The upper bound puts a canvas behind those of equal order in the list, so equals keep
        // the order in which they were enabled. Orders 0, 5, 0 become 0, 0, 5 with the last one
        // second.
        const auto place =
            std::ranges::upper_bound(screenCanvases.begin(), next, (*next)->sortingOrder, {}, &Canvas::sortingOrder);
        std::rotate(place, next, next + 1);
    }
    return screenCanvases;
}

template <class Visit>
void WalkScreen(Visit visit) {
    for (const Canvas* canvas : SortedCanvases()) Walk(*canvas->sceneObject, {}, visit);
}

/// Keeps a hairline at least one pixel thick.
Rect SnapToPixels(const Affine& matrix, const Rect& area) {
    // A turned or skewed graphic has no edges along the pixel grid, and an empty one must not grow
    // to a pixel, so both stay as they are.
    if (matrix.xAxis.y != 0 || matrix.yAxis.x != 0 || area.width <= 0 || area.height <= 0) return area;
    const Rect exact = Enclose(matrix, area);
    const Vector2 min{std::round(exact.x), std::round(exact.y)};
    // Each edge is rounded by itself, so neighbours that share an edge still meet. A line from
    // 10.1 to 10.4 would round to 10 on both sides and vanish; its far edge becomes 11.
    const Vector2 max{std::max(std::round(exact.Max().x), min.x + 1), std::max(std::round(exact.Max().y), min.y + 1)};
    // Back into the graphic's own units, since the drawing still goes through the matrix.
    return Enclose(matrix.Inverse(), Rect::FromCorners(min, max));
}

// Leaves its tint, matrix and material in the list's state; DrawTree puts the state back before
// the next component.
void DrawGraphic(DrawList& list, Graphic& graphic, bool pixelPerfect) {
    list.state.tint = list.state.tint * graphic.stateTint;
    if (list.state.tint.a * graphic.color.a <= 0) return;
    list.state.matrix = list.state.matrix * graphic.transform->Matrix();
    if (graphic.material) list.state.material = graphic.material;
    // A text keeps its exact rectangle: a fraction of a pixel less could wrap it.
    const bool snaps = pixelPerfect && !dynamic_cast<Text*>(&graphic);
    const Rect area = graphic.Rectangle().PlacedRect();
    graphic.Draw(list, snaps ? SnapToPixels(list.state.matrix, area) : area);
}

void DrawTree(DrawList& list, SceneObject& root, bool pixelPerfect) {
    const DrawList::State base = list.state;
    auto draw = [&](SceneObject& object, const Inherited& inherited) {
        if (inherited.IsFadedOut()) return;
        for (Component* component : object.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            // Starts from the caller's state for each component, or the tint and matrix of one
            // graphic would carry over to the next.
            list.state = base;
            list.state.tint.a *= inherited.alpha;
            if (inherited.clip) list.state.clip = inherited.clip;

            if (auto* graphic = dynamic_cast<Graphic*>(component)) {
                Guarded(graphic, [&] { DrawGraphic(list, *graphic, pixelPerfect); });
            } else if (const auto* renderer = dynamic_cast<Renderer*>(component)) {
                // Renderers below a canvas are submitted here to take their place in the order of
                // the tree. Canvases::Update sets the mark this relies on.
                if (renderer->drawnByCanvas && !renderer->forceRenderingOff) renderer->Submit(list);
            }
        }
    };
    Walk(root, {}, draw);
    list.state = base;
}

void DrawScreen(DrawList& list) {
    for (const Canvas* canvas : SortedCanvases()) DrawTree(list, *canvas->sceneObject, canvas->pixelPerfect);
}

// A graphic counts only as a raycast target, but an enabled pointer or drag handler or a MenuRoot
// counts without any graphic. That is how a menu keeps the pointer from what lies behind it.
bool StopsThePointer(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](Component* component) {
        if (!component->IsActiveAndEnabled()) return false;
        const auto* graphic = dynamic_cast<Graphic*>(component);
        return (graphic && graphic->raycastTarget) || dynamic_cast<IPointerHandler*>(component) ||
               dynamic_cast<IDragHandler*>(component) || dynamic_cast<MenuRoot*>(component);
    });
}

std::optional<Rect> ShownPart(const SceneObject& object, const Inherited& inherited) {
    const auto rect = object.GetComponent<RectTransform>();
    if (!rect || inherited.IsFadedOut()) return std::nullopt;
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Without a mask the clip is the screen itself. Rectangles that merely touch leave no width or
    // height and count as not shown.
    const Rect shown = Intersection(Intersection(rect->WorldRect(), screen), inherited.clip.value_or(screen));
    return shown.width > 0 && shown.height > 0 ? std::optional(shown) : std::nullopt;
}

bool MatchesPath(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    // Tries every ancestor, and not just the nearest of the right name. For "A/B/C", a B that is
    // not under an A does not end the search, as one further up may be. Other objects may stand
    // between the named ones.
    for (Ref<Transform> above = object.transform->Parent(); above; above = above->Parent()) {
        if (MatchesPath(*above->sceneObject, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

REGISTER(Canvas);
REGISTER(WorldCanvas);
REGISTER(CanvasGroup);
REGISTER(Mask);
AT_STARTUP(Rendering::OnOverlay().Subscribe(&DrawScreen));

// Pixels per unit. A screen of 2560 by 720 against 1280 by 720 gives 2 by width and 1 by height:
// without a match the factor is 1, and a match of 0.5 gives the geometric mean, about 1.41. A
// screen without size counts as one pixel, which keeps the factor above zero.
float Canvas::ScaleFactor() const {
    const float byWidth = static_cast<float>(std::max(Screen::Width(), 1)) / referenceResolution.x;
    const float byHeight = static_cast<float>(std::max(Screen::Height(), 1)) / referenceResolution.y;
    if (!matchWidthOrHeight) return std::min(byWidth, byHeight);
    return std::pow(byWidth, 1 - *matchWidthOrHeight) * std::pow(byHeight, *matchWidthOrHeight);
}

void Canvas::OnEnabled() { screenCanvases.push_back(this); }

void Canvas::OnDisabled() { std::erase(screenCanvases, this); }

void WorldCanvas::OnEnabled() {
    Renderer::OnEnabled();
    worldCanvases.Add(this);
}

void WorldCanvas::OnDisabled() {
    worldCanvases.Remove(this);
    Renderer::OnDisabled();
}

Rect WorldCanvas::LocalBounds() const { return RectTransform::Of(*this).WorldRect(); }

void WorldCanvas::Draw(DrawList& list) const { DrawTree(list, *sceneObject, false); }

void Canvases::Update() {
    const auto rebuild = [](Component& canvas) {
        Guarded(&canvas, [&] { RectTransform::Of(canvas).RebuildLayout(); });
    };
    for (Canvas* canvas : screenCanvases) rebuild(*canvas);
    worldCanvases.ForEach(rebuild);

    // Comes after the layout and marks disabled renderers too, so one that is enabled later in the
    // frame already has its mark.
    WalkScreen([](SceneObject& object, const Inherited&) {
        for (Component* component : object.Components()) {
            if (auto* renderer = dynamic_cast<Renderer*>(component)) renderer->drawnByCanvas = true;
        }
    });
}

void Canvases::ForEachObject(const std::function<void(SceneObject&)>& visit) {
    WalkScreen([&](SceneObject& object, const Inherited&) { visit(object); });
}

Ref<SceneObject> Canvases::Raycast(Vector2 point) {
    Ref<SceneObject> front;
    WalkScreen([&](SceneObject& object, const Inherited& inherited) {
        // Fading is not asked about: a group with an alpha of 0 still catches the pointer until
        // its blocksRaycasts is off.
        if (!inherited.blocksRaycasts || (inherited.clip && !inherited.clip->Contains(point))) return;
        const auto rect = StopsThePointer(object) ? object.GetComponent<RectTransform>() : nullptr;
        // The upright box in screen space is tested first, then the rectangle in the object's own
        // space, so the empty corners around a turned control do not count.
        if (rect && rect->WorldRect().Contains(point) && rect->PlacedRect().Contains(rect->WorldToLocal(point))) {
            front = &object;
        }
    });
    return front;
}

std::optional<Rect> Canvases::VisibleRect(const SceneObject& wanted) {
    std::optional<Rect> shown;
    WalkScreen([&](SceneObject& object, const Inherited& inherited) {
        // An object the walk never reaches leaves the result empty, which covers inactive objects
        // and those on no screen canvas.
        if (&object == &wanted) shown = ShownPart(object, inherited);
    });
    return shown;
}

Ref<SceneObject> Canvases::FindVisible(std::string_view path) {
    Ref<SceneObject> front;
    WalkScreen([&](SceneObject& object, const Inherited& inherited) {
        if (MatchesPath(object, path) && ShownPart(object, inherited)) front = &object;
    });
    return front;
}

std::vector<std::string> Canvases::VisibleTexts() {
    std::vector<std::string> texts;
    WalkScreen([&](SceneObject& object, const Inherited& inherited) {
        const Text* text = FindEnabled<Text>(object);
        if (text && !text->GetText().empty() && ShownPart(object, inherited)) texts.push_back(text->GetText());
    });
    return texts;
}

}  // namespace Morvaine::inline Engine
