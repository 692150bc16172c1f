/*
 * Drives shopkeepers with simulated key presses: "w" opens the screen in front of the hero and
 * "escape" closes it. The first test checks that the hero's input is off while a screen is open;
 * the second compares the number of shop rows before and after the cave's stock has been added.
 * Keepers and hero overlap from the start, so a keeper is destroyed before the next one is tried.
 */
#include "core/persistence/persistence_manager.hpp"
#include "engine/input/simulated_input.hpp"
#include "ui/gameplay/shop/shop_screen.hpp"
#include "ui/gameplay_ui_test.hpp"

namespace Morvaine {
namespace {

/// A merchant, a smith and an alchemist: each opens the screen that it names and holds the hero until it closes.
class Traders : public UI::Gameplay::GameplayUITest {
protected:
    // The key is down for exactly one frame and then released, so a later Press of the same key
    // counts as a new one.
    void Press(const std::string& key) {
        SimulatedInput::Hold(key);
        Frames();
        SimulatedInput::Release(key);
        Frames(2);
    }
};

TEST_F(Traders, OpenTheirScreenAndHoldTheHeroMeanwhile) {
    Show("ui/manager");
    Spawn(R"({"Rigidbody": {"bodyType": "Kinematic"}, "children": {"Sensor": {"layer": "PlayerSensor",
        "BoxCollider": {"isTrigger": true, "size": 0.2}}}})");
    const struct {
        const char* screen;
        const char* name;
    } traders[] = {{"ui/shop", "Shop"}, {"ui/blacksmith", "Blacksmith"}, {"ui/alchemy", "Alchemy"}};
    for (const auto& trader : traders) {
        SCOPED_TRACE(trader.name);
        const Ref<SceneObject> screen = Show(trader.screen);
        // The keeper's graph is given this same name as screenName, so the two have to match.
        screen->name = trader.name;
        const Ref<SceneObject> keeper = Spawn(std::string(R"({"layer": "Sensor", "BoxCollider": {"isTrigger": true,
            "size": 1}, "Interactable": {}, "GraphOwner": {"graph": "graphs/world/trader",
            "variables": {"screenName": ")") + trader.name +
                                              R"("}}})");
        Frames(3);
        Press("w");
        RunFor(1);
        EXPECT_TRUE(screen->IsActiveSelf());
        EXPECT_FALSE(PlayerReference::InputActive());
        Press("escape");
        RunFor(1);
        EXPECT_FALSE(screen->IsActiveSelf());
        EXPECT_TRUE(PlayerReference::InputActive());
        Destroy(keeper);
        Destroy(screen);
        Frames();
    }
}

TEST_F(Traders, TheCaveTraderStandsOpensItsScreenAndTheStockListAddsTheCaveOnce) {
    Show("ui/manager");
    const Ref<SceneObject> shop = Show("ui/shop");
    shop->name = "Shop";
    Spawn(R"({"Rigidbody": {"bodyType": "Kinematic"}, "children": {"Sensor": {"layer": "PlayerSensor",
        "BoxCollider": {"isTrigger": true, "size": 0.2}}}})");
    // The rows are counted while the shop is open, and it is closed again so that the next call
    // can reopen it. The lambda returns a value, so it uses EXPECT: ASSERT needs a function
    // returning void.
    const auto rows = [&] {
        Press("w");
        RunFor(1);
        EXPECT_TRUE(shop->IsActiveSelf());
        const int count = shop->GetComponent<UI::Gameplay::ShopScreen>()->list->Count();
        Press("escape");
        RunFor(1);
        EXPECT_FALSE(shop->IsActiveSelf());
        return count;
    };
    Instantiate(Catalogue::Load<Template>("npcs/merchant"));
    Frames(3);
    const int plain = rows();
    // The stock appears twice under the same name, which is also the key of its saved list. The
    // first visit stores "Cave"; the second has to leave the list at that one entry.
    for (int visit = 0; visit < 2; ++visit) {
        const auto stock = Instantiate(Catalogue::Load<Template>("npcs/shop_stock"));
        stock->name = "Pollo";
        Frames(2);
        Destroy(stock);
    }
    // The list outlasts a save and a load of the slot.
    PersistenceManager::SaveSlot(0);
    PersistenceManager::LoadSlot(0);
    EXPECT_EQ(PersistenceManager::Load<std::vector<std::string>>("Pollo", {}), std::vector<std::string>{"Cave"});
    // Adding the cave twice would count its items twice here.
    EXPECT_EQ(rows(), plain + static_cast<int>(GameSettings::Shop().roomItems.front().items.size()));
}

}  // namespace
}  // namespace Morvaine
