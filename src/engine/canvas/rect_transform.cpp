/*
 * Turns edge distances and sizes from content into anchors, and anchors into sizes and object
 * positions. Refresh places a rectangle after all those above it, whereas RebuildLayout walks
 * downwards, first for widths and then for heights. Both end in Place, which chooses between the
 * screen, a layout's cell and the anchors. Place also remembers where it put the object, so that a
 * later move from outside can be told apart and kept.
 */
#include "engine/canvas/rect_transform.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/content/reader.hpp"
#include "engine/host/screen.hpp"

namespace Morvaine::inline Engine {
namespace {

/// A distance in content: 20, "50%" or "50%-4".
struct Inset {
    float share = 0, units = 0;
};

// No value means the member is absent or null, which the caller must tell from a distance of 0.
// The text "50%-4" becomes a share of 0.5 and -4 units; text without a percent sign is rejected,
// even if it is a number.
std::optional<Inset> ReadDistance(const Reader& rect, std::string_view member) {
    if (!rect.Has(member)) return std::nullopt;
    const Reader reader = rect[member];
    if (reader.json.IsNull()) return std::nullopt;
    if (reader.json.IsNumber()) return Inset{0, reader.As<float>()};

    const char* text = reader.json.AsString().c_str();
    char* rest = nullptr;
    const float percent = std::strtof(text, &rest);
    const bool hasShare = rest != text && *rest == '%';
    const float units = hasShare ? std::strtof(rest + 1, &rest) : 0;
    if (!hasShare || *rest != '\0') reader.Expected("a number, or a share such as \"50%\" or \"50%-4\"");
    return Inset{percent / 100, units};
}

}  // namespace

REGISTER_AS("Rect", RectTransform);

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vector2 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    // Spans of 0 to 10 and 20 to 30 would give a width of -10; the clamp makes it 0.
    return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

bool IsCanvasRoot(const SceneObject& object) {
    return object.GetComponent<Canvas>() || object.GetComponent<WorldCanvas>();
}

RectTransform& CanvasElement::Rectangle() const {
    // Found or added on first use and then kept, so callers need no null check.
    if (!rectangle) rectangle = &RectTransform::Of(*this);
    return *rectangle;
}

RectTransform& RectTransform::Of(const ComponentSearch& object) {
    if (const auto found = object.GetComponent<RectTransform>()) return *found;
    return *object.sceneObject->AddComponent<RectTransform>();
}

void RectTransform::Read(const Reader& reader) {
    // The plain fields come first because ReadAxis works from the pivot. The names listed are
    // those it reads itself.
    reader.ReadFields(*this, {"left", "right", "top", "bottom", "margin", "width", "height", "size", "x", "y"});
    ReadAxis(reader, LayoutAxis::Horizontal);
    ReadAxis(reader, LayoutAxis::Vertical);
}

void RectTransform::ReadAxis(const Reader& reader, LayoutAxis axis) {
    const bool horizontal = axis == LayoutAxis::Horizontal;
    auto low = ReadDistance(reader, horizontal ? "left" : "bottom");
    auto high = ReadDistance(reader, horizontal ? "right" : "top");
    const Inset offset = ReadDistance(reader, horizontal ? "x" : "y").value_or(Inset{});
    const Inset margin{0, reader.Has("margin") ? Along(reader["margin"].As<Vector2>(), axis) : 0};

    std::optional<float> length;
    if (reader.Has("size")) length = Along(reader["size"].As<Vector2>(), axis);
    if (const Reader given = reader[horizontal ? "width" : "height"]; !given.json.IsNull()) {
        const bool fits = given.json.AsString() == "fit";
        if (!fits && !given.json.IsNumber()) given.Expected("a number or \"fit\"");
        // Two edges already fix the length. This also rejects "fit" between them.
        if (low && high) given.Fail("a size cannot go with distances from both edges");
        (horizontal ? fitWidth : fitHeight) = fits;
        // A fitted axis starts at 0; the measured content replaces that in Place.
        length = fits ? 0 : given.As<float>();
    }

    float& pivotShare = Along(pivot, axis);
    float from = 0, to = 0;  // its edges, from their anchors
    // Stretched between two anchors, with the margin standing in for a missing edge. In a parent
    // 400 wide, left 20 and right "50%" give anchors 0 and 0.5 and edges 20 and 0, so the width is
    // 200 - 20 = 180.
    if (!length || (low && high)) {
        Along(anchorMin, axis) = low.value_or(margin).share + offset.share;
        Along(anchorMax, axis) = 1 - high.value_or(margin).share + offset.share;
        from = low.value_or(margin).units;
        to = -high.value_or(margin).units;
    } else {
        // With a size, both anchors meet at the given edge or the middle. For right 20 and width
        // 100 the side is 1, the edges are -120 and -20 from the anchor, and the pivot lies at
        // -20.
        const float side = low ? 0 : high ? 1 : 0.5f;
        if (!reader.Has("pivot")) pivotShare = side;
        const float anchor = low ? low->share : high ? 1 - high->share : side;
        Along(anchorMin, axis) = Along(anchorMax, axis) = anchor + offset.share;
        from = (low ? low->units : high ? -high->units : 0) - *length * side;
        to = from + *length;
    }
    Along(sizeDelta, axis) = to - from;
    // The pivot's place between the edges, so it must be taken after pivotShare has been settled.
    Along(anchoredPosition, axis) = LerpUnclamped(from, to, pivotShare) + offset.units;
}

RectTransform* RectTransform::Parent() const {
    if (IsCanvasRoot(*sceneObject)) return nullptr;
    const Ref<Transform> above = transform->Parent();
    // Objects without a rectangle in between are passed over, as ArrangeChildren does on the way
    // down.
    return above ? above->GetComponentInParent<RectTransform>().Get() : nullptr;
}

void RectTransform::Refresh() {
    RectTransform* parent = Parent();
    // Ancestors go first, because Place measures from the parent's last placed rectangle.
    if (parent) parent->Refresh();
    Place(parent);
}

void RectTransform::Place(const RectTransform* parent) {
    if (const Canvas* canvas = parent ? nullptr : GetComponent<Canvas>().Get()) {
        const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        const float scale = canvas->ScaleFactor();
        const Ref<Transform> above = transform->Parent();
        // Divides out the scale of the objects above, so that the canvas ends up at its scale
        // factor in the world.
        const float ownScale = above && above->LossyScale().x != 0 ? scale / above->LossyScale().x : scale;
        // In canvas units: a screen 1920 wide at a factor of 1.5 is 1280.
        size = screen / scale;
        if (transform->LocalScale().x != ownScale) transform->SetLocalScale({ownScale, ownScale, 1});
        if (transform->Position().XY() != screen * pivot) transform->SetPosition(screen * pivot);
        return;
    }

    const Rect frame = parent ? parent->PlacedRect() : Rect{};
    size = frame.Size() * (anchorMax - anchorMin) + sizeDelta;
    if (fitWidth) size.x = contentSize.x;
    if (fitHeight) size.y = contentSize.y;
    // A root that is not a screen canvas has an empty frame, so its size is sizeDelta or its
    // content, and its object is left where it is.
    if (!parent) return;

    const Vector3 current = transform->LocalPosition();
    Vector2 position;
    if (inCell) {
        size = cellSize;
        // Cells count down from the top while y runs up. In a frame whose top is at 100, offset 10
        // and height 40 put the bottom at 50, and a centred pivot at 70.
        position = Vector2{frame.x + cellOffset.x, frame.Max().y - cellOffset.y - size.y} + size * pivot;
    } else {
        // Whatever moved the object since the last placement is taken into the anchored position.
        // Under a different parent the old place is no longer comparable, so the anchors alone
        // decide. In a cell, such a move is overwritten.
        if (placedUnder == parent->Id()) anchoredPosition += current.XY() - placedAt;
        position = frame.Min() + frame.Size() * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
    }
    // The shift is part of the remembered place; otherwise the next pass would take it for an
    // outside move and add it for good.
    placedAt = position + shift;
    placedUnder = parent->Id();
    if (current.XY() != placedAt) transform->SetLocalPosition({placedAt, current.z});
}

Rect RectTransform::LocalRect() {
    Refresh();
    return PlacedRect();
}

void RectTransform::SetSize(Vector2 value) {
    // Changing by the difference works for stretched axes too: from 180 to 200, a sizeDelta of -20
    // becomes 0.
    sizeDelta += value - Size();
    Refresh();
}

std::array<Vector2, 4> RectTransform::WorldCorners() {
    const Rect rect = LocalRect();
    // Read after LocalRect, which may move the object and so change its matrix.
    const Affine& matrix = transform->Matrix();
    return {matrix.Point(rect.Min()), matrix.Point({rect.x, rect.Max().y}), matrix.Point(rect.Max()),
            matrix.Point({rect.Max().x, rect.y})};
}

Rect RectTransform::WorldRect() {
    const Rect rect = LocalRect();
    return Enclose(transform->Matrix(), rect);
}

Vector2 RectTransform::WorldToLocal(Vector2 point) {
    Refresh();
    return transform->Matrix().Inverse().Point(point);
}

float RectTransform::ContentSize(LayoutAxis axis) {
    // If several components can be measured, the first enabled one decides; with none the content
    // is 0.
    IMeasurable* content = FindEnabled<IMeasurable>(*sceneObject);
    return content ? content->PreferredSize(axis) : 0;
}

float RectTransform::PreferredSize(LayoutAxis axis) {
    // Where the anchors meet, sizeDelta is the size itself. A stretched axis has no length of its
    // own, so the content is asked.
    return Fits(axis) || Stretches(axis) ? ContentSize(axis) : Along(sizeDelta, axis);
}

// Only records the cell; the child takes it up in its own Arrange, which runs after its parent's
// layout has finished.
void RectTransform::SetCell(LayoutAxis axis, float offset, float length) {
    inCell = true;
    Along(cellOffset, axis) = offset;
    Along(cellSize, axis) = length;
}

void RectTransform::RebuildLayout() {
    RectTransform* parent = Parent();
    if (parent) parent->Refresh();
    // How tall a text is depends on how wide it may be, so every width is settled first.
    Arrange(parent, LayoutAxis::Horizontal);
    Arrange(parent, LayoutAxis::Vertical);
}

void RectTransform::Arrange(const RectTransform* parent, LayoutAxis axis) {
    // A child whose parent has lost its layout, or that now ignores it, goes back to its anchors
    // instead of staying in its last cell.
    if (inCell && (!parent || ignoreLayout || !FindEnabled<LayoutGroup>(*parent->sceneObject))) inCell = false;
    // The order matters from here: Place needs the content's size, the layout needs the placed
    // rectangle, and the children need their cells.
    if (Fits(axis)) Along(contentSize, axis) = ContentSize(axis);
    Place(parent);
    if (auto* layout = FindEnabled<LayoutGroup>(*sceneObject)) layout->Arrange(axis);
    ArrangeChildren(*transform, axis);
}

void RectTransform::ArrangeChildren(const Transform& node, LayoutAxis axis) {
    for (const Transform* child : node.Children()) {
        // An object with its own canvas is not placed from here, since its rectangle has no
        // parent.
        if (!child->sceneObject->IsActiveSelf() || IsCanvasRoot(*child->sceneObject)) continue;
        if (const auto rect = child->GetComponent<RectTransform>()) {
            rect->Arrange(this, axis);
        } else {
            // Looks through an object without a rectangle, so that this one remains the parent of
            // those below it.
            ArrangeChildren(*child, axis);
        }
    }
}

}  // namespace Morvaine::inline Engine
