/*
 * Works the equipment screen with keys, a finger and a pad, and checks the result in the inventory
 * as well as on the screen. A test puts items in the inventory, then opens the screen; enter goes
 * from a slot to the list of candidates, and from a candidate back to the slots with the item
 * equipped. Escape takes the same steps backwards and closes the screen last. The touch fixture
 * turns pages of slots, where the page and the position of the view must agree.
 */
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/pointers.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/pictures.hpp"
#include "ui/gameplay/equipment/equipment_screen.hpp"
#include "ui/gameplay/items/item_info_panel.hpp"
#include "ui/gameplay_ui_test.hpp"

namespace Morvaine::UI::Gameplay {
namespace {

class Equipment : public GameplayUITest {
protected:
    void Own(const std::vector<std::string>& items) {
        for (const std::string& address : items) inventory->AddItem(Item(address));
    }
    void Open() {
        screen = Show("ui/equipment")->GetComponent<EquipmentScreen>();
        Frames(2);
    }
    static std::string NameOf(const std::string& address) { return Item(address)->itemName.ToString(); }
    // For use while the list has the selection: the selected control must carry a
    // ListEquipmentItem. With nothing selected the name is empty.
    std::string Selected() const {
        const auto row = EventSystem::Selected();
        return row ? row->GetComponent<ListEquipmentItem>()->itemName->GetText() : "";
    }

    Ref<EquipmentScreen> screen;
};

TEST_F(Equipment, EquipsAWeaponFromTheListAndSwitchesBuilds) {
    Own({"weapons/pilgrim_sword", "weapons/storm_sabre", "weapons/quarry_cleaver"});
    inventory->SetEquippedItem(Item("weapons/pilgrim_sword"), SlotType::Weapon);
    Open();
    Press("enter");  // the weapon slot, with nothing selected yet
    EXPECT_TRUE(Active("Candidates"));
    EXPECT_EQ(Selected(), NameOf("weapons/pilgrim_sword"));  // the one worn in this slot
    Press("leftArrow");
    // At the edge of the grid the left arrow leaves the selection where it was, so the right arrow
    // is tried. Either way it ends on another row, whatever order the list has.
    if (Selected() == NameOf("weapons/pilgrim_sword")) Press("rightArrow");
    SavePicture("equipment_list");
    const std::string next = Selected();
    Press("enter");
    EXPECT_FALSE(Active("Candidates"));
    EXPECT_EQ(inventory->GetEquippedItem(SlotType::Weapon)->itemName.ToString(), next);
    EXPECT_NE(next, NameOf("weapons/pilgrim_sword"));
    SavePicture("equipment");

    Press("e");  // the other build
    EXPECT_FALSE(inventory->UsingPrimaryBuild());
    EXPECT_TRUE(Active("Builds/Second/On"));
    Press("enter");
    Press("escape");  // back to the slots, then out
    EXPECT_FALSE(Active("Candidates"));
    int closed = 0;
    // Subscribed after the first escape, so the count covers the second alone.
    screen->onCloseScreen.Subscribe([&] { ++closed; });
    Press("escape");
    EXPECT_EQ(closed, 1);
}

// Five weapons and the empty row fill three lines of two: 0 and 1, 2 and 3, 4 and 5. Right adds 1
// and down adds 2, so row 1 leads down to row 3, and row 5 has nothing below it.
TEST_F(Equipment, TheCandidatesAreAGridOfTwoAfterTheEmptyRow) {
    Own({"weapons/pilgrim_sword", "weapons/storm_sabre", "weapons/quarry_cleaver", "weapons/ember_greatsword",
         "weapons/thief_dirk"});
    Open();
    Press("enter");
    const auto rows = Get<Transform>("CandidateList/Viewport/Rows");
    const auto button = [&](int i) { return rows->GetChild(i)->GetComponent<Selectable>(); };
    ASSERT_GE(rows->ChildCount(), 6);
    // Both sides are compared as plain pointers, so the link must lead to that very button and not
    // to one like it.
    EXPECT_EQ(button(0)->navigation.right.Get(), button(1).Get());
    EXPECT_EQ(button(1)->navigation.down.Get(), button(3).Get());
    EXPECT_FALSE(button(5)->navigation.down);
    // The empty row compares the figures without the slot's item, and submitting it empties the slot.
    button(0)->Select();
    Frames();
    Press("enter");
    EXPECT_FALSE(inventory->GetEquippedItem(SlotType::Weapon));
}

TEST_F(Equipment, AnItemThatAddsNothingSaysSoOnItsStatusTab) {
    Open();
    // The panel can be inactive when no item is shown, so inactive objects are searched too.
    const Ref<ItemInfoPanel> info = Scenes::FindComponent<ItemInfoPanel>(Inactive::Include);
    ASSERT_TRUE(info);
    info->ShowItemDetails(Item("accessories/titan_ring"));
    EXPECT_EQ(info->CurrentTab(), 0);
    EXPECT_TRUE(info->noBonuses->IsActiveSelf());
    Frames(2);
    SavePicture("accessory_status");
    info->ShowItemDetails(Item("weapons/pilgrim_sword"));
    EXPECT_FALSE(info->noBonuses->IsActiveSelf()) << "a blade has its attack to show";
}

TEST_F(Equipment, InCombatItOnlySaysSo) {
    // The flag is static and would last into later tests, so it is cleared at the end. The checks
    // between are EXPECTs, which carry on after a failure and still reach that line.
    PlayerReference::SetPlayerInCombat(true);
    Open();
    EXPECT_TRUE(Active("InCombat"));
    EXPECT_FALSE(EventSystem::Selected());
    // Taken before the keys are pressed, so the test holds whichever build is in use.
    const bool primary = inventory->UsingPrimaryBuild();
    Press("enter");
    Press("e");
    EXPECT_FALSE(Active("Candidates"));
    EXPECT_EQ(inventory->UsingPrimaryBuild(), primary);
    int closed = 0;
    screen->onCloseScreen.Subscribe([&] { ++closed; });
    Press("escape");
    EXPECT_EQ(closed, 1);
    PlayerReference::SetPlayerInCombat(false);
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay

namespace Morvaine::UI::Gameplay {
namespace {

class TouchEquipment : public GameplayUITest {
protected:
    TouchEquipment() {
        // Takes effect at the restart, so it has to be set first.
        options.touch = true;
        Restart();
        Begin();
    }
    // Press and release fall in different frames, so each is seen on its own. The point is the
    // centre of the control's rectangle, which must be on the screen at the time.
    void Tap(std::string_view path) {
        const Vector2 at = Get<RectTransform>(path)->WorldRect().Center();
        Pointers::Press(0, at);
        Frames();
        Pointers::Release(0, at);
        Frames(2);
    }
};

TEST_F(TouchEquipment, TheArrowsTurnThePagesOfSlotsAndStopAtBothEnds) {
    Spawn(R"({"InputManager": {}})");  // which hears the pad take over
    Show("ui/equipment");
    const auto pages = Get<EquipmentSlotController>("SlotPages");
    const auto view = Get<RectTransform>("SlotPages/Slots");
    const float start = view->anchoredPosition.x;
    // A page is one cell of the grid and the gap after it.
    const float step = pages->grid->cellSize.x + pages->grid->spacing.x;
    EXPECT_FALSE(pages->leftArrow->IsInteractable());
    for (int turn = 0; turn < 4; ++turn) Tap("PageArrows/NextPage");  // one more than there are
    EXPECT_EQ(pages->Page(), 3);
    // Four taps from page 0 stop at page 3, so the view has moved left by three steps and not
    // four.
    EXPECT_FLOAT_EQ(view->anchoredPosition.x, start - 3 * step);
    EXPECT_FALSE(pages->rightArrow->IsInteractable());
    EXPECT_TRUE(pages->leftArrow->IsInteractable());
    SavePicture("equipment_last_page_touch");
    pages->ForcePage(1);  // a finger's page stays where the finger put it
    EXPECT_EQ(pages->Page(), 3);
    Tap("PageArrows/PrevPage");
    EXPECT_EQ(pages->Page(), 2);
    // A pad brings the selected slot into view.
    Press("pad/dpad/left");
    ASSERT_TRUE(EventSystem::Selected());
    EXPECT_EQ(EventSystem::Selected()->name, "Weapon");
    // The page was 2 before the pad was used; selecting the weapon slot brings the view back to
    // the first.
    EXPECT_EQ(pages->Page(), 0);
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay
