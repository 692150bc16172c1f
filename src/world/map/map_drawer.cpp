/*
 * Paints the world grid into four textures and lays them, with icons and the hero's marker, on an
 * area that can be moved and scaled. The painted textures are static, so the first MapDrawer
 * creates them and later ones reuse them, while the list of covered slots belongs to each
 * MapDrawer. Creation sizes the layers, makes the icons and covers the rooms; enabling then clears
 * the covers of slots found so far and places the marker. MapManager::Settings must be set before
 * any of this, since the grid, sizes and colours are read through it.
 */
#include "world/map/map_drawer.hpp"

#include <algorithm>

#include "engine/base/statics.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/engine.hpp"
#include "world/level/level_manager.hpp"
#include "world/map/map_manager.hpp"

namespace Morvaine::Level {

REGISTER(MapDrawer);
REGISTER(SlotInfoUI);

namespace {

/// The pixels of a slot on the layers.
constexpr int PixelsPerSlot = 10;

MapSettings& Settings() { return *MapManager::Settings; }
MapData& Map() { return *Settings().mapData; }

}  // namespace

void MapDrawer::CreateTextures() {
    mapDrawer = std::make_shared<MapTextureDrawer>(Map(), Settings(), PixelsPerSlot);
    wallsDrawer = std::make_shared<MapTextureDrawer>(Map(), Settings(), PixelsPerSlot);
    coverDrawer = std::make_shared<MapTextureDrawer>(Map(), Settings(), PixelsPerSlot);
    backgroundDrawer = std::make_shared<MapTextureDrawer>(Map(), Settings(), PixelsPerSlot);
    DrawMap();
}

// Leaves the cover layer alone: OnCreated paints that one, because what it hides goes together
// with the coveredSlots list of the new MapDrawer.
void MapDrawer::DrawMap() {
    mapDrawer->DrawRooms();
    wallsDrawer->PaintAll(Color::Clear);
    wallsDrawer->DrawWalls();
    wallsDrawer->DrawDoors();
    backgroundDrawer->PaintAll(Settings().background);
    mapDrawer->Apply();
    wallsDrawer->Apply();
    backgroundDrawer->Apply();
}

void MapDrawer::ReleaseTextures() {
    for (auto* drawer : {&mapDrawer, &wallsDrawer, &coverDrawer, &backgroundDrawer}) drawer->reset();
}

// The drawers are static and do not go away with a MapDrawer, so shutdown has to drop them.
AT_STARTUP(Statics::OnShutdown(&MapDrawer::ReleaseTextures));

Vector2 MapDrawer::Position() const { return movableArea->anchoredPosition; }

void MapDrawer::SetPosition(Vector2 position) { movableArea->anchoredPosition = position; }

float MapDrawer::Scale() const { return movableArea->transform->LocalScale().x; }

// The position grows with the scale, so the point of the map at the centre of the view stays
// there. At scale 1 and position 30 the centre shows the point -30 of the layers; at scale 2 the
// position becomes 60, and -60 / 2 is -30 again. An old scale of 0 gives no ratio, so the position
// is then kept.
void MapDrawer::SetScale(float zoomScale) {
    const float old = Scale();
    movableArea->transform->SetLocalScale(Vector3{zoomScale, zoomScale, zoomScale});
    if (old != 0) SetPosition(Position() * (zoomScale / old));
}

// Measured from the middle of the layers, unscaled. The half added to the cell leads to its
// centre: with 4 columns and a mapScale of 10, column 0 lies at 5 - 20 = -15 and column 3 at 35 -
// 20 = 15.
Vector2 MapDrawer::GetRelativePosition(SlotIndex index) const {
    const Vector2Int cell = Map().SlotIndexToRegular(index);
    const float slot = static_cast<float>(Settings().mapScale);
    const Vector2 size = Vector2{static_cast<float>(Map().RealSize().x), static_cast<float>(Map().RealSize().y)} * slot;
    return Vector2{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f} * slot - size / 2;
}

Vector2 MapDrawer::ScaledSize() const {
    const float slot = static_cast<float>(Settings().mapScale);
    return Vector2{static_cast<float>(Map().RealSize().x), static_cast<float>(Map().RealSize().y)} * slot * Scale();
}

// GetCentralizedPosition is the Position that makes this sum zero.
Vector2 MapDrawer::IndexToWorldPosition(SlotIndex index) const {
    return Position() + GetRelativePosition(index) * Scale();
}

void MapDrawer::OnCreated() {
    if (!HasTextures()) CreateTextures();
    const std::pair<Ref<RawImage>, const std::shared_ptr<MapTextureDrawer>*> layers[] = {
        {mapImage, &mapDrawer},
        {wallsImage, &wallsDrawer},
        {coverImage, &coverDrawer},
        {backgroundImage, &backgroundDrawer}};
    const float slot = static_cast<float>(Settings().mapScale);
    const Vector2 size = Vector2{static_cast<float>(Map().RealSize().x), static_cast<float>(Map().RealSize().y)} * slot;
    for (const auto& [image, drawer] : layers) {
        // The image shows the shared drawer's own texture, not a copy, so what is painted later
        // through any MapDrawer goes to the same texture.
        image->texture = &(*drawer)->Texture;
        RectTransform& rect = RectTransform::Of(*image);
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.SetSize(size);
    }
    // Centred before they are sized: a size is kept relative to the anchors, and a marker or icon stretched over
    // its parent would come out as large as the parent less the slot, which is to say not at all.
    for (RectTransform* rect : {&RectTransform::Of(*playerIndicator), &RectTransform::Of(*iconTemplate)})
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    RectTransform::Of(*playerIndicator).SetSize({slot, slot});
    RectTransform::Of(*iconTemplate).SetSize(Vector2{slot, slot} * Settings().iconsScaleMultiplier);

    for (const MapSlot& cell : Map().AllChunk()) DisplayIconAtSlot(cell);

    // The cover starts whole each time, and coveredSlots lists just the slots painted here. Empty
    // cells get no cover; a covered room takes the background colour, so it gives no hint that a
    // room is there.
    coverDrawer->PaintAll(Color::Clear);
    coveredSlots.clear();
    for (const MapSlot& cell : Map().AllChunk()) {
        if (cell.IsEmpty()) continue;
        coveredSlots.push_back(cell.SlotIndex);
        coverDrawer->PaintSlot(cell.SlotIndex, Settings().background);
    }
    coverDrawer->Apply();
}

// Collects the slot's own type first and then its marks, leaving out types without a sprite and
// types already taken. Each icon is a child of the map image, so it pans and zooms with the
// layers.
void MapDrawer::DisplayIconAtSlot(const MapSlot& slot) {
    if (slot.IsEmpty()) return;
    // A slot marked once shows its icon whole; a trader by a stone stands beside it, both half as wide.
    std::vector<std::pair<ReferenceType, Ref<Sprite>>> icons;
    const auto add = [&](ReferenceType type) {
        if (const Ref<Sprite> sprite = Settings().GetIconSprite(type);
            sprite && std::ranges::count(icons, type, &decltype(icons)::value_type::first) == 0)
            icons.emplace_back(type, sprite);
    };
    add(slot.ReferenceType);
    for (const ReferenceType mark : slot.Marks) add(mark);
    const float size = static_cast<float>(Settings().mapScale) * Settings().iconsScaleMultiplier;
    // Spreads several icons evenly about the slot's centre. With a mapScale of 10 and two icons
    // the step is 5, and they stand at -2.5 and 2.5; a single icon has step 0 and stays in the
    // middle.
    const float step =
        icons.size() > 1 ? static_cast<float>(Settings().mapScale) / static_cast<float>(icons.size()) : 0;
    for (size_t i = 0; i < icons.size(); ++i) {
        const auto& [type, sprite] = icons[i];
        const Ref<Image> made = Instantiate(iconTemplate.Get(), {.parent = mapImage->transform});
        RectTransform& rect = RectTransform::Of(*made);
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        if (icons.size() > 1) rect.SetSize(Vector2{size, size} * 0.55f);
        rect.anchoredPosition = GetRelativePosition(slot.SlotIndex) +
                                Vector2{step * (static_cast<float>(i) - static_cast<float>(icons.size() - 1) / 2), 0};
        made->sprite = sprite;
        made->sceneObject->name = "Icon " + slot.SlotIndex.ToString();
        if (i > 0) made->sceneObject->name += " " + std::string(EnumName(type));
        made->sceneObject->SetActive(true);
        // SavePointButton reads the slot from this component when tapped, and a button that finds
        // none removes itself.
        if (type == ReferenceType::SavePoint) {
            made->sceneObject->AddComponent<SlotInfoUI>([&](SlotInfoUI& info) { info.slotInfo = slot.SlotIndex; });
        }
    }
}

void MapDrawer::OnEnabled() {
    CoverSlots();
    RectTransform& marker = RectTransform::Of(*playerIndicator);
    marker.anchorMin = marker.anchorMax = {0.5f, 0.5f};
    marker.anchoredPosition = GetRelativePosition(LevelManager::CurrentIndex());
}

// The covers are brought up to date even when the layer is hidden, so the texture and coveredSlots
// agree whenever it is shown.
void MapDrawer::CoverSlots() {
    coverImage->sceneObject->SetActive(coverUndiscoveredSlots);
    RemoveDiscoveredCovers();
}

// A slot leaves coveredSlots once it is cleared, so later calls paint only new discoveries. Saved
// entries that are not covered, or no longer, are passed over.
void MapDrawer::RemoveDiscoveredCovers() {
    if (!MapManager::DiscoveredSlots) return;
    for (const Vector2 saved : *MapManager::DiscoveredSlots) {
        const SlotIndex slot = SlotIndex::Truncate(saved);
        const auto found = std::ranges::find(coveredSlots, slot);
        if (found == coveredSlots.end()) continue;
        coverDrawer->PaintSlot(slot, Color::Clear);
        coveredSlots.erase(found);
    }
    coverDrawer->Apply();
}

}  // namespace Morvaine::Level
