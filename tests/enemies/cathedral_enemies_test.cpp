#include "data/enemies/cathedral_settings.hpp"
#include "enemies/area_enemies.hpp"

namespace Morvaine {

namespace {

using CathedralEnemies = AreaEnemies;

TEST_F(CathedralEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const CathedralSettings& cathedral = *GameSettings::Areas().cathedral;
    const Kind kinds[] = {
        {"sword_knight", {0, 0}, {6, 0}, {"MagicWindup", "Magic", "Windup", "Slash"}, cathedral.swordKnight.Get()},
        {"blood_bat", {0, 2}, {2.5f, 0}, {"Notice", "Dive"}, cathedral.bloodBat.Get()},
        {"flame_ghost", {0, 1.5f}, {2.5f, 0}, {"Cast", "Release"}, cathedral.flameGhost.Get()},
        {"spear_knight", {0, 0}, {3, 0}, {"ThrustWindup", "Thrust", "RiseWindup", "Rise"}, cathedral.spearKnight.Get()},
        {"bow_man", {0, 0}, {5, 0}, {"Draw", "Loose"}, cathedral.bowMan.Get()},
        {"gargoyle", {0, 0}, {3, 0}, {"Notice", "Fly"}, cathedral.gargoyle.Get()},
        {"eletric_deep_one",
         {0, 0},
         {3, 0},
         {"ShockWindup", "Shock", "Windup", "Claw"},
         cathedral.eletricDeepOne.Get()},
        {"old_lady", {0, 0}, {3, 0}, {"Chant", "Ignite"}, cathedral.oldLady.Get()},
        {"lazy_cultist", {0, 0}, {3, 0}, {"Windup", "Stab"}, cathedral.lazyCultist.Get()},
        {"dark_beast", {0, 0}, {3.5f, 0}, {"Rear", "Lash"}, cathedral.darkBeast.Get()},
        {"disc_knight", {0, 0}, {4, 0}, {"Aim", "Throw", "Catch"}, cathedral.discKnight.Get()},
        {"eloria_corruption", {0, 1}, {2, 0}, {"Swell", "Flare"}, cathedral.eloriaCorruption.Get()},
        {"giant_knight", {0, 0}, {4, 0}, {"Windup", "Slam"}, cathedral.giantKnight.Get()},
        {"spike_slime", {0, 0}, {2.5f, 0}, {"Windup", "Leap", "SpikeWindup", "Spikes"}, cathedral.spikeSlime.Get()},
    };
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce("enemies/cathedral/", {std::begin(kinds), std::end(kinds)});
}

}  // namespace

}  // namespace Morvaine

namespace Morvaine {

namespace {

// The start-ups share a record's damage with the hit boxes they arm: a later change of its sender shows on all.
TEST_F(CathedralEnemies, StartUpsShareTheirRecordsDamageWithWhatTheyArm) {
    const CathedralSettings& cathedral = *GameSettings::Areas().cathedral;
    const auto beast = Instantiate(Catalogue::Load<Template>("enemies/cathedral/dark_beast").Get(), {});
    const auto disc =
        Instantiate(Catalogue::Load<Template>("enemies/cathedral/disc_knight").Get(), {.position = Vector3(8, 0, 0)});
    Frames(3);
    const auto hitBox = [](const Ref<SceneObject>& placed, const char* path) {
        return placed->transform->Find(std::string("Enemy/") + path)->GetComponent<HitBox>();
    };
    const auto left = hitBox(beast, "LeftTentacle"), right = hitBox(beast, "RightTentacle");
    ASSERT_TRUE(left->DamageData() && right->DamageData());
    const auto other = Spawn(R"({"name": "Other"})");
    cathedral.darkBeast->AttackDamageData.Setup(other->transform);
    EXPECT_EQ(left->DamageData()->Sender(), other->transform) << "one damage for both tentacles";
    EXPECT_EQ(right->DamageData()->Sender(), other->transform);

    const auto knight = disc->GetComponentInChildren<Enemy>();
    EXPECT_EQ(hitBox(disc, "Disc")->DamageData()->Sender(), knight->transform);
    cathedral.darkBeast->AttackDamageData.Setup(nullptr);
    Destroy(beast.Get());
    Destroy(disc.Get());
}

}  // namespace

}  // namespace Morvaine
