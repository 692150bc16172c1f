/*
 * Looks up how the map shows a slot, giving a fill colour for each area and an icon for each kind
 * of reference, with a fallback in both cases for a value that has no entry.
 */
#include "world/map/map_settings.hpp"

#include "engine/content/catalogue.hpp"

namespace Morvaine {

REGISTER(MapSettings);

// The result is dropped, since the load does the checking and reports trouble by throwing.
void MapSettings::CheckWorld() { (void)Catalogue::Load<MapSettings>("world/map"); }

Color MapSettings::GetAreaColor(GameArea area) const {
    switch (area) {
        case GameArea::Cave: return caveFill;
        case GameArea::Forest: return forestFill;
        case GameArea::City: return cityFill;
        case GameArea::Temple: return templeFill;
        case GameArea::Cathedral: return cathedralFill;
        case GameArea::FloatLands: return floatFill;
        case GameArea::Morvenne: return morvaineFill;
        case GameArea::Terrakan: return terrakanFill;
    }
    // An area with no case above takes the same colour that empty slots get.
    return background;
}

Ref<Sprite> MapSettings::GetIconSprite(Level::ReferenceType iconType) const {
    switch (iconType) {
        case Level::ReferenceType::SavePoint: return savePointIcon;
        case Level::ReferenceType::Portal: return portalIcon;
        case Level::ReferenceType::Seller: return sellerIcon;
        case Level::ReferenceType::PointOfInterest: return pointOfInterestIcon;
        default: return nullptr;
    }
}

}  // namespace Morvaine
