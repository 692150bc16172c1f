#include "player/hit_boxes.hpp"
#include "core/pool/object_pool.hpp"
#include "data/items/equipment.hpp"
#include "player/player_test.hpp"

namespace Morvaine {
namespace {

class HeroHitBoxes : public PlayerTest {
protected:
    void SetUp() override {
        AddFloor();
        SpawnHero({0, 0.02f});
        RunFor(0.3);
    }
    void Wear(EquipmentItemData* item, SlotType slot, int count = 1) {
        hero->Inventory().AddItem(item, count);
        hero->Inventory().SetEquippedItem(item, slot);
        PlayerReference::InvokeUpdateArsenal();
        Frames();
    }
    static DamageData Blow(int value) {
        DamageData data;
        data.Value = {value, value + 1};
        return data;
    }
};

TEST_F(HeroHitBoxes, AThrownHatchetCutsThroughEveryBodyInItsPathAndAgainWhileOneStaysInIt) {
    // A slow hatchet through a wide body, then a narrow one.
    const auto wide = AddDummy({1.5f, 1}, {1.2f, 1});
    const auto narrow = AddDummy({3.2f, 1}, {0.3f, 1});
    const auto hatchet =
        ObjectPool::SpawnPooledObject<Axe>(Catalogue::Load<Template>("player/projectiles/hatchet"), Vector2{0.4f, 1});
    hatchet->ShootExplicitVelocity(std::make_shared<Damage>(Blow(3)), {2, 0});
    RunFor(1.6);
    // About 0.75 s inside the wide one: struck on entry, then every 0.2 s.
    EXPECT_GE(wide->blows.size(), 3u);
    EXPECT_LE(wide->blows.size(), 5u);
    EXPECT_FALSE(narrow->blows.empty());
    EXPECT_TRUE(hatchet->sceneObject->IsActiveSelf());
    // Once past, the wide body is struck no more.
    const size_t wideBlows = wide->blows.size();
    RunFor(0.6);
    EXPECT_EQ(wide->blows.size(), wideBlows);
}

TEST_F(HeroHitBoxes, TheGaleBowsStrongShotRaisesAGaleThatKeepsSweepingAndCutting) {
    Wear(Catalogue::Load<WeaponItemData>("items/weapons/gale_bow"), SlotType::Weapon);
    Wear(Catalogue::Load<ArrowItemData>("items/arrows/iron_arrow"), SlotType::Arrow, 5);
    // Behind the hero, out of the arrow's way.
    const auto behind = AddDummy({-0.6f, 0.6f});
    Tap("l");
    ASSERT_TRUE(Is<StandStrongShootPS>()) << StateName();
    Frames();
    const auto gale = hero->parentTransform->GetComponentInChildren<SkyCutterHitBox>();
    ASSERT_TRUE(gale);
    std::set<std::string> swept;
    double sweeping = 0;
    while (Is<StandStrongShootPS>() && sweeping < 3) {
        const auto state = gale->animator->CurrentState();
        // A sweep that has ended gives way to the next within a frame.
        EXPECT_LT(state.normalizedTime, 1.1f);
        swept.insert(std::string(state.name));
        Frames();
        sweeping += frameSeconds;
    }
    EXPECT_GE(swept.size(), 2u) << "one sweep follows another";
    EXPECT_GE(behind->blows.size(), 2u);
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    EXPECT_FALSE(hero->parentTransform->GetComponentInChildren<SkyCutterHitBox>());
}

TEST_F(HeroHitBoxes, TheSpinsDustShowsOnlyOnGroundUnderItsWholeWidth) {
    // A block whose top is at 1, from 8 to 12; the floor at 0 ends at 40.
    AddGround({10, 0.5f}, {4, 1});
    const Template* dust = Catalogue::Load<Template>("effects/hero/spin_dust");
    struct Case {
        Vector2 at;
        bool shown;
    };
    for (const Case c : {Case{{10, 1}, true}, Case{{11.5f, 1}, false}, Case{{8.5f, 1}, false}, Case{{30, 0}, true},
                         Case{{39.5f, 0}, false}}) {
        const auto spawned = ObjectPool::SpawnPooledObject(dust, c.at);
        const auto whirl = spawned->GetComponentInChildren<SpinWhipDust>();
        Frames(2);
        EXPECT_EQ(whirl->CheckGround(), c.shown) << c.at.x;
        EXPECT_EQ(whirl->spriteRenderer->forceRenderingOff, !c.shown) << c.at.x;
        ObjectPool::ReturnToPool(spawned);
    }
}

}  // namespace
}  // namespace Morvaine
