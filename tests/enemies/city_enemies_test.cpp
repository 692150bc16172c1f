#include "data/enemies/cathedral_settings.hpp"
#include "data/enemies/city_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "enemies/parts/shield.hpp"
#include "engine/graph/graph.hpp"

namespace Morvaine {

namespace {

using CityEnemies = AreaEnemies;

TEST_F(CityEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const auto& city = *GameSettings::Areas().city;
    const Kind kinds[] = {
        {"gargoyle", {0, 0}, {3, 0}, {"Notice", "Fly"}, city.gargoyle.Get()},
    };
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce("enemies/city/", {std::begin(kinds), std::end(kinds)});
}

TEST_F(CityEnemies, AGargoyleReadsTheRecordOfItsType) {
    auto& areas = GameSettings::Areas();
    // The cathedral's record may not be written yet: give it one that differs.
    if (!areas.cathedral->gargoyle)
        areas.cathedral->gargoyle = Catalogue::Load<GargoyleSettings>("settings/city/gargoyle");
    const struct {
        GargoyleType type;
        GargoyleSettings* record;
    } cases[] = {{GargoyleType::City, areas.city->gargoyle.Get()},
                 {GargoyleType::Cathedral, areas.cathedral->gargoyle.Get()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        const auto placed = Instantiate(Catalogue::Load<Template>("enemies/city/gargoyle").Get());
        const auto enemy = placed->GetComponentInChildren<Enemy>();
        enemy->GetComponent<GraphOwner>()->SetVariable("gargoyleType", c.type);
        Frames(2);
        EXPECT_EQ(enemy->enemyData.Get(), c.record);
        Destroy(placed.Get());
    }
}

}  // namespace

}  // namespace Morvaine
