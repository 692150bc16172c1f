/*
 * Gives renderers what they share: a place in the drawing order, a material and a way into the
 * draw list. Enabling one adds it to the visibility list, and disabling removes it. Submit lays
 * its matrix, colour and material over the list's state, lets the subclass draw, and puts the old
 * state back. World bounds pass the subclass's local ones through the same matrix, so both must
 * use the same coordinates.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/base/strings.hpp"
#include "engine/content/reader.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/rendering.hpp"
#include "engine/render/visibility.hpp"
#include "engine/scene/transform.hpp"

namespace Morvaine::inline Engine {
namespace {

int IndexOfLayer(std::string_view name) {
    const auto& names = SortingLayer::Names();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
    const int index = IndexOfLayer(name);
    if (index < 0) return std::nullopt;
    // With the layers Back, Default and Front the depths are -1, 0 and 1, so a fresh SortingLayer
    // is in Default. Name adds the same index back.
    return SortingLayer{index - IndexOfLayer("Default")};
}

const std::vector<std::string>& SortingLayer::Names() { return RenderSettings::Get().sortingLayers; }

const std::string& SortingLayer::Name() const { return Names().at(depth + IndexOfLayer("Default")); }

void SortingLayer::Read(const Reader& reader) {
    const auto layer = Find(reader.json.AsString());
    if (!layer) reader.Expected("a sorting layer (" + Join(Names(), ", ") + ")");
    *this = *layer;
}

Material& Renderer::OwnMaterial() {
    const Material* shared = material;
    // Still in use, so earlier changes are kept. Once another material has been set, the code
    // below overwrites the copy with it, and those changes are lost.
    if (ownMaterial && shared == ownMaterial.get()) return *ownMaterial;
    // A copy that is already there is reused, because others may hold Refs to it.
    if (!ownMaterial) ownMaterial = std::make_unique<Material>();
    *ownMaterial = shared ? *shared : Material();
    // The copy is not the asset that this address names.
    ownMaterial->address.clear();
    material = ownMaterial.get();
    return *ownMaterial;
}

// Values that the block does not name stay as they were.
void Renderer::SetPropertyBlock(const MaterialProperties& block) {
    Material& own = OwnMaterial();
    for (const auto& [name, value] : block.colors) own.SetColor(name, value);
    for (const auto& [name, value] : block.floats) own.SetFloat(name, value);
    for (const auto& [name, value] : block.vectors) own.SetVector(name, value);
}

Rect Renderer::WorldBounds() const { return Enclose(DrawMatrix(), LocalBounds()); }

void Renderer::Submit(DrawList& list) const {
    if (forceRenderingOff || color.a <= 0) return;
    const DrawList::State outer = list.state;
    list.state.matrix = outer.matrix * DrawMatrix();
    list.state.tint = outer.tint * color;
    list.state.material = material;
    Draw(list);
    list.state = outer;
}

void Renderer::OnEnabled() { Visibility::Add(*this); }

void Renderer::OnDisabled() { Visibility::Remove(*this); }

Affine Renderer::DrawMatrix() const { return transform->Matrix(); }

Rect Enclose(const Affine& matrix, const Rect& rect) {
    // Half the sides, turned by the matrix; their absolute sums are the reach. A 2 by 2 square
    // turned by 45 degrees reaches 0.71 + 0.71, about 1.41, each way.
    const Vector2 x = matrix.xAxis * (rect.width / 2), y = matrix.yAxis * (rect.height / 2);
    const Vector2 reach{std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)},
        center = matrix.Point(rect.Center());
    return Rect::FromCorners(center - reach, center + reach);
}

// A rect without size still counts, as a point.
Rect Enclose(const Rect& a, const Rect& b) {
    const Vector2 corners[] = {a.Min(), a.Max(), b.Min(), b.Max()};
    return Enclose(corners);
}

Rect Enclose(std::span<const Vector2> points, float margin) {
    if (points.empty()) return {};
    Vector2 low = points[0], high = low;
    for (const Vector2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromCorners(low - Vector2{margin, margin}, high + Vector2{margin, margin});
}

}  // namespace Morvaine::inline Engine
