/*
 * Puts weapons, ammunition, shields and trinkets in the hero's hands and follows what the hero can
 * do with them, from the first press to the return to idle. The fixture stands a hero on a floor,
 * and its helper equips an item the way the game does, so the tests run through the real inventory
 * and arsenal. They press keys, wait for a state by name of its type, and then compare item
 * counts, mana, cooldown keys and hit boxes. What is spent is checked apart from the pose, since
 * arrows and mana go at a later moment than the press.
 */
#include "data/items/equipment.hpp"
#include "player/player_test.hpp"
#include "world/scene_objects/platforms.hpp"

namespace Morvaine {
namespace {

class HeroArsenal : public PlayerTest {
protected:
    // The hero starts a hair above the floor and has 0.3 seconds to land, so the tests begin with
    // a hero at rest.
    void SetUp() override {
        AddFloor();
        SpawnHero({0, 0.02f});
        RunFor(0.3);
    }
    template <class T>
    T* Item(const std::string& address) {
        return Catalogue::Load<T>("items/" + address);
    }
    /// Puts an item in hand, as the equipment screen does.
    void Wear(EquipmentItemData* item, SlotType slot, int count = 0) {
        // At least one item is added even when no count is given, because the item should be owned
        // before it is equipped. The count comes on top of what the hero already has. The arsenal
        // learns of the change from the update call, so leaving that out would test the old
        // equipment.
        auto& inventory = hero->Inventory();
        inventory.AddItem(item, std::max(count, 1));
        inventory.SetEquippedItem(item, slot);
        PlayerReference::InvokeUpdateArsenal();
        Frames();
    }
    int Held(const ItemData* item) const { return hero->Inventory().GetQuantityOfItem(item); }
};

TEST_F(HeroArsenal, ABowChargesWhilePrimaryIsHeldAndShootsOnceOnRelease) {
    auto* bow = Item<WeaponItemData>("weapons/yew_bow");
    auto* arrows = Item<ArrowItemData>("arrows/iron_arrow");
    Wear(bow, SlotType::Weapon);
    Wear(arrows, SlotType::Arrow, 5);
    const int before = Held(arrows);
    // "k" is primary: holding it draws the bow and letting go looses the arrow. The count
    // therefore has to stay the same through the change of pose and drop by one only after the
    // release.
    Hold("k");
    Frames(3);
    EXPECT_TRUE(Is<StandRangeShootPS>()) << StateName();
    EXPECT_TRUE(hero->Arsenal().ArrowNocked());
    // Crouching and standing again keep the one charge.
    Hold("s");
    Frames(3);
    EXPECT_TRUE(Is<CrouchRangeShootPS>()) << StateName();
    Release("s");
    Frames(3);
    EXPECT_TRUE(Is<StandRangeShootPS>()) << StateName();
    EXPECT_EQ(Held(arrows), before);
    Release("k");
    Frames(2);
    EXPECT_EQ(Held(arrows), before - 1);
    EXPECT_FALSE(hero->Arsenal().ArrowNocked());
    EXPECT_TRUE(hero->Buffer().HasKey(PlayerBlackboard::RangedShootCooldown));
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    EXPECT_TRUE(Is<IdlePS>()) << StateName();
}

// The last arrow loosed as a strong shot with primary held: the bow state finds no arrow on landing and goes back to
// idle from inside its own entry. The hero must not then listen to its buttons twice.
TEST_F(HeroArsenal, ABowStateThatFindsNoArrowLeavesOnceAndListensOnce) {
    Wear(Item<WeaponItemData>("weapons/yew_bow"), SlotType::Weapon);
    Wear(Item<ArrowItemData>("arrows/iron_arrow"), SlotType::Arrow, 1);
    Hold("k");
    Frames();
    // Pressing the second attack with primary still down turns the charge into the strong shot.
    // Releasing only "l" afterwards leaves "k" held, which is what sends the hero back to the bow
    // state with no arrow left.
    Hold("l");
    Frames(2);
    ASSERT_TRUE(Is<StandStrongShootPS>()) << StateName();
    Release("l");
    RunUntil([&] { return Is<IdlePS>(); }, 3);
    ASSERT_TRUE(Is<IdlePS>()) << StateName();
    Release("k");
    Frames();
    // A state that is entered twice but left once would leave a second subscription behind, and
    // each press would then act twice.
    EXPECT_EQ(hero->Input().OnJumpDown.Count(), 1);
    EXPECT_EQ(hero->Input().OnDashDown.Count(), 1);
}

// Each bow pose holds the bow at its own point; the strong shot tilts it, and its arrow flies as fast as any other.
TEST_F(HeroArsenal, EachBowPoseHoldsTheBowAtItsOwnPoint) {
    auto* arrows = Item<ArrowItemData>("arrows/iron_arrow");
    Wear(Item<WeaponItemData>("weapons/yew_bow"), SlotType::Weapon);
    Wear(arrows, SlotType::Arrow, 5);
    auto& arsenal = hero->Arsenal();
    // Makes a marker that is a child of the hero, so its place is relative to the hero. The three
    // poses get points that differ from one another, which lets the checks tell which one the bow
    // was moved to.
    const auto point = [&](float x, float y) {
        const Ref<SceneObject> made = SceneObject::Create("Point");
        made->transform->SetParent(hero->transform);
        made->transform->SetLocalPosition({x, y, 0});
        return made->transform;
    };
    arsenal.standRangeShotPivotPoint = point(0.3f, 0.9f);
    arsenal.crouchRangeShotPivotPoint = point(0.3f, 0.5f);
    arsenal.strongShootRangePivotPoint = point(0.4f, 1.1f);
    const auto held = [&] { return Vector2(arsenal.weaponPivot->LocalPosition()); };
    const auto tilt = [&] { return arsenal.weaponPivot->LocalEulerAngles().z; };

    Hold("k");
    Frames(3);
    ASSERT_TRUE(Is<StandRangeShootPS>()) << StateName();
    EXPECT_EQ(held(), Vector2(0.3f, 0.9f));
    EXPECT_NEAR(tilt(), 0, 0.01f);
    Hold("s");
    Frames(3);
    ASSERT_TRUE(Is<CrouchRangeShootPS>()) << StateName();
    EXPECT_EQ(held(), Vector2(0.3f, 0.5f));
    Release("s");
    Frames(2);
    Release("k");
    Frames(2);
    // Kept so that the first arrow can be told from the strong shot's, as both may be in the scene
    // when the speeds are compared.
    const Ref<ArrowProjectile> plain = Scenes::FindComponent<ArrowProjectile>();
    ASSERT_TRUE(plain);
    const float plainSpeed = plain->GetComponent<Rigidbody>()->velocity.Length();
    // Idle alone is not enough: the cooldown of the first shot has to run out too before the next
    // shot is asked for.
    RunUntil([&] { return Is<IdlePS>() && !hero->Buffer().HasKey(PlayerBlackboard::RangedShootCooldown); }, 3);

    Tap("l");
    ASSERT_TRUE(Is<StandStrongShootPS>()) << StateName();
    Frames();
    EXPECT_EQ(held(), Vector2(0.4f, 1.1f));
    const float degrees = GameSettings::Player().physics.strongShootRotationDegrees;
    // Angles repeat every 360 degrees, so the difference is reduced to the nearest turn. A tilt of
    // -30 that reads as 330 differs by 360, and the remainder is 0.
    EXPECT_NEAR(std::remainder(tilt() - degrees, 360.f), 0, 0.1f);
    // Five arrows less the plain shot and the strong one leaves three, so this waits until the
    // second arrow has gone.
    ASSERT_TRUE(RunUntil([&] { return Held(arrows) == 3; }, 3));
    Frames();
    // Stays 0 if no second arrow is found, and the comparison with the first arrow's speed then
    // fails instead of passing unnoticed.
    float strongSpeed = 0;
    for (const Ref<ArrowProjectile>& arrow : Scenes::FindComponents<ArrowProjectile>()) {
        if (arrow != plain) strongSpeed = arrow->GetComponent<Rigidbody>()->velocity.Length();
    }
    EXPECT_NEAR(strongSpeed, plainSpeed, 0.05f * plainSpeed);
}

TEST_F(HeroArsenal, ChangingToABuildWithoutABowDuringAStrongShotShootsNothing) {
    auto* arrows = Item<ArrowItemData>("arrows/iron_arrow");
    Wear(Item<WeaponItemData>("weapons/yew_bow"), SlotType::Weapon);
    Wear(arrows, SlotType::Arrow, 3);
    auto& inventory = hero->Inventory();
    // Two switches lead back to the first build, so this empties the weapon slot of the other
    // build and returns to the one with the bow.
    inventory.SwitchBuild();
    inventory.SetEquippedItem(nullptr, SlotType::Weapon);
    inventory.SwitchBuild();
    Tap("l");
    ASSERT_TRUE(Is<StandStrongShootPS>()) << StateName();
    // The strong shot is no fight, so the build may change before the arrow leaves: to one with no weapon.
    inventory.SwitchBuild();
    RunUntil([&] { return Is<IdlePS>(); }, 3);
    EXPECT_EQ(Held(arrows), 3);
    EXPECT_FALSE(hero->Arsenal().ArrowNocked());
}

TEST_F(HeroArsenal, AStaffCastsItsSpellForManaAndCoolsDown) {
    Wear(Item<WeaponItemData>("weapons/tide_staff"), SlotType::Weapon);
    const float mana = hero->Status().CurrentMP();
    Tap("l");
    EXPECT_TRUE(Is<StandRangeSpellPS>()) << StateName();
    // The mana goes at some point in the cast and not on the press, so the test waits for it to
    // fall.
    RunUntil([&] { return hero->Status().CurrentMP() < mana; }, 1);
    EXPECT_LT(hero->Status().CurrentMP(), mana);
    EXPECT_TRUE(hero->Buffer().HasKey(PlayerBlackboard::RangedSpellCooldown));
    RunUntil([&] { return Is<IdlePS>(); }, 2);
    EXPECT_TRUE(Is<IdlePS>()) << StateName();
}

TEST_F(HeroArsenal, ThrowingTheLastKnifeInTheRiseLeavesNothingToReadOnTheWayDown) {
    auto* knife = Item<SubWeaponItemData>("sub_weapons/knife");
    // Takes away all but one knife, whatever number the hero starts with, so that the throw below
    // uses up the last.
    hero->Inventory().RemoveItem(knife, Held(knife) - 1);
    ASSERT_EQ(Held(knife), 1);
    Hold("space");
    Frames(3);
    Tap("r");
    EXPECT_TRUE(Is<JumpSubWeaponPS>()) << StateName();
    RunUntil([&] { return Held(knife) == 0; }, 1);
    // The jump is held until the knife has gone, so the throw happens in the rise. The state then
    // has to finish the way down with an empty slot.
    Release("space");
    RunUntil([&] { return Is<IdlePS>(); }, 3);
    EXPECT_TRUE(Is<IdlePS>()) << StateName();
    EXPECT_FALSE(hero->Buffer().HasKey(PlayerBlackboard::SubWeaponCooldown));
}

TEST_F(HeroArsenal, AnAccessoryMovedToTheOtherSlotKeepsItsEffect) {
    auto* ring = Item<AccessoryItemData>("accessories/titan_ring");
    ASSERT_FALSE(ring->equipmentEffects.empty());
    Wear(ring, SlotType::SecondaryAcessory);
    ASSERT_TRUE(hero->Status().IsRunning(ring->equipmentEffects[0].get()));
    // The ring goes straight from one slot to the other without being taken off in between. If the
    // update stopped the old slot's effects after starting the new slot's, the effect would be
    // gone although the ring is still worn.
    hero->Inventory().SetEquippedItem(ring, SlotType::PrimaryAcessory);
    PlayerReference::InvokeUpdateArsenal();
    EXPECT_TRUE(hero->Status().IsRunning(ring->equipmentEffects[0].get()));
}

TEST_F(HeroArsenal, ThornsOnTheBodyAndTheShieldAreReadyWhenTheirItemsAreWorn) {
    Wear(Item<ArmorItemData>("armors/briar_mail"), SlotType::Armor);
    // The mail's thorns come out with a dash, and go back in as it ends.
    Hold("d");
    Frames();
    Tap("leftShift");
    EXPECT_TRUE(Is<GroundDashPS>()) << StateName();
    EXPECT_TRUE(hero->Arsenal().bodySpikesHitBox->sceneObject->IsActiveSelf());
    Release("d");
    RunUntil([&] { return !Is<GroundDashPS>(); }, 2);
    EXPECT_FALSE(hero->Arsenal().bodySpikesHitBox->sceneObject->IsActiveSelf());
    Wear(Item<ShieldItemData>("shields/thorn_wall"), SlotType::Shield);
    Hold("l");
    Frames(3);
    EXPECT_TRUE(Is<StandBlockPS>()) << StateName();
    Release("l");
    Frames(3);
}

TEST_F(HeroArsenal, WithTheRelicTheHeroTakesARingAheadSwingsAndJumpsOff) {
    hero->Inventory().AddItem(Item<RelicItemData>("relics/bell_rope"), 1);
    // The ring hangs ahead of the hero and too high to reach from the floor; 0.3 seconds of
    // jumping bring it into range, which HasRing confirms before the rope is thrown.
    Instantiate(Catalogue::Load<Template>("world/objects/rope_ring"), {.position = Vector3{1.6f, 3.2f, 0}});
    Hold("space");
    RunFor(0.3);
    Release("space");
    ASSERT_TRUE(hero->Rope().HasRing());
    Tap("f");
    ASSERT_TRUE(Is<RopePS>()) << StateName();
    RunFor(0.8);
    EXPECT_TRUE(Is<RopePS>()) << StateName();
    // Feet still well above the floor after 0.8 seconds show a hero that hangs from the rope and
    // has not just dropped.
    EXPECT_GT(Feet().y, 0.5f);
    Tap("space");
    EXPECT_TRUE(Is<JumpPS>()) << StateName();
    EXPECT_GT(hero->Blackboard().AirBoost, 0);
    RunUntil([&] { return Is<IdlePS>() || Is<RunPS>(); }, 4);
    // The swing can tilt the hero, so it must be upright again after landing: 0.99 allows a lean
    // of about 8 degrees.
    EXPECT_TRUE(hero->Physics().Transform().Up().y > 0.99f);
}

}  // namespace
}  // namespace Morvaine
