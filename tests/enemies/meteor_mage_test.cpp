/*
 * Plays one meteor mage from its first casts to its death: its attack states must hurt the hero,
 * and its fall must throw it away from him and pay experience once.
 */
#include "enemies/cathedral/meteor_mage.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "data/player_model/player_reference.hpp"
#include "enemies/area_enemies.hpp"

namespace Morvaine {

namespace {

using MeteorMage = AreaEnemies;

TEST_F(MeteorMage, CastsFireballsAndMeteorsAtTheHeroAndFallsThrownBack) {
    MeteorMageSettings& record = *GameSettings::Areas().cathedral->meteorMage;
    record.MeteorCooldown = 4;
    const auto hero = AddHero({2.5f, 0});
    // Both player references are set before the mage is placed, so they already point at the hero
    // when it starts.
    PlayerReference::PlayerCenter = hero->transform;
    PlayerReference::PlayerPivot = hero->transform;
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/cathedral/meteor_mage").Get(), {});
    const auto mage = placed->GetComponentInChildren<MeteorMageEnemyGraph>();
    const auto animator = mage->animator;
    ExpectEveryAttackHurts(*animator, {"FireAttack", "MeteorAttack_Init", "MeteorAttack_End"}, *hero, 90);
    StrikeUntilDead(mage->GetComponent<Enemy>(), 200);
    // At its death it turns to the hero and is thrown the other way.
    const float before = mage->transform->Position().x, heroSide = hero->transform->Position().x - before;
    RunFor(1);
    // The product is negative when the mage moved against the hero's side: with the hero 2.5 to
    // the right, a shift of -1 gives -2.5.
    EXPECT_LT((mage->transform->Position().x - before) * heroSide, 0) << "thrown away from the hero";
    EXPECT_TRUE(RunUntil([&] { return !mage->sceneObject->IsActiveSelf(); }, 8));
    EXPECT_EQ(experience, std::vector<int>{record.xp});
}

}  // namespace

}  // namespace Morvaine
