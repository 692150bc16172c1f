/*
 * Plays the shop, the blacksmith and the alchemist with keys, a mouse and a finger, and checks
 * gold, inventory, open panels and whether the player may move. The tests hand out known amounts
 * of gold and materials before a screen opens, so what is left shows what a trade took. An opened
 * screen gets a second of running time before the first press, and presses then follow the
 * selection or panel left by the one before. The last fixture uses a living hero instead, for an
 * item that acts on the hero's health.
 */
#include "core/pool/object_pool.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/pointers.hpp"
#include "engine/input/simulated_input.hpp"
#include "player/player_test.hpp"
#include "support/pictures.hpp"
#include "ui/gameplay/crafting/crafting_screens.hpp"
#include "ui/gameplay/items/item_info_panel.hpp"
#include "ui/gameplay/shop/shop_screen.hpp"
#include "ui/gameplay_ui_test.hpp"
#include "ui/popups/popup.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine::UI::Gameplay {
namespace {

class Trade : public GameplayUITest {
protected:
    // T must be a component on the root of the screen at this address, as the result is returned
    // unchecked. The screen is activated first and then run for a second, so that its opening is
    // over before a test presses anything.
    template <class T>
    Ref<T> Open(const std::string& address) {
        const auto screen = Show(address);
        screen->SetActive(true);
        RunFor(1);
        return screen->GetComponent<T>();
    }
    // Each trader has its own row type, so the types are tried in turn. No selection, or a
    // selected object that is none of these rows, gives an empty string. Tests walk down a list
    // until this matches a name, so the item they look for must be in that list or the walk never
    // ends.
    std::string SelectedName() const {
        const auto row = EventSystem::Selected();
        if (!row) return "";
        if (auto shop = row->GetComponent<ListShopItem>()) return shop->itemName->GetText();
        if (auto forge = row->GetComponent<ListEquipmentItem>()) return forge->itemName->GetText();
        if (auto recipe = row->GetComponent<ListRecipeItem>()) return recipe->itemName->GetText();
        return "";
    }
    // Takes the name from the item itself, so a test needs no copy of the text shown in a row.
    static std::string NameOf(const std::string& address) { return Item<ItemData>(address)->itemName.ToString(); }
};

TEST_F(Trade, TheMerchantSellsSingleItemsOnceAndHoldsThePlayerStill) {
    // The accessory costs 300, so 500 gold leaves 200.
    inventory->AddGold(500);
    const auto shop = Open<ShopScreen>("ui/shop");
    EXPECT_FALSE(PlayerReference::InputActive());
    // Taken before buying, so the test depends on the list getting one shorter and not on the size
    // of the stock.
    const int offered = shop->Count();
    // By kind: the accessory comes first.
    EXPECT_EQ(SelectedName(), NameOf("accessories/hunter_eye"));
    SavePicture("shop");
    Press("enter");
    EXPECT_EQ(inventory->Gold(), 200);
    EXPECT_EQ(shop->Count(), offered - 1);
    EXPECT_NE(SelectedName(), "");  // the row that took its place
    Press("escape");
    EXPECT_FALSE(shop->sceneObject->IsActiveSelf());
    EXPECT_TRUE(PlayerReference::InputActive());
}

TEST_F(Trade, AQuantityIsBoughtOnlyWithTheGoldForIt) {
    // An arrow costs 2, so 25 gold pays for 12 with 1 left over; that makes the chooser's range 1
    // to 12.
    inventory->AddGold(25);
    const auto shop = Open<ShopScreen>("ui/shop");
    while (SelectedName() != NameOf("arrows/iron_arrow")) Press("downArrow");
    // Later checks are relative to this count, so arrows already owned do not matter.
    const int arrows = inventory->GetQuantityOfItem(Item<ItemData>("arrows/iron_arrow"));
    Press("enter");
    EXPECT_TRUE(Active("Quantity"));
    EXPECT_EQ(ShopScreen::QuantityRange(shop->LastItem()->Item), (Vector2Int{1, 12}));
    // The chooser starts at 1, so two steps right ask for 3 arrows: 3 at 2 gold each cost 6, and
    // 25 becomes 19.
    Press("rightArrow");
    Press("rightArrow");
    SavePicture("shop_quantity");
    Press("enter");
    EXPECT_FALSE(Active("Quantity"));
    EXPECT_EQ(inventory->GetQuantityOfItem(Item<ItemData>("arrows/iron_arrow")), arrows + 3);
    EXPECT_EQ(inventory->Gold(), 19);
    EXPECT_EQ(SelectedName(), NameOf("arrows/iron_arrow"));  // back on the row bought from
    // Escape leaves the chooser, buying nothing, and the merchant stays.
    Press("enter");
    ASSERT_TRUE(Active("Quantity"));
    Press("escape");
    EXPECT_FALSE(Active("Quantity"));
    EXPECT_TRUE(shop->sceneObject->IsActiveSelf());
    EXPECT_EQ(inventory->Gold(), 19);
    // Too poor now for the sale that the chooser was left on.
    inventory->RemoveGold(19);
    // Calls the sale directly, past the chooser and its range. Three arrows would cost 6 and the
    // purse is empty, so the sale has to check the gold by itself.
    shop->SubmitMultipleItems(*shop->LastItem(), 3);
    EXPECT_EQ(inventory->GetQuantityOfItem(Item<ItemData>("arrows/iron_arrow")), arrows + 3);
}

TEST_F(Trade, ASingleItemListedTwiceIsSoldOnceAndARelicsPopupTakesTheNextPress) {
    Show("ui/manager");
    Show("ui/notifications");  // which shows a relic in the item popup
    ShopSettings& stock = GameSettings::Shop();
    // The stock is replaced before the shop opens, since the rows are made from it. The feather is
    // listed twice on purpose.
    stock.defaultItems = {{Item<ItemData>("relics/lark_feather"), 5},
                          {Item<ItemData>("relics/lark_feather"), 5},
                          {Item<ItemData>("accessories/hunter_eye"), 10}};
    inventory->AddGold(100);
    const auto shop = Open<ShopScreen>("ui/shop");
    EXPECT_EQ(shop->Count(), 3);
    // Last in the stock but first in the list, because rows are ordered by kind.
    EXPECT_EQ(SelectedName(), NameOf("accessories/hunter_eye"));
    Press("downArrow");
    EXPECT_EQ(SelectedName(), NameOf("relics/lark_feather"));
    Press("enter");
    EXPECT_EQ(inventory->Gold(), 95);
    EXPECT_EQ(shop->Count(), 1);  // both rows of the feather went
    RunFor(1);
    ASSERT_TRUE(UIManager::FullPopup().IsOpen());
    // With nothing selected behind the popup, enter has no row to act on.
    EXPECT_FALSE(EventSystem::Selected());
    Press("enter");  // dismisses the feather's popup and buys nothing else
    RunFor(1);
    EXPECT_FALSE(UIManager::FullPopup().IsOpen());
    // The accessory costs 10 and 95 gold would pay for it, so a press that leaked through to the
    // shop would show here as 85.
    EXPECT_EQ(inventory->Gold(), 95);
    EXPECT_EQ(SelectedName(), NameOf("accessories/hunter_eye"));
}

TEST_F(Trade, TheBlacksmithRefinesForMaterialsAndLetsAnEmptyForgeBeLeft) {
    Show("ui/manager");
    inventory->AddItem(Item("weapons/pilgrim_sword"));
    // Exactly what one refinement takes: the sword ends at rank 2 and no ore is left.
    inventory->AddItem(Item<ItemData>("materials/iron_ore"), 2);
    const auto forge = Open<BlacksmithScreen>("ui/blacksmith");
    // Stops the test if no row is selected, before the walk down the list begins.
    ASSERT_NE(SelectedName(), "");
    while (SelectedName() != NameOf("weapons/pilgrim_sword")) Press("downArrow");
    SavePicture("blacksmith");
    Press("enter");
    RunFor(0.5f);
    ASSERT_TRUE(UIManager::BigPopup().IsOpen());
    EXPECT_FALSE(Active("Selection"));
    Press("leftArrow");  // keys select nothing until they move
    // The first press may land on either button, so a second is sent only if Confirm is not
    // selected yet. Without this check enter could answer no.
    if (EventSystem::Selected()->name != "Confirm") Press("leftArrow");
    Press("enter");  // yes
    RunFor(0.5f);
    EXPECT_EQ(inventory->GetEquipmentRank(Item("weapons/pilgrim_sword")), 2);
    EXPECT_EQ(inventory->GetQuantityOfItem(Item<ItemData>("materials/iron_ore")), 0);
    EXPECT_TRUE(Active("Success"));
    SavePicture("blacksmith_success");
    // Closing the success panel and leaving the forge take separate presses.
    Press("enter");
    EXPECT_FALSE(Active("Success"));
    Press("escape");
    EXPECT_FALSE(forge->sceneObject->IsActiveSelf());
}

TEST_F(Trade, TheItemPanelSendsBackOnlyTheRowsStillShownAfterAChangeOfRoom) {
    Show("ui/manager");
    inventory->AddItem(Item("weapons/pilgrim_sword"));
    inventory->AddItem(Item<ItemData>("materials/iron_ore"), 2);
    const auto forge = Open<BlacksmithScreen>("ui/blacksmith");
    while (SelectedName() != NameOf("weapons/pilgrim_sword")) Press("downArrow");
    // The forge still refers to its rows, although they are back in the pool and free for another
    // screen to take.
    ObjectPool::ReturnAllToPool();  // as a change of room does, rows and all
    const auto alchemy = Open<AlchemyScreen>("ui/alchemy");
    // The rows the alchemist holds now, noted before the forge is touched again; some may be
    // objects the forge used to show.
    const auto brewing = alchemy->sceneObject->GetComponentsInChildren<ListIngredientItem>();
    // Switching the forge off and on makes it give up its old rows and fill its list again. It may
    // return only rows that are still its own: returning one twice is logged, and returning one
    // the alchemist has taken would make it vanish there.
    forge->sceneObject->SetActive(false);
    forge->sceneObject->SetActive(true);
    RunFor(1);
    while (SelectedName() != NameOf("weapons/pilgrim_sword")) Press("downArrow");
    EXPECT_EQ(Logged("Object Pool: Trying to return object twice"), 0);
    for (const auto& row : brewing) EXPECT_TRUE(row->sceneObject->IsActiveInHierarchy()) << "the alchemist lost a row";
}

TEST_F(Trade, TheAlchemistBrewsWhatTheMaterialsAllow) {
    inventory->AddItem(Item<ItemData>("materials/red_cap"), 7);
    // The crystals set the limit: each potion takes one, so two potions use up both.
    inventory->AddItem(Item<ItemData>("materials/cave_crystal"), 2);
    const auto potion = Item<ItemData>("potions/mana_potion");
    const int before = inventory->GetQuantityOfItem(potion);
    const auto alchemy = Open<AlchemyScreen>("ui/alchemy");
    while (SelectedName() != NameOf("potions/mana_potion")) Press("downArrow");
    Press("enter");
    EXPECT_TRUE(Active("Total"));
    // One step right raises the count from 1 to 2, hence two potions more than before.
    Press("rightArrow");
    SavePicture("alchemy");
    Press("enter");
    EXPECT_EQ(inventory->GetQuantityOfItem(potion), before + 2);
    EXPECT_EQ(inventory->GetQuantityOfItem(Item<ItemData>("materials/cave_crystal")), 0);
    EXPECT_TRUE(Active("Success"));
    Press("enter");
    // The panel takes a moment to close, so it is checked only after a short run.
    RunFor(0.2f);
    EXPECT_FALSE(Active("Success"));
    Press("escape");
    EXPECT_FALSE(alchemy->sceneObject->IsActiveSelf());
}

TEST_F(Trade, AMouseAloneStepsBackFromEveryPanelAndLeavesEachTrader) {
    // The mouse moves and a frame passes before the button goes down, so the object is already
    // under the pointer. Frames between hold and release let the press be seen as a press of its
    // own.
    const auto click = [&](const Ref<SceneObject>& object) {
        const Vector2 at = object->GetComponent<RectTransform>()->WorldRect().Center();
        SimulatedInput::MoveMouse(at);
        Frames();
        SimulatedInput::Hold("mouse/leftButton");
        Frames();
        SimulatedInput::Release("mouse/leftButton");
        Frames(2);
    };
    // Finds a row by any text in it that equals the name. No match gives a null reference, which
    // the click above would use unchecked, so the item must be listed.
    const auto rowOf = [](PooledList& list, const std::string& name) {
        for (const auto& row : list.Rows()) {
            for (const auto& text : row->GetComponentsInChildren<Text>()) {
                if (text->GetText() == name) return row;
            }
        }
        return Ref<SceneObject>();
    };
    // Enough for several arrows, so unchanged gold after Back means the chooser was left without
    // buying, not that the purse was too small.
    inventory->AddGold(20);
    const auto shop = Open<ShopScreen>("ui/shop");
    click(rowOf(*shop->list, NameOf("arrows/iron_arrow")));  // a click on a row buys, here by the count
    ASSERT_TRUE(Active("Quantity"));
    click(Get("Quantity/Back"));
    EXPECT_FALSE(Active("Quantity"));
    EXPECT_EQ(inventory->Gold(), 20);
    click(Get("Back/Press"));
    EXPECT_FALSE(shop->sceneObject->IsActiveSelf());
    // Both screens have a "Back/Press", so the shop is destroyed, with a frame to take effect,
    // before the alchemist's button is looked up by the same path.
    Destroy(shop->sceneObject);
    Frames();

    // Enough for one potion. Going back from the count must use up none of it, or the brew after
    // the second click on the row could not succeed.
    inventory->AddItem(Item<ItemData>("materials/red_cap"), 3);
    inventory->AddItem(Item<ItemData>("materials/cave_crystal"), 1);
    const auto alchemy = Open<AlchemyScreen>("ui/alchemy");
    click(rowOf(*alchemy->list, NameOf("potions/mana_potion")));
    ASSERT_TRUE(Active("Total"));
    click(Get("Total/Back"));
    EXPECT_FALSE(Active("Total"));
    click(rowOf(*alchemy->list, NameOf("potions/mana_potion")));
    click(Get("Total/Brew"));
    ASSERT_TRUE(Active("Success"));
    click(Get("Success"));
    RunFor(0.2f);
    EXPECT_FALSE(Active("Success"));
    click(Get("Back/Press"));
    EXPECT_FALSE(alchemy->sceneObject->IsActiveSelf());
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay

namespace Morvaine::UI::Gameplay {
namespace {

class TouchTrade : public GameplayUITest {
protected:
    TouchTrade() {
        // The option must be set before Restart to count for the new start, and Begin follows
        // because the restart discards the state prepared for play.
        options.touch = true;
        Restart();
        Begin();
    }

    // Press and release share one finger and one point, so this is a tap and not a drag. The frame
    // between them lets the press be handled first.
    void Tap(Vector2 at) {
        Pointers::Press(0, at);
        Frames();
        Pointers::Release(0, at);
        Frames(2);
    }
    // The centre is worked out at the moment of the tap, so a panel that has moved or just been
    // laid out is still hit.
    void Tap(std::string_view path) { Tap(Get<RectTransform>(path)->WorldRect().Center()); }
    /// A prompt of the bar of the screen on show: the menus keep prompt bars of their own.
    void TapPrompt(const Ref<SceneObject>& screen, std::string_view prompt) {
        // Starts from the given screen, so a prompt of the same name in another menu is not
        // tapped. The path and the prompt must exist, as each step is used unchecked.
        Tap(screen->transform->Find("Frame/Prompts/Touch")
                ->FindDeep(prompt)
                ->GetComponent<RectTransform>()
                ->WorldRect()
                .Center());
    }
    void TapRow(PooledList& list, const std::string& itemName) {
        for (const auto& row : list.Rows()) {
            const auto text = row->GetComponentInChildren<Text>();
            // Rows without a name or a text are passed over. For the others any label may match,
            // but the tap goes to the centre of the whole row.
            if (row->name.empty() || !text) continue;
            for (const auto& label : row->GetComponentsInChildren<Text>()) {
                if (label->GetText() == itemName) return Tap(row->GetComponent<RectTransform>()->WorldRect().Center());
            }
        }
        // Records a failure without stopping the test, so later checks may fail as a result of
        // this one.
        ADD_FAILURE() << "no row for " << itemName;
    }
    static float PromptBarAlpha(const Ref<SceneObject>& screen) {
        // A bar without a group counts as fully shown.
        const auto group = screen->transform->Find("Frame/Prompts")->GetComponent<CanvasGroup>();
        return group ? group->alpha : 1.f;
    }
    static std::string NameOf(const std::string& address) { return Item<ItemData>(address)->itemName.ToString(); }
};

TEST_F(TouchTrade, AFingerBuysWithThePromptBarAndCountsInThePopup) {
    inventory->AddGold(500);
    const auto screen = Show("ui/shop");
    screen->SetActive(true);
    RunFor(1);
    const auto shop = screen->GetComponent<ShopScreen_mobile>();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(PlayerReference::InputActive());
    const int offered = shop->Count();
    // A tap on a row chooses it; only the bar's confirm buys.
    TapRow(*shop->list, NameOf("accessories/hunter_eye"));
    // The gold is still whole after the tap on the row, so the 300 can only go with the confirm
    // that follows.
    EXPECT_EQ(inventory->Gold(), 500);
    TapPrompt(screen, "Confirm");
    EXPECT_EQ(inventory->Gold(), 200);
    EXPECT_EQ(shop->Count(), offered - 1);

    const auto arrow = Item<ItemData>("arrows/iron_arrow");
    const int arrows = inventory->GetQuantityOfItem(arrow);
    TapRow(*shop->list, NameOf("arrows/iron_arrow"));
    TapPrompt(screen, "Confirm");
    ASSERT_TRUE(Active("Quantity"));
    EXPECT_EQ(PromptBarAlpha(screen), 0.f);  // the popup has the presses now
    // One step from 1 to 2, so Buy adds two arrows.
    Tap("Quantity/Amount/Right");
    SavePicture("shop_quantity_touch");
    Tap("Quantity/Buy");
    EXPECT_FALSE(Active("Quantity"));
    EXPECT_EQ(PromptBarAlpha(screen), 1.f);
    EXPECT_EQ(inventory->GetQuantityOfItem(arrow), arrows + 2);
    // The popup's back buys nothing.
    TapPrompt(screen, "Confirm");
    ASSERT_TRUE(Active("Quantity"));
    Tap("Quantity/Back");
    EXPECT_FALSE(Active("Quantity"));
    EXPECT_EQ(inventory->GetQuantityOfItem(arrow), arrows + 2);
    SavePicture("shop_touch");
    // Keys on a touch screen: the press that opens the count buys nothing by itself.
    Press("enter");
    ASSERT_TRUE(Active("Quantity"));
    EXPECT_EQ(inventory->GetQuantityOfItem(arrow), arrows + 2);
    // Buys a single arrow, from +2 to +3: the count starts at 1 again and does not remember the 2
    // chosen earlier.
    Press("enter");
    EXPECT_FALSE(Active("Quantity"));
    EXPECT_EQ(inventory->GetQuantityOfItem(arrow), arrows + 3);
    TapPrompt(screen, "Back");
    EXPECT_FALSE(screen->IsActiveSelf());
    EXPECT_TRUE(PlayerReference::InputActive());
}

TEST_F(TouchTrade, AFingerRefinesAndBrewsWithThePromptBarAndStepsBackByIt) {
    Show("ui/manager");
    inventory->AddItem(Item("weapons/pilgrim_sword"));
    inventory->AddItem(Item<ItemData>("materials/iron_ore"), 2);
    const auto forge = Show("ui/blacksmith");
    forge->SetActive(true);
    RunFor(1);
    ASSERT_TRUE(forge->GetComponent<BlacksmithScreen_mobile>());
    TapRow(*forge->GetComponent<BlacksmithScreen>()->list, NameOf("weapons/pilgrim_sword"));
    SavePicture("blacksmith_touch");
    TapPrompt(forge, "Confirm");
    RunFor(0.5f);
    ASSERT_TRUE(UIManager::BigPopup().IsOpen());
    // The popup is no part of the forge, so its button is tapped through its own rectangle and not
    // through the forge's prompt bar.
    Tap(UIManager::BigPopup().confirmBtn->Rectangle().WorldRect().Center());
    RunFor(0.5f);
    EXPECT_EQ(inventory->GetEquipmentRank(Item("weapons/pilgrim_sword")), 2);
    ASSERT_TRUE(Active("Success"));
    TapPrompt(forge, "Back");  // closes only the success panel
    EXPECT_FALSE(Active("Success"));
    EXPECT_TRUE(forge->IsActiveSelf());
    TapPrompt(forge, "Back");
    EXPECT_FALSE(forge->IsActiveSelf());
    // The forge is removed before the alchemist opens, since both have a "Success" panel that is
    // looked up by name.
    Destroy(forge.Get());
    Frames();

    inventory->AddItem(Item<ItemData>("materials/red_cap"), 7);
    inventory->AddItem(Item<ItemData>("materials/cave_crystal"), 2);
    const auto potion = Item<ItemData>("potions/mana_potion");
    const int before = inventory->GetQuantityOfItem(potion);
    const auto alchemy = Show("ui/alchemy");
    alchemy->SetActive(true);
    RunFor(1);
    ASSERT_TRUE(alchemy->GetComponent<AlchemyScreen_mobile>());
    TapRow(*alchemy->GetComponent<AlchemyScreen>()->list, NameOf("potions/mana_potion"));
    TapPrompt(alchemy, "Confirm");
    ASSERT_TRUE(Active("Total"));
    TapPrompt(alchemy, "Back");  // back to the recipes, the screen stays
    EXPECT_FALSE(Active("Total"));
    EXPECT_TRUE(alchemy->IsActiveSelf());
    // The first visit to the count was left without brewing. This confirm opens it again and the
    // next one brews the starting amount, which is one potion.
    TapPrompt(alchemy, "Confirm");
    ASSERT_TRUE(Active("Total"));
    SavePicture("alchemy_touch");
    TapPrompt(alchemy, "Confirm");
    EXPECT_EQ(inventory->GetQuantityOfItem(potion), before + 1);
    ASSERT_TRUE(Active("Success"));
    TapPrompt(alchemy, "Confirm");  // only closes the panel
    RunFor(0.2f);
    EXPECT_FALSE(Active("Success"));
    // The materials were enough for two potions, so a confirm that also brewed while closing the
    // panel would show here as a second one.
    EXPECT_EQ(inventory->GetQuantityOfItem(potion), before + 1);
    TapPrompt(alchemy, "Back");
    EXPECT_FALSE(alchemy->IsActiveSelf());
    EXPECT_TRUE(PlayerReference::InputActive());
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay

namespace Morvaine::UI::Gameplay {
namespace {

// Built on the player's fixture because the orb changes a hero's attributes, so a hero has to
// exist. Gold and health are reached through PlayerReference.
class HeroTrade : public PlayerTest {};

TEST_F(HeroTrade, AnOrbBoughtRaisesAndFillsItsMeterAsAPickedUpOrbDoes) {
    AddFloor();
    SpawnHero();
    Frames(2);
    // The orb is the only thing on sale, so it is the row selected on opening, and the list is
    // empty once it is sold.
    GameSettings::Shop().defaultItems = {{Catalogue::Load<ItemData>("items/orbs/health_orb"), 40}};
    // The orb costs 40, so 100 gold leaves 60.
    PlayerReference::Inventory->AddGold(100);
    PlayerAttributes& attributes = *PlayerReference::Attributes;
    const int maxBefore = attributes.MaxHP();
    // Far below the maximum, so the filling can be seen.
    hero->Status().SetCurrentHP(3);
    const auto shop = Instantiate(Catalogue::Load<Template>("ui/shop"))->GetComponent<ShopScreen>();
    shop->sceneObject->SetActive(true);
    RunFor(1);
    // Enter is held for a frame and then let go, which makes it one press on the selected row.
    SimulatedInput::Hold("enter");
    Frames();
    SimulatedInput::Release("enter");
    Frames(2);
    EXPECT_EQ(PlayerReference::Inventory->Gold(), 60);
    EXPECT_EQ(shop->Count(), 0);
    EXPECT_GT(attributes.MaxHP(), maxBefore);
    // Compared with the maximum after the purchase: filling up to the old maximum before raising
    // it would fail here.
    EXPECT_EQ(attributes.CurrentHP, attributes.MaxHP());
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay
