/*
 * Plays the cathedral's enemies out in a stepped world and holds what they do against the settings
 * records behind them. One table sends the listed kinds through a fight check shared with the
 * other areas. The remaining tests place a template, run the world until a condition holds, and
 * then look at timing, distance or the damage a hit box carries. The records are reached through
 * GameSettings and outlive a single placed enemy, so a test that writes to one sets it again at
 * its end.
 */
#include "data/enemies/cathedral_settings.hpp"
#include "data/settings/scene_objects_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "enemies/cathedral/dog_ball.hpp"
#include "engine/physics/rigidbody.hpp"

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
    // Names in the rows are relative to this folder, so sword_knight is the same template that the
    // cooldown test below loads by its full path.
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce("enemies/cathedral/", {std::begin(kinds), std::end(kinds)});
}

// The sword knight casts again only once its record's cooldown is spent, however long the hero keeps out of reach.
TEST_F(CathedralEnemies, TheSwordKnightCastsOnItsRecordsCooldown) {
    // A reference into the shared settings, not a copy, so a write here is what the knight reads.
    SwordKnightSettings& record = *GameSettings::Areas().cathedral->swordKnight;
    const float authored = record.MagicAttackCooldown;
    // Two cooldowns show that the record sets the pace. Gaps must lie from 2.95 up to 6 for the
    // first and from 6.95 up to 10 for the second. The ranges don't overlap, so no fixed interval
    // could pass both.
    for (const float cooldown : {3.f, 7.f}) {
        SCOPED_TRACE(cooldown);
        // Written before the knight is placed, so that it never runs on the earlier value.
        record.MagicAttackCooldown = cooldown;
        const auto hero = AddHero({6, 0});
        const auto placed = Instantiate(Catalogue::Load<Template>("enemies/cathedral/sword_knight").Get(), {});
        const auto knight = placed->GetComponentInChildren<Enemy>();
        const Ref<Animator> animator = knight->GetComponent<Animator>();
        std::vector<double> casts;
        // Remembers the previous poll, so a Magic state that lasts many polls is counted once, at
        // the poll where it begins.
        bool casting = false;
        // The condition returns false every time, which makes this a run of the full 18 seconds
        // with a poll along the way. That leaves room for two casts even when they are close to 10
        // seconds apart.
        RunUntil(
            [&] {
                // The hero backs away as the knight comes, always beyond its blade.
                hero->transform->SetPosition({knight->transform->Position().x + 6, 0, 0});
                const bool now = animator->CurrentState().IsName("Magic");
                if (now && !casting) casts.push_back(Time::Now());
                casting = now;
                return false;
            },
            18);
        // With fewer than two casts there is no gap to measure, and the loop below would pass
        // without checking anything.
        ASSERT_GE(casts.size(), 2u);
        for (size_t i = 1; i < casts.size(); ++i) {
            EXPECT_GE(casts[i] - casts[i - 1], cooldown - 0.05) << "cast " << i;
            EXPECT_LT(casts[i] - casts[i - 1], cooldown + 3) << "cast " << i;
        }
        // Knight and hero both go before the next pass, which places its own pair.
        Destroy(placed.Get());
        Destroy(hero->sceneObject);
    }
    record.MagicAttackCooldown = authored;
}

// The dog lays its ball at the hero's feet; a blow sends the ball off, away from the blow, and the dog runs after it,
// takes it in its mouth and lays it at the hero's feet again.
TEST_F(CathedralEnemies, TheDogFetchesTheBallStruckForIt) {
    const auto hero = AddHero({3, 0});
    const auto dog = Instantiate(Catalogue::Load<Template>("enemies/cathedral/dog").Get(), {});
    const Ref<DogBall> ball = dog->GetComponentInChildren<DogBall>();
    // Measures from the point where the hero was added, which stays right because nothing here
    // moves the hero.
    const auto byTheHero = [&] { return Distance(Vector2(ball->transform->Position()), Vector2(3, 0)) < 2.2f; };
    ASSERT_TRUE(RunUntil([&] { return !ball->carried; }, 10));
    EXPECT_TRUE(byTheHero());
    RunFor(0.5);

    // Read after the pause and before the blow: the blade's place and the distance the ball
    // travels are both reckoned from here.
    const Vector3 at = ball->transform->Position();
    // The blade is 0.5 wide and centred 0.3 to the right of the ball, so it spans 0.05 to 0.55
    // beyond the ball's centre. The blow therefore comes from the right and the ball has to leave
    // to the left.
    const auto blade = Spawn(R"({"layer": "PlayerAttack", "Rigidbody": {"bodyType": "Kinematic"},
        "BoxCollider": {"isTrigger": true, "size": 0.5}, "HitBox": {}})",
                             {.position = Vector2{at.x + 0.3f, at.y}});
    blade->GetComponent<HitBox>()->SetDamage(DamageData{});
    // The overlap is only noticed when physics steps. The blade is then removed so that it can't
    // strike the ball again on its way.
    Frames(2);
    Destroy(blade.Get());
    ASSERT_TRUE(ball->inPlay);
    const Vector2 toss = GameSettings::SceneObjects().animalSettings.DogThrowBallVelocity;
    // The record gives the toss for one direction, and a blow from the right mirrors its x, hence
    // the minus sign.
    EXPECT_NEAR(ball->body->velocity.x, -toss.x, 0.3f) << "away from the blow";

    // The ball flies towards smaller x, so the minimum is its farthest point. It has to be
    // followed during the run, because the dog brings the ball back afterwards.
    float farthest = at.x;
    ASSERT_TRUE(RunUntil(
        [&] {
            farthest = std::min(farthest, ball->transform->Position().x);
            return ball->carried;
        },
        10))
        << "the dog has it again";
    EXPECT_LT(farthest, at.x - 0.4f);
    // Both flags must be down: a ball that isn't carried may still be in play, and only one that
    // is neither has been laid down again.
    ASSERT_TRUE(RunUntil([&] { return !ball->carried && !ball->inPlay; }, 10));
    EXPECT_TRUE(byTheHero());
    Destroy(dog.Get());
    Destroy(hero->sceneObject);
}

// The disc flies out as far as its record says before it turns back.
TEST_F(CathedralEnemies, TheDiscKnightsDiscReachesItsRecordsDistance) {
    DiscKnightSettings& record = *GameSettings::Areas().cathedral->discKnight;
    const float authored = record.DiscDistance;
    // The hero stands at x 4 in both passes, so a change in reach can only come from the record.
    for (const float distance : {2.f, 4.5f}) {
        SCOPED_TRACE(distance);
        record.DiscDistance = distance;
        const auto hero = AddHero({4, 0});
        const auto placed = Instantiate(Catalogue::Load<Template>("enemies/cathedral/disc_knight").Get(), {});
        // Reach is taken from DiscHome, not from the knight's root, so an offset between the two
        // doesn't enter the measured distance.
        const Ref<Transform> disc = placed->transform->Find("Enemy/Disc"),
                             home = placed->transform->Find("Enemy/DiscHome");
        float reach = 0;
        bool flown = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (disc->sceneObject->IsActiveSelf()) {
                    // The largest distance is kept, since the disc is close to home again by the
                    // time the run ends.
                    reach = std::max(reach, Distance(Vector2(disc->Position()), Vector2(home->Position())));
                    flown = true;
                }
                // Waits for the disc to be active and then inactive again. Without flown, a disc
                // that has not been thrown yet would end the run at once with a reach of 0.
                return flown && !disc->sceneObject->IsActiveSelf();
            },
            20));
        EXPECT_NEAR(reach, distance, 0.1f);
        Destroy(placed.Get());
        Destroy(hero->sceneObject);
    }
    record.DiscDistance = authored;
}

}  // namespace

}  // namespace Morvaine

namespace Morvaine {

namespace {

// The start-ups share a record's damage with the hit boxes they arm: a later change of its sender shows on all.
TEST_F(CathedralEnemies, StartUpsShareTheirRecordsDamageWithWhatTheyArm) {
    const CathedralSettings& cathedral = *GameSettings::Areas().cathedral;
    const auto beast = Instantiate(Catalogue::Load<Template>("enemies/cathedral/dark_beast").Get(), {});
    // Placed at x 8 to keep the knight apart from the beast.
    const auto disc =
        Instantiate(Catalogue::Load<Template>("enemies/cathedral/disc_knight").Get(), {.position = Vector3(8, 0, 0)});
    // The start-ups arm the hit boxes, so they need a few frames before any damage can be read.
    Frames(3);
    const auto hitBox = [](const Ref<SceneObject>& placed, const char* path) {
        return placed->transform->Find(std::string("Enemy/") + path)->GetComponent<HitBox>();
    };
    const auto left = hitBox(beast, "LeftTentacle"), right = hitBox(beast, "RightTentacle");
    ASSERT_TRUE(left->DamageData() && right->DamageData());
    const auto other = Spawn(R"({"name": "Other"})");
    // The sender is changed on the record after the tentacles are armed. Hit boxes holding copies
    // would still name the earlier sender, so the next two checks tell sharing from copying.
    cathedral.darkBeast->AttackDamageData.Setup(other->transform);
    EXPECT_EQ(left->DamageData()->Sender(), other->transform) << "one damage for both tentacles";
    EXPECT_EQ(right->DamageData()->Sender(), other->transform);

    const auto knight = disc->GetComponentInChildren<Enemy>();
    // The disc's damage names the knight as its sender, not the disc's own transform.
    EXPECT_EQ(hitBox(disc, "Disc")->DamageData()->Sender(), knight->transform);
    // The record outlives this test, so it must not go on naming an object that belongs to it.
    cathedral.darkBeast->AttackDamageData.Setup(nullptr);
    Destroy(beast.Get());
    Destroy(disc.Get());
}

}  // namespace

}  // namespace Morvaine
