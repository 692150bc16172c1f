#include "data/enemies/areas_settings.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "engine/animation/animator.hpp"

#include <fmt/ranges.h>

namespace Morvaine {

namespace {

using CathedralEnemies = AreaEnemies;

TEST_F(CathedralEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const CathedralSettings& cathedral = *GameSettings::Areas().cathedral;
    const struct {
        const char* kind;
        Vector2 enemyAt, heroAt;
        std::vector<std::string> attacks;
        EnemyData* record;
    } kinds[] = {
        {"sword_knight", {0, 0}, {6, 0}, {"MagicWindup", "Magic", "Windup", "Slash"}, cathedral.swordKnight.Get()},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        experience.clear();
        const auto hero = AddHero(kind.heroAt);
        const auto placed = Instantiate(Catalogue::Load<Template>(std::string("enemies/cathedral/") + kind.kind).Get(),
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
        EXPECT_TRUE(attacked) << "played " << fmt::format("{}", fmt::join(played, ", ")) << "; the hero has "
                              << hero->health;
        StrikeUntilDead(enemy, 60);
        EXPECT_TRUE(enemy->IsDead());
        EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 6)) << "the kill step follows";
        EXPECT_EQ(experience, std::vector<int>{kind.record->xp});
        Destroy(placed.Get());
        Destroy(hero->sceneObject);
    }
}

}  // namespace

}  // namespace Morvaine
