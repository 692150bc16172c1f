/*
 * Drives the on-screen HUD and the notices with a new player's model behind them, then reads the
 * result back from named scene objects. A test changes the inventory or attributes, then tells the
 * screen through a PlayerReference call or directly, because a change to the model is not relied
 * on to redraw by itself. Text, slider values and active flags are then looked up by path. Many
 * waits are built from the game's settings, stopping just short of a delay and then just past it,
 * so that both sides of the limit are tested.
 */
#include "data/enemies/enemy_data.hpp"
#include "data/settings/player_settings.hpp"
#include "data/settings/ui_settings.hpp"
#include "support/pictures.hpp"
#include "ui/gameplay_ui_test.hpp"
#include "ui/hud/notifications.hpp"
#include "ui/hud/player_ui.hpp"

namespace Morvaine::UI::Gameplay {
namespace {

class Hud : public GameplayUITest {
protected:
    // The template has to be shown before the instance is read. The fixture keeps its own PlayerUI
    // value, whose callbacks capture this object and count sounds instead of playing them.
    Hud() {
        Show("ui/hud");
        hud = PlayerHud::Instance->playerUI;
        hud.Init([this] { ++noItemSounds; }, [this] { ++lowManaSounds; });
    }
    // A derived destructor's body runs before members and base are torn down, so the counters and
    // the scene are still there while the HUD lets go.
    ~Hud() override { hud.Destroy(); }

    void Equip(const std::string& address, SlotType slot, int quantity = 1) {
        const auto item = Item(address);
        inventory->AddItem(item, quantity);
        inventory->SetEquippedItem(item, slot);
    }
    /// Fixed steps of the player controller, which ticks the HUD.
    void Steps(float seconds) {
        // Rounds instead of truncating, so that a float quotient a hair under a whole number does
        // not lose a step: 0.2 seconds gives 10 turns, 1 second gives 50.
        for (int i = 0; i < RoundToInt(seconds / 0.02f); ++i) {
            hud.Update();
            Frames();
        }
    }

    PlayerUI hud;
    int noItemSounds = 0, lowManaSounds = 0;
};

// Looks at two builds in turn: a filled one, then the other after a switch, whose slots must be
// drawn as empty.
TEST_F(Hud, DrawsWhatIsInHandAndInEverySlotOfTheBuildInUse) {
    Equip("weapons/yew_bow", SlotType::Weapon);
    Equip("arrows/iron_arrow", SlotType::Arrow, 12);
    Equip("potions/health_potion", SlotType::PrimaryPotion, 3);
    // Emptied explicitly, so the checks on empty slots hold whatever a new player starts with.
    inventory->SetEquippedItem(nullptr, SlotType::SubWeapon);
    inventory->SetEquippedItem(nullptr, SlotType::SecondaryPotion);
    // Read from the model instead of assuming 3, because AddItem adds to whatever the player
    // already holds.
    const std::string potions = std::to_string(inventory->GetQuantityOfItem(Item("potions/health_potion")));
    PlayerReference::InvokeUpdateArsenal();
    Frames();

    EXPECT_TRUE(Active("Weapon/Icon"));
    EXPECT_FALSE(Active("Shield/Icon"));
    EXPECT_EQ(TextOf("Arrow/Count"), "12");
    EXPECT_TRUE(Active("Arrow/Icon"));
    // An empty sub-weapon slot has a blank count, while an empty potion slot further down reads
    // "0".
    EXPECT_EQ(TextOf("SubWeapon/Count"), "");
    // The potions are drawn in two places and both must agree. IsActiveSelf looks at the object's
    // own flag, so the check also works for a copy whose parent is switched off.
    for (const char* copy : {"Arsenal", "TouchPotions"}) {
        const std::string primary = std::string(copy) + "/PrimaryPotion",
                          secondary = std::string(copy) + "/SecondaryPotion";
        EXPECT_EQ(TextOf(primary + "/Count"), potions);
        EXPECT_FALSE(Get(primary + "/Empty")->IsActiveSelf());
        EXPECT_TRUE(Get(primary + "/Icon")->IsActiveSelf());
        EXPECT_EQ(TextOf(secondary + "/Count"), "0");
        EXPECT_TRUE(Get(secondary + "/Empty")->IsActiveSelf());
        EXPECT_FALSE(Get(secondary + "/Icon")->IsActiveSelf());
    }
    EXPECT_TRUE(Active("PrimaryBuild/On"));
    EXPECT_FALSE(Active("SecondaryBuild/On"));
    SavePicture("hud");

    inventory->SwitchBuild();
    // The potions are still owned here and only the slot is emptied, so the "0" expected below
    // shows that the count follows the slot and not the inventory.
    for (const SlotType slot : {SlotType::Weapon, SlotType::Arrow, SlotType::PrimaryPotion}) {
        inventory->SetEquippedItem(nullptr, slot);
    }
    // No frame runs before the checks, so the redraw has to happen within this call.
    PlayerReference::InvokeUpdateArsenal();
    EXPECT_FALSE(Active("Weapon/Icon"));
    EXPECT_EQ(TextOf("Arsenal/PrimaryPotion/Count"), "0");
    EXPECT_EQ(TextOf("Arrow/Count"), "");
    EXPECT_FALSE(Active("PrimaryBuild/On"));
    EXPECT_TRUE(Active("SecondaryBuild/On"));
}

TEST_F(Hud, TurnsRedAtLowHealthButNotInDeath) {
    // The setting is a percentage and the bar takes a fraction: 20 would give 0.2, so 0.21 stays
    // clear and 0.2 itself already turns red. Zero is the exception, being death and not low
    // health.
    const float limit = GameSettings::Player().visual.lowHealthPercentage / 100;
    const struct {
        float health;
        bool red;
    } cases[] = {{1, false}, {limit + 0.01f, false}, {limit, true}, {0.01f, true}, {0, false}};
    for (const auto& c : cases) {
        hud.UpdateHP(c.health);
        EXPECT_EQ(Active("RedScreen"), c.red) << c.health;
        EXPECT_FLOAT_EQ(Get<Slider>("Health")->GetValue(), c.health);
    }
}

// The first wait ends 0.5 seconds early and one more second follows the drop, which is 0.5 seconds
// past the first deadline. A bar still visible there proves that the drop cancelled it. Steps is
// used because the countdown is driven through the HUD's own Update.
TEST_F(Hud, HidesAFullStaminaBarOnlyOnceItHasStayedFull) {
    const float hideAfter = GameSettings::Player().visual.timeToHideStamina;
    hud.UpdateSP(1);  // full from the start: nothing to show
    EXPECT_TRUE(Active("Stamina"));
    hud.UpdateSP(0.4f);
    hud.UpdateSP(1);
    Steps(hideAfter - 0.5f);
    hud.UpdateSP(0.9f);  // a new drop cancels the hiding
    Steps(1);
    EXPECT_TRUE(Active("Stamina"));
    hud.UpdateSP(1);  // and the next full bar counts from the start
    Steps(hideAfter - 0.1f);
    EXPECT_TRUE(Active("Stamina"));
    Steps(0.2f);
    EXPECT_FALSE(Active("Stamina"));
    hud.UpdateSP(1);  // hidden and full stays hidden
    EXPECT_FALSE(Active("Stamina"));
    hud.UpdateSP(0.5f);
    EXPECT_TRUE(Active("Stamina"));
    // The bar is at half and would otherwise stay, so it is death that hides it, without a wait.
    hud.Die();
    EXPECT_FALSE(Active("Stamina"));
}

TEST_F(Hud, NoticesShowWhatIsMissingWithASoundAndHideThemselves) {
    hud.NotifyNoArrow();
    hud.NotifyNoPrimaryPotion();
    hud.NotifyLowMana(0.6f);
    EXPECT_TRUE(Active("Arrow/Missing"));
    EXPECT_TRUE(Active("Arsenal/PrimaryPotion/Missing"));
    EXPECT_TRUE(Active("LowMana"));
    EXPECT_FLOAT_EQ(Get<Slider>("LowMana")->GetValue(), 0.6f);
    // The arrow and the potion share one sound callback, hence two; low mana has its own.
    EXPECT_EQ(noItemSounds, 2);
    EXPECT_EQ(lowManaSounds, 1);
    RunFor(2);
    EXPECT_FALSE(Active("Arrow/Missing"));
    EXPECT_FALSE(Active("LowMana"));
    hud.NotifyNoArrow();  // and they show again
    Frames();
    EXPECT_TRUE(Active("Arrow/Missing"));
}

// A PhysicalBoost of 1 lights no icon while a BonusHP of 10 does, so 1 stands for no boost.
TEST_F(Hud, ShowsBoostsAilmentsAndTheLevel) {
    attributes->PhysicalBoost = 1;
    attributes->BonusHP = 10;
    attributes->Level = 7;
    PlayerReference::InvokeUpdateAttributes();
    hud.UpdateLevel();
    hud.SetActiveDamageIcon(DamageType::Poison, true);
    hud.SetActiveDamageIcon(DamageType::Default, true);
    EXPECT_FALSE(Active("Boosts/Attack"));
    EXPECT_TRUE(Active("Boosts/Health"));
    EXPECT_TRUE(Active("Boosts/Poison"));
    EXPECT_EQ(TextOf("Status/Level"), "Lv. 7");
    hud.SetActiveDamageIcon(DamageType::Poison, false);
    EXPECT_FALSE(Active("Boosts/Poison"));
}

// Tries one, two and three digits, since the mark must move with the width of the text and not
// with that of its box.
TEST_F(Hud, TheLevelUpMarkStandsClearOfTheLevelWhateverItsDigits) {
    const Ref<Text> level = Get<Text>("Status/Level");
    const Ref<SceneObject> mark = hud.levelUp;
    const float scale = level->GetComponentInParent<Canvas>()->ScaleFactor();
    for (const int number : {7, 42, 100}) {
        SCOPED_TRACE(number);
        attributes->Level = number;
        hud.LevelUp();
        Frames(2);
        const Rect box = RectTransform::Of(*level).WorldRect(), marked = RectTransform::Of(*mark).WorldRect();
        // The preferred width is in canvas units and WorldRect is already scaled, so it is
        // multiplied before the two are compared. At scale 1, a box at 100 with 50 of text needs
        // the mark at 154 or beyond.
        const float words = level->PreferredSize(LayoutAxis::Horizontal) * scale;
        EXPECT_LE(words, box.width) << "the number fits its box";
        EXPECT_GE(marked.x, box.x + words + 4 * scale) << "the mark stands right of the number";
        // Two spans overlap when each begins before the other ends; the mark need not be aligned
        // exactly with the number.
        EXPECT_TRUE(marked.y < box.Max().y && box.y < marked.Max().y) << "on the number's line";
    }
}

// Amounts are padded to at least two digits, so 0 reads "00" and 5 reads "05".
TEST_F(Hud, CountsGoldWithADotEveryThreeDigits) {
    EXPECT_EQ(TextOf("GoldValue"), "00");
    PlayerReference::InvokeUpdateGold(1234567);
    EXPECT_EQ(TextOf("GoldValue"), "1.234.567");
    PlayerReference::InvokeUpdateGold(5);
    EXPECT_EQ(TextOf("GoldValue"), "05");
}

class Notices : public GameplayUITest {
protected:
    Notices() { notices = Show("ui/notifications")->GetComponent<Notifications>(); }

    Ref<Notifications> notices;
};

// The second pick-up adds to the first and restarts the wait: the box is still up at one and a
// half durations less 0.1 seconds. Once it has hidden, the sum starts afresh, so 7 gives "+7" and
// not "+22".
TEST_F(Notices, SumGoldPickedUpInQuickSuccession) {
    const float duration = GameSettings::UI().notificationDuration;
    PlayerReference::InvokeAddGold(10);
    EXPECT_EQ(TextOf("GoldBox/Value"), "+10");
    RunFor(duration / 2);
    PlayerReference::InvokeAddGold(5);
    EXPECT_EQ(TextOf("GoldBox/Value"), "+15");
    RunFor(duration - 0.1f);
    EXPECT_TRUE(Active("GoldBox"));
    RunFor(0.2f);
    EXPECT_FALSE(Active("GoldBox"));
    PlayerReference::InvokeAddGold(7);
    EXPECT_EQ(TextOf("GoldBox/Value"), "+7");
}

// The second find comes 0.5 seconds before the first would vanish, so a box still showing its name
// almost a full duration later proves the wait began again.
TEST_F(Notices, NameTheLastThingFoundAndWaitTheFullTimeForIt) {
    const float duration = GameSettings::UI().notificationDuration;
    PlayerReference::InvokeCollectItem(Item("potions/health_potion"));
    RunFor(duration - 0.5f);
    PlayerReference::InvokeCollectItem(Item("weapons/yew_bow"));
    EXPECT_EQ(TextOf("InfoBox/Info"), Item("weapons/yew_bow")->itemName.ToString());
    RunFor(duration - 0.1f);
    EXPECT_TRUE(Active("InfoBox"));
    RunFor(0.2f);
    EXPECT_FALSE(Active("InfoBox"));
}

TEST_F(Notices, NameTheEnemyLastStruckUntilItFalls) {
    EnemyData spider, deepOne;
    spider.enemyName = {"enemies/spider"};
    deepOne.enemyName = {"enemies/deep_one"};
    // Bare objects are enough, because an enemy is told apart by its transform and not by its
    // name.
    const auto first = Spawn("{}"), second = Spawn("{}");
    notices->DisplayEnemyInfo(deepOne, *first->transform);
    notices->DisplayEnemyInfo(spider, *second->transform);
    EXPECT_EQ(TextOf("InfoBox/Info"), spider.enemyName.ToString());
    notices->HideEnemyInfo(*first->transform);
    EXPECT_TRUE(Active("InfoBox")) << "the one that fell is not the one named";
    notices->HideEnemyInfo(*second->transform);
    EXPECT_FALSE(Active("InfoBox"));
    // A find named after a blow is not taken away by the enemy's fall.
    notices->DisplayEnemyInfo(spider, *second->transform);
    PlayerReference::InvokeCollectItem(Item("potions/health_potion"));
    notices->HideEnemyInfo(*second->transform);
    EXPECT_TRUE(Active("InfoBox"));
}

// The second request replaces the first while that is still waiting, and its delay counts from the
// second call. The flag selects the delay: false waits for delayForDefeatMessage.
TEST_F(Notices, ShowOnlyTheLastTitleAskedForAfterItsOwnDelay) {
    const UISettings& settings = GameSettings::UI();
    notices->DisplayTitle({"items/yew_bow"}, true);
    RunFor(settings.delayForWelcomeMessage / 2);
    notices->DisplayTitle({"items/pilgrim_sword"}, false);
    RunFor(settings.delayForDefeatMessage - 0.1f);
    EXPECT_FALSE(Active("TitleBox"));
    RunFor(0.2f);
    EXPECT_TRUE(Active("TitleBox"));
    EXPECT_EQ(TextOf("TitleBox/Title"), LocalizedString{"items/pilgrim_sword"}.ToString());
}

TEST_F(Notices, FollowABossUntilItsBarFadesAndReopenItForTheNext) {
    Event<float> health;
    notices->DisplayHealth({"items/yew_bow"}, {DamageType::Poison}, health);
    EXPECT_TRUE(Active("BossStatus"));
    EXPECT_TRUE(Active("Immunities/Poison"));
    EXPECT_FALSE(Active("Immunities/Dark"));
    health(0.25f);
    EXPECT_FLOAT_EQ(Get<Slider>("BossHealth")->GetValue(), 0.25f);
    SavePicture("notices");

    notices->HideHealth();
    RunFor(GameSettings::UI().delayToHideBossLife - 0.2f);
    // A separate event for the second boss. It is never raised, so the full bar checked below must
    // come from DisplayHealth itself, as must the clearing of the Poison icon.
    Event<float> second;
    notices->DisplayHealth({"items/pilgrim_sword"}, {}, second);  // cancels the fade-out
    // Long enough to pass the 0.2 seconds left of the first hiding, which would close the bar if
    // it were still pending.
    RunFor(3);
    EXPECT_TRUE(Active("BossStatus"));
    EXPECT_FLOAT_EQ(Get<Slider>("BossHealth")->GetValue(), 1);
    EXPECT_FALSE(Active("Immunities/Poison"));
    notices->HideHealth();
    // The extra second leaves room for the fade that follows the delay.
    RunFor(GameSettings::UI().delayToHideBossLife + 1);
    EXPECT_FALSE(Active("BossStatus"));
}

// Two points are granted and two spent; the mark is checked after the attributes call, which tells
// the notices to count again.
TEST_F(Notices, MarkUnspentPointsUntilTheLastIsSpent) {
    attributes->AttributePoints = 2;
    PlayerReference::InvokeLevelUp();
    EXPECT_TRUE(Active("PointsToSpend"));
    EXPECT_EQ(TextOf("PointsToSpend/Count"), "2");
    attributes->AddAttribute(BaseAttribute::Strength);
    attributes->AddAttribute(BaseAttribute::Strength);
    PlayerReference::InvokeUpdateAttributes();
    EXPECT_FALSE(Active("PointsToSpend"));
}

TEST_F(Notices, FadeOutWhileACutscenePlays) {
    Catalogue::Load<GameEvent>("events/cutscenes/started")->Invoke();
    RunFor(1);
    EXPECT_FLOAT_EQ(notices->GetComponent<CanvasGroup>()->alpha, 0);
    Catalogue::Load<GameEvent>("events/cutscenes/ended")->Invoke();
    RunFor(1);
    EXPECT_FLOAT_EQ(notices->GetComponent<CanvasGroup>()->alpha, 1);
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay
