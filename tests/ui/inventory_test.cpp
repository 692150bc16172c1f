/*
 * Walks the inventory and archive screens with simulated keys and reads which item or note they
 * show. Items are given first and the screen opened afterwards, so its lists are built from what
 * is owned. In the inventory a kind is chosen and entered, and escape steps back from the grid to
 * the choice and from there asks to close; the archive has no choice in front of it, so one key
 * closes it.
 */
#include "engine/canvas/event_system.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/pictures.hpp"
#include "ui/gameplay/inventory/inventory_screen.hpp"
#include "ui/gameplay_ui_test.hpp"

namespace Morvaine::UI::Gameplay {
namespace {

class Inventory : public GameplayUITest {
protected:
    // Adds two of each, in the order given. That order matters, because the lists put the newest
    // first and the tests expect the last address on top.
    void Own(const std::vector<std::string>& items) {
        for (const std::string& address : items) inventory->AddItem(Catalogue::Load<ItemData>("items/" + address), 2);
    }
    void Open(const std::string& address) {
        screen = Show(address);
        Frames(2);
    }
    std::string Shown() const { return TextOf("Details/Name"); }
    static std::string NameOf(const std::string& address) {
        return Catalogue::Load<ItemData>("items/" + address)->itemName.ToString();
    }

    Ref<SceneObject> screen;
};

TEST_F(Inventory, LeavingAListKeepsTheMenuSoundsFlags) {
    Own({"materials/iron_ore"});
    Open("ui/inventory");
    const Ref<UISounds> sounds = screen->GetComponentInChildren<InventoryScreen>()->uiSounds;
    ASSERT_TRUE(sounds);
    for (const bool ignored : {false, true}) {
        Get<Selectable>("Materials")->Select();
        Press("enter");
        sounds->ignoreCancel = ignored;
        // Reset just before the cancel, so that a true value afterwards can only have been set by
        // it. Escape also leads back to the choice, ready for the second pass.
        sounds->SkipSelect = false;
        Press("escape");
        // A cancel that sounds silences the select that follows it; an ignored one changes nothing.
        EXPECT_EQ(sounds->SkipSelect, !ignored) << (ignored ? "ignored" : "heard");
    }
}

TEST_F(Inventory, WalksAGridOfThreeColumnsNewestFirst) {
    Own({"materials/iron_ore", "materials/cave_crystal", "materials/red_cap", "materials/ember_stone"});
    Open("ui/inventory");
    Get<Selectable>("Materials")->Select();
    Press("enter");
    // Newest first: ember stone, red cap, crystal on the first line, iron ore alone on the second.
    EXPECT_EQ(Shown(), NameOf("materials/ember_stone"));
    // Each step starts where the one before ended, so the order matters. Right stops at a line's
    // end. Down from the third column finds no item beneath and lands on iron ore, the last one;
    // up from there returns to the first column.
    const struct {
        const char* key;
        const char* shown;
    } steps[] = {{"rightArrow", "materials/red_cap"},      {"rightArrow", "materials/cave_crystal"},
                 {"rightArrow", "materials/cave_crystal"}, {"downArrow", "materials/iron_ore"},
                 {"downArrow", "materials/iron_ore"},      {"rightArrow", "materials/iron_ore"},
                 {"upArrow", "materials/ember_stone"},     {"leftArrow", "materials/ember_stone"}};
    for (const auto& step : steps) {
        Press(step.key);
        EXPECT_EQ(Shown(), NameOf(step.shown)) << step.key;
    }
    EXPECT_EQ(TextOf("Details/Power"), "");
    Press("rightArrow");
    SavePicture("inventory");

    Press("escape");  // back to the choice, which remembers nothing
    EXPECT_TRUE(Active("Choice"));
    EXPECT_FALSE(Active("CraftPanel"));
    // The grid was left on red cap, so ember stone shows that it opens at the newest item again.
    Get<Selectable>("Materials")->Select();
    Press("enter");
    EXPECT_EQ(Shown(), NameOf("materials/ember_stone"));
}

TEST_F(Inventory, AnEmptyGridHidesThePictureUntilAnItemShowsIt) {
    Own({"materials/iron_ore"});
    Open("ui/inventory");
    Get<Selectable>("Relics")->Select();
    Press("enter");
    EXPECT_FALSE(Get("Details/Picture")->IsActiveSelf());
    Press("escape");
    Get<Selectable>("Materials")->Select();
    Press("enter");
    EXPECT_TRUE(Active("Details/Picture"));
    EXPECT_EQ(Shown(), NameOf("materials/iron_ore"));

    int closed = 0;
    // Subscribed before both presses, so a count of 1 shows that leaving the grid did not ask to
    // close as well.
    screen->GetComponent<InventoryScreen>()->onCloseScreen.Subscribe([&] { ++closed; });
    Press("escape");
    Press("escape");  // from the choice, it asks to close
    EXPECT_EQ(closed, 1);
}

TEST_F(Inventory, TheArchiveShowsTheNewestNoteAndClosesOnSubmit) {
    Own({"notes/miner_letter", "notes/fury_recipe"});
    Open("ui/archive");
    EXPECT_TRUE(Active("Note"));
    EXPECT_EQ(TextOf("Note/Heading"), NameOf("notes/fury_recipe"));
    Press("downArrow");
    EXPECT_EQ(TextOf("Note/Heading"), NameOf("notes/miner_letter"));
    SavePicture("archive");
    int closed = 0;
    screen->GetComponent<ArchiveScreen>()->onCloseScreen.Subscribe([&] { ++closed; });
    Press("enter");
    EXPECT_EQ(closed, 1);
}

// With no notes there is nothing to step out of, and the screen must still respond to cancel.
TEST_F(Inventory, AnEmptyArchiveClosesOnTheFirstCancel) {
    Open("ui/archive");
    EXPECT_FALSE(Active("Note"));
    int closed = 0;
    screen->GetComponent<ArchiveScreen>()->onCloseScreen.Subscribe([&] { ++closed; });
    Press("escape");
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Morvaine::UI::Gameplay
