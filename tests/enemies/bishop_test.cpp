#include "enemies/cathedral/bishop.hpp"
#include "data/battle/hit_box.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "data/player_model/player_reference.hpp"
#include "enemies/area_enemies.hpp"
#include "engine/base/time.hpp"

namespace Morvaine {

namespace {

class Bishop : public AreaEnemies {
protected:
    Bishop() : record(*GameSettings::Areas().cathedral->bishop) {}

    /// The bishop at the origin and the hero beside it, which it takes for the hero.
    void Place(Vector2 heroAt) {
        hero = AddHero(heroAt);
        PlayerReference::PlayerCenter = hero->transform;
        PlayerReference::PlayerPivot = hero->transform;
        placed = Instantiate(Catalogue::Load<Template>("enemies/cathedral/bishop").Get(), {});
        bishop = placed->GetComponentInChildren<BishopEnemyGraph>();
        scythe = bishop->scytheHitBox;
    }

    BishopSettings& record;
    Ref<Dummy> hero;
    Ref<SceneObject> placed;
    Ref<BishopEnemyGraph> bishop;
    Ref<HitBox> scythe;
};

TEST_F(Bishop, VanishesStrikesThrowsItsScytheAndDies) {
    Place({2.5f, 0});
    const auto animator = bishop->animator;
    ExpectEveryAttackHurts(
        *animator, {"Teleport_Start", "Teleport_Finish", "Attack_Before", "Attack_After", "Throw_Start", "Throw_End"},
        *hero, 90);
    StrikeUntilDead(bishop->GetComponent<Enemy>(), 200);
    EXPECT_TRUE(RunUntil([&] { return !bishop->sceneObject->IsActiveSelf(); }, 6)) << "it dies after its fall";
    EXPECT_EQ(experience, std::vector<int>{record.xp});
}

// The scythe flies a fixed step's way in each fixed step, whatever the frame rate, and not at all while paused.
TEST_F(Bishop, TheScytheFliesAtOneSpeedAtAnyFrameRateAndHangsWhilePaused) {
    record.CloseAttackChance = 0;
    record.StayIdleChance = 0;
    record.ThrowAttackCooldown = 0.2f;
    const struct {
        double frame;
        float scale;
    } cases[] = {{1 / 30.0, 1}, {1 / 144.0, 1}, {1 / 60.0, 0}};
    std::vector<float> flown;
    for (const auto& c : cases) {
        Place({2.5f, 0});
        ASSERT_TRUE(RunUntil([&] { return scythe->sceneObject->IsActiveSelf(); }, 30));
        frameSeconds = c.frame;
        Time::SetScale(c.scale);
        const Vector3 from = scythe->transform->Position();
        RunFor(0.2);
        flown.push_back(Distance(from, scythe->transform->Position()));
        Time::SetScale(1);
        frameSeconds = 0.02;
        Destroy(placed.Get());
        Destroy(hero->sceneObject);
        Frames(2);
    }
    EXPECT_NEAR(flown[0], record.ScytheSpeed * 0.2f, 0.15f);
    EXPECT_NEAR(flown[1], flown[0], 0.15f);
    EXPECT_EQ(flown[2], 0);
}

// A dodge's vanish ends while the attack that the next frame chose is under way: the attack stays locked to its end.
TEST_F(Bishop, AnAttackAfterADodgeIsNeverLetLooseInItsMiddle) {
    record.FleeChance = 100;
    record.CloseAttackCooldown = 0.3f;
    record.ThrowAttackCooldown = 0.3f;
    Place({2.5f, 0});
    int attackingFrames = 0, loose = 0;
    RunUntil(
        [&] {
            PlayerReference::PlayerAttack();
            if (bishop->Attacking()) {
                ++attackingFrames;
                if (!bishop->Locked()) ++loose;
            }
            return false;
        },
        20);
    EXPECT_GT(attackingFrames, 50);
    EXPECT_EQ(loose, 0);
}

}  // namespace

}  // namespace Morvaine
