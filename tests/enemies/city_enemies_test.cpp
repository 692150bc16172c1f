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
    const struct {
        const char* kind;
        Vector2 enemyAt, heroAt;
        std::vector<std::string> attacks;
        EnemyData* record;
    } kinds[] = {
        {"gargoyle", {0, 0}, {3, 0}, {"Notice", "Fly"}, city.gargoyle.Get()},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        experience.clear();
        const auto hero = AddHero(kind.heroAt);
        const auto placed = Instantiate(Catalogue::Load<Template>(std::string("enemies/city/") + kind.kind).Get(),
                                        {.position = Vector3(kind.enemyAt)});
        const auto enemy = placed->GetComponentInChildren<Enemy>();
        const auto animator = enemy->GetComponent<Animator>();
        std::set<std::string> played;
        const bool attacked = RunUntil(
            [&] {
                for (const auto& attack : kind.attacks) {
                    if (animator->CurrentState().IsName(attack)) played.insert(attack);
                }
                return hero->health < 1000 && played.size() == kind.attacks.size();
            },
            60);
        EXPECT_TRUE(attacked) << "played " << played.size() << " of its attacks; the hero has " << hero->health;
        StrikeUntilDead(enemy, 60);
        EXPECT_TRUE(enemy->IsDead());
        EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 8)) << "the kill step follows";
        EXPECT_EQ(experience, std::vector<int>{kind.record->xp});
        Destroy(placed.Get());
        Destroy(hero->sceneObject);
    }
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
