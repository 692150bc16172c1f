/*
 * Checks the player's rules on the fixture's slot, inventory and attributes: settings, levels,
 * damage, health, equipment, ingredients, drops and input locks. The last tests send a slot
 * through its file. They call Save, SaveSlot and LoadSlot in that order, then Begin before they
 * read the inventory and attributes again. Many expected numbers come from the game's own content,
 * so retuning that content can change them.
 */
#include <functional>

#include "core/persistence/persistence_manager.hpp"
#include "core/utils/string_utils.hpp"
#include "data/data_test.hpp"
#include "data/settings/general_settings.hpp"
#include "data/settings/player_settings.hpp"
#include "data/settings/scene_objects_settings.hpp"
#include "data/settings/ui_settings.hpp"

namespace Morvaine {

using PlayerModel = DataTest;

TEST_F(PlayerModel, TheEnvironmentChoosesTheSettings) {
    EXPECT_FALSE(GameSettings::Platform().godMode);
    // One colour for each enum entry: a new damage or effect type needs its colour in the settings
    // as well.
    EXPECT_EQ(GameSettings::UI().damageColors.size(), EnumEntries<DamageType>().size());
    EXPECT_EQ(GameSettings::UI().effectColors.size(), EnumEntries<EffectType>().size());
    const auto registry = Catalogue::Load<GameSettings>("settings/game");
    registry->environment = EnvironmentState::Develop;
    // The new environment is applied by Initialize; setting the field is followed by this call
    // before the platform settings are read again.
    registry->Initialize();
    EXPECT_TRUE(GameSettings::Platform().godMode);
    Restart();
    // After a restart no settings are chosen yet, and asking for them throws instead of handing
    // out the earlier ones.
    EXPECT_THROW(GameSettings::General(), NullReferenceError);
}

TEST_F(PlayerModel, AllContentLoadsAndItemNamesAreUnique) {
    EXPECT_EQ(Catalogue::CheckEverything(), std::vector<std::string>{});
    std::vector<Ref<ItemData>> seen;
    for (const std::string& address : Catalogue::WithLabel("Item")) {
        const auto item = Catalogue::Load<ItemData>(address);
        EXPECT_FALSE(ItemDataExtension::ContainsItem(seen, item)) << address;
        EXPECT_TRUE(item->IconSprite().Get()) << address;
        // Added after the check, or each item would be found as its own duplicate.
        seen.push_back(item);
    }
    // Without this, a label that matches nothing would let the loop pass with no item checked.
    EXPECT_FALSE(seen.empty());
}

TEST_F(PlayerModel, LevelsComeOneAtATimeAlongTheCurve) {
    for (const auto& [level, needed] : {std::pair{1, 100}, {2, 283}, {3, 468}, {10, 1819}, {98, 27163}}) {
        PlayerAttributes player({.level = level});
        player.CalculateNextLevelXP();
        EXPECT_EQ(player.NextLevelXP, needed);
    }
    // Level 1 needs 100, so 300 are left at level 2. That is more than the 283 needed there, yet
    // one call raises one level. The next call, even with 0, takes the 283 and leaves 17 at level
    // 3. Each of the two levels gives one attribute point.
    attributes->AddXP(400);
    EXPECT_EQ(attributes->Level, 2);
    attributes->AddXP(0);
    EXPECT_EQ(attributes->Level, 3);
    EXPECT_EQ(attributes->CurrentXP, 17);
    EXPECT_EQ(attributes->AttributePoints, 2);
}

TEST_F(PlayerModel, DamageAddsRankAndAttributeWithHalvesToEven) {
    // The results fit 1.5 for each point of strength: 7.5 goes up to 8, 10.5 down to 10 and 13.5
    // up to 14. Rounding halves upwards would give 11 for the middle case.
    for (const auto& [strength, damage] : {std::pair{5, 8}, {7, 10}, {9, 14}}) {
        EXPECT_EQ(attributes->CalculateDamageScale({}, strength, 0, 0), damage);
    }
    const auto sword = inventory->CurrentBuild().Weapon;
    // Read before the upgrade, since afterwards the same call would describe the following rank.
    const int gain = inventory->GetModifierOfNextUpgrade(sword).PhysicalDamageUpgrade;
    const int added = gain + attributes->GetAttributeDamage(sword->playerPhysicalDamage);
    inventory->UpgradeRank(sword);
    // With a gain of zero the next check would hold even if the upgrade did nothing.
    EXPECT_GT(gain, 0);
    EXPECT_EQ(inventory->GetPhysicalDamage(), (sword->playerPhysicalDamage.damage.Value + Vector2Int{added, added}));
}

TEST_F(PlayerModel, HealthKeepsItsShareAcrossEquipmentButNeverFallsToZero) {
    const auto coat = inventory->CurrentBuild().Armor;
    const struct {
        // In the first case more vitality lifts 25 to 28. In the second, losing vitality would
        // scale 1 health down, but it stays at 1. In the third, 0 stays 0, so a change of
        // equipment does not revive the hero.
        int oldVitality, health, newVitality, expected;
    } cases[] = {{0, 25, 1, 28}, {10, 1, 0, 1}, {0, 0, 10, 0}};
    for (const auto& c : cases) {
        coat->vitality = c.oldVitality;
        // Settles the maximum for the old vitality before the health is set. Otherwise the second
        // update would scale from what the previous case left behind.
        attributes->UpdateArsenal(*inventory);
        attributes->CurrentHP = c.health;
        coat->vitality = c.newVitality;
        attributes->UpdateArsenal(*inventory);
        EXPECT_EQ(attributes->CurrentHP, c.expected);
    }
}

TEST_F(PlayerModel, CountedItemsStopAtTheirLimitAndLeaveBothBuildsWhenUsedUp) {
    const auto potion = Item("potions/mana_potion");
    // Succeeds although just 5 of the 9 fit; the call fails when there is room for none, as two
    // lines below.
    EXPECT_TRUE(inventory->AddItem(potion, 9));
    EXPECT_EQ(inventory->GetQuantityOfItem(potion), 5);
    EXPECT_FALSE(inventory->AddItem(potion));
    // The relic raises the limit, so one more potion fits and the count becomes 6.
    inventory->AddItem(inventory->relicForPotionsLimit);
    EXPECT_TRUE(inventory->AddItem(potion));
    EXPECT_TRUE(SameItem(slot->playerInventory->SecondaryBuild->PrimaryPotion, potion));

    // Equipping the new potion as primary leaves the health potion in the secondary slot instead
    // of dropping it.
    inventory->SetEquippedItem(potion, SlotType::PrimaryPotion);
    EXPECT_EQ(inventory->CurrentBuild().SecondaryPotion->name, "health_potion");
    // Takes the last of the 5 + 1 potions, which must clear the slot in the build not in use as
    // well as in the current one.
    inventory->RemoveItem(potion, 6);
    EXPECT_FALSE(inventory->CurrentBuild().PrimaryPotion);
    EXPECT_TRUE(inventory->CurrentBuild().SecondaryPotion);
    EXPECT_FALSE(slot->playerInventory->SecondaryBuild->PrimaryPotion);
    // Removing an item that is no longer held throws, so the count cannot go below zero.
    EXPECT_THROW(inventory->RemoveItem(potion), std::out_of_range);
}

TEST_F(PlayerModel, ANewWeaponFillsTheEmptyBuildAndAStaffExcludesAShield) {
    const auto staff = Item("weapons/tide_staff");
    EXPECT_TRUE(inventory->AddItem(staff));
    // A weapon already held is refused, unlike a counted item with room left.
    EXPECT_FALSE(inventory->AddItem(staff));
    inventory->AddItem(Item("shields/thorn_wall"));
    // The staff went to the other build by itself, and that build has no shield. Switching back
    // shows that the first build kept its own.
    inventory->SwitchBuild();
    EXPECT_TRUE(SameItem(inventory->CurrentBuild().Weapon, staff));
    EXPECT_FALSE(inventory->CurrentBuild().Shield);
    inventory->SwitchBuild();
    EXPECT_TRUE(inventory->CurrentBuild().Shield);
    // Now the staff enters the build that holds the shield, and the shield has to leave it.
    inventory->SetEquippedItem(staff, SlotType::Weapon);
    EXPECT_FALSE(inventory->CurrentBuild().Shield);
}

TEST_F(PlayerModel, EndingAKnifeBonusTakesOnlyTheExtraKnives) {
    inventory->AddBonusKnifes(3);
    inventory->AddBonusKnifes(5);
    // Twenty are offered and the count stops at 13. Ending the bonus of 5 then takes 3 knives, not
    // 5, and leaves 10: the argument is not the number of knives lost.
    inventory->AddItem(inventory->knife, 20);
    EXPECT_EQ(inventory->GetQuantityOfItem(inventory->knife), 13);
    inventory->RemoveBonusKnifes(5);
    EXPECT_EQ(inventory->GetQuantityOfItem(inventory->knife), 10);
}

TEST_F(PlayerModel, RefiningNeedsTheIngredientsOfItsRankAndBuyingNeedsTheGold) {
    const auto sword = inventory->CurrentBuild().Weapon;
    for (const auto& [material, quantity] : ItemExtensions::GetRefineIngredients(sword, 1))
        inventory->AddItem(material, quantity);
    EXPECT_TRUE(inventory->HasIngredients(ItemExtensions::GetRefineIngredients(sword, 1)));
    // What was gathered for rank 1 does not cover rank 2.
    EXPECT_FALSE(inventory->HasIngredients(ItemExtensions::GetRefineIngredients(sword, 2)));
    // There is no next step from the top rank, so a caller has to rule that rank out before
    // asking.
    EXPECT_THROW(ItemExtensions::GetRefineIngredients(sword, InventoryController::MaxRank), std::out_of_range);
    inventory->AddGold(10);
    // A payment is all or nothing: the refused 11 leaves the 10 in place, as the next line shows.
    EXPECT_FALSE(inventory->RemoveGold(11));
    EXPECT_TRUE(inventory->RemoveGold(10));
}

TEST_F(PlayerModel, TheSceneObjectsTuningIsReadWithoutNamingItsGroups) {
    SceneObjectsSettings settings;
    // Every number of the groups made different, so that an accessor reading another field shows.
    float next = 1;
    // The outer loop visits the groups and the inner one their fields. Floats and vectors are
    // filled; fields of other types keep their values. Braces evaluate from left to right, so a
    // vector's x is always one less than its y.
    PlaceOfValue(settings).ForEachField([&](std::string_view, Place group) {
        group.ForEachField([&](std::string_view, Place field) {
            if (field.type == &TypeOf<float>()) *static_cast<float*>(field.address) = next++;
            if (field.type == &TypeOf<Vector2>()) *static_cast<Vector2*>(field.address) = {next++, next++};
        });
    });
    const AnimalSettings& animals = settings.animalSettings;
    const struct {
        float read, field;
    } numbers[] = {
        {settings.SwingRadiusOffset(), settings.ropeRingSettings.swingRadiusOffset},
        {settings.SwingMinDistance(), settings.ropeRingSettings.swingMinDistance},
        {settings.GasDelayToDisableHitBox(), settings.objectsSettings.gasDelayToDisableHitBox},
        {settings.BallVelocity(), settings.objectsSettings.ballVelocity},
        {settings.BigBoxMass(), settings.miscellaneousSettings.bigBoxMass},
        {settings.RatRunSpeed(), animals.runSpeed},
        {settings.RatActionChance(), animals.actionChance},
        {settings.FindGroundRaycastDistance(), animals.findGroundRaycastDistance},
        {settings.TimeToDisable(), animals.timeToDisable},
        {settings.DogIdleStandTime(), animals.DogIdleStandTime},
        {settings.RatRunDistanceRange().x, animals.runDistanceRange.x},
        {settings.RatIdleWaitRange().y, animals.ratIdleWaitRange.y},
        {settings.FrogIdleWaitRange().x, animals.frogIdleWaitRange.x},
        {settings.YVelocityRange().y, animals.yVelocityRange.y},
        {settings.DogFollowRunSpeed().x, animals.DogFollowRunSpeed.x},
    };
    for (size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(numbers[i].read, numbers[i].field) << "case " << i;
    // Compared by address: these accessors must return the group's own record, not a copy.
    EXPECT_EQ(&settings.RockHammerDamage(), &settings.objectsSettings.rockHammerDamage);
    EXPECT_EQ(&settings.PotHeavyDrop(), &settings.potDrop.potHeavyDrop);

    // The game's own, as the traps and animals read them.
    const SceneObjectsSettings& game = GameSettings::SceneObjects();
    EXPECT_EQ(game.RatActionChance(), 60);
    EXPECT_EQ(game.RatRunDistanceRange(), (Vector2{0.8f, 2.5f}));
    EXPECT_EQ(game.BallVelocity(), 3.5f);
    EXPECT_EQ(game.SwingAngle(), 110);
}

TEST_F(PlayerModel, APotWithoutItemsStillRollsItsCoins) {
    const DropChanceData& table = GameSettings::SceneObjects().PotLightDrop();
    // Copies the table without its items but with its coins.
    const DropChanceData coinsOnly(table, false, true);
    EXPECT_FALSE(table.droppedItems.empty());
    EXPECT_TRUE(coinsOnly.droppedItems.empty());
    // The highest roll gives one less than the range's y, so the upper end is exclusive and a roll
    // of exactly 1 does not pass it.
    Random::Replace([] { return 1.0f; });
    EXPECT_EQ(coinsOnly.BronzeCoins(), table.bronzeCoinsRange.y - 1);
}

TEST_F(PlayerModel, InputStaysOffUntilEveryLockerHasLetGo) {
    std::vector<bool> heard;
    PlayerReference::OnPlayerInputBlockSet.Subscribe(this, [&](bool blocked) { heard.push_back(blocked); });
    // Lockers are told apart by address, so two variables of equal value still count as two.
    const int menu = 0, cutscene = 0;
    PlayerReference::SetActivePlayerInput(false, &menu);
    PlayerReference::SetActivePlayerInput(false, &cutscene);
    PlayerReference::SetActivePlayerInput(true, &menu);
    EXPECT_FALSE(PlayerReference::InputActive());
    PlayerReference::Reset();
    // Listeners hear changes of the whole state, not each call: true at the first lock, nothing at
    // the second lock or the first release, and false when Reset drops the lock still held.
    EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST_F(PlayerModel, ACharacterComesBackFromItsSlotFile) {
    inventory->AddItem(Item("weapons/tide_staff"));
    inventory->UpgradeRank(Item("weapons/tide_staff"));
    inventory->AddItem(Item<ItemData>("materials/iron_ore"), 7);
    inventory->AddGold(120);
    inventory->SwitchBuild();
    attributes->AddXP(130);
    attributes->AddAttribute(BaseAttribute::Wisdom);
    // The attributes have to be converted into the slot here, whereas the inventory needs no such
    // call before Save.
    slot->playerStatus = attributes->ConvertToSerializedData();
    attributes->AddOrb(OrbType::Mana);
    slot->discoveredSlots->push_back({2, -1});
    slot->timePerArea.At(GameArea::City) = 12.5f;
    // Taken while the staff's build is the current one, so the comparison after loading also
    // covers which build was in use.
    const Vector2Int magic = inventory->GetMagicDamage();
    PersistenceManager::Save(slot);
    PersistenceManager::SaveSlot(1);

    // The restart comes before the load, so that what is read below comes from the file and not
    // from memory.
    Restart();
    PersistenceManager::LoadSlot(1);
    Begin();
    EXPECT_EQ(inventory->GetMagicDamage(), magic);
    // One upgrade gives 2, since ranks start at 1.
    EXPECT_EQ(inventory->GetEquipmentRank(inventory->CurrentBuild().Weapon), 2);
    EXPECT_EQ(inventory->GetQuantityOfItem(Item<ItemData>("materials/iron_ore")), 7);
    EXPECT_EQ(inventory->Gold(), 120);
    EXPECT_EQ(slot->playerInventory->PrimaryBuild->Equipped().size(), 5u);
    EXPECT_EQ(attributes->Level, 2);
    // Of the 130 gained, level 1 used 100.
    EXPECT_EQ(attributes->CurrentXP, 30);
    EXPECT_EQ(attributes->MaxMP(), 60);
    EXPECT_EQ(*slot->discoveredSlots, (std::vector<Vector2>{{2, -1}}));
    EXPECT_EQ(slot->timePerArea.At(GameArea::City), 12.5f);
}

TEST_F(PlayerModel, ADamagedSlotIsMadeSafe) {
    PlayerInventoryData& record = *slot->playerInventory;
    // Each line damages another part: a missing build, an empty item entry, a rank far too high,
    // no orbs, an index out of range and no area times. All of them must survive one load
    // together.
    record.PrimaryBuild = nullptr;
    record.CombatItems.emplace_back();
    record.RefinableItemsRank.begin()->second = 40;
    slot->playerStatus->orbs->clear();
    slot->playerCharacteristic->hairIndex = 99;
    slot->timePerArea.clear();
    PersistenceManager::Save(slot);
    PersistenceManager::SaveSlot(1);
    PersistenceManager::LoadSlot(1);
    Begin();
    // The missing build comes back usable but without a weapon, so its damage is zero instead of a
    // null access.
    EXPECT_EQ(inventory->GetPhysicalDamage(), Vector2Int{});
    EXPECT_TRUE(inventory->IsAtMaxRank(inventory->GetEquipmentItems(EquipmentType::Weapon).at(0)));
    EXPECT_EQ(attributes->MaxSP(), 50);
    EXPECT_EQ(slot->playerCharacteristic->hairIndex, 0);
    EXPECT_EQ(slot->timePerArea.At(GameArea::Terrakan), 0);
}

TEST_F(PlayerModel, NumbersFromAFileAtTheEndsOfTheirRangeStayInsideWhatPlayReaches) {
    constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    // Returns a reference, so that the cases below can assign through it.
    const auto orb = [](PlayerStatusData& status, OrbType type) -> int& {
        return status.orbs->at(static_cast<size_t>(type));
    };
    const std::function<void(PlayerStatusData&)> damaged[] = {
        [&](PlayerStatusData& status) {
            status.vitalityPoints = top;
            orb(status, OrbType::Health) = top;
        },
        [](PlayerStatusData& status) { status.strengthPoints = bottom; },
        [](PlayerStatusData& status) {
            status.level = 0;
            status.currentXP = top;
        },
        [](PlayerStatusData& status) {
            // Four points at the top of int would overflow as soon as they were added up
            // unchecked.
            status.vitalityPoints = status.strengthPoints = status.dexterityPoints = status.wisdomPoints = top;
            status.attributePoints = top;
        },
        [&](PlayerStatusData& status) {
            // A negative orb count could pull the maximum health below zero, which the MaxHP check
            // would catch.
            orb(status, OrbType::Health) = -100;
            status.attributePoints = bottom;
            status.level = top;
        },
    };
    for (size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(i);
        PersistenceManager::NewSlot();
        auto record = std::make_shared<GameSlotData>();
        damaged[i](*record->playerStatus);
        // Even cases store infinity and odd ones NaN. NaN needs its own case because every ordered
        // comparison with it is false, so a plain clamp lets it through.
        record->timePlayed = i % 2 ? std::nanf("") : Infinity;  // 1e39 in a file reads as this
        record->explorationRate = -Infinity;
        PersistenceManager::Save(record);
        PersistenceManager::SaveSlot(1);
        PersistenceManager::LoadSlot(1);
        Begin();
        EXPECT_GT(attributes->MaxHP(), 0);
        EXPECT_GT(attributes->NextLevelXP, 0);
        EXPECT_GE(attributes->AttributePoints, 0);
        EXPECT_GE(attributes->Level, 1);
        EXPECT_LE(attributes->TotalPoints(BaseAttribute::Strength), GameSettings::Player().status.maxAttributeLevel);
        EXPECT_GE(attributes->GetAttributeDamage(inventory->CurrentBuild().Weapon->playerPhysicalDamage), 0);
        EXPECT_GE(inventory->GetPhysicalDamage().x, 0);
        // Comes on top of a loaded total that was itself at the maximum in one case, where a plain
        // int sum would overflow. It follows the checks above because it may change the level.
        attributes->AddXP(top);
        EXPECT_EQ(StringFormaterExtensions::FormatToHours(slot->timePlayed), "0h:00m:00s");
        EXPECT_EQ(slot->explorationRate, 0);
    }
}

}  // namespace Morvaine
