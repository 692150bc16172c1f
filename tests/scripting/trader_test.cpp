#include "engine/input/simulated_input.hpp"
#include "ui/gameplay_ui_test.hpp"

namespace Morvaine {
namespace {

/// A merchant, a smith and an alchemist: each opens the screen that it names and holds the hero until it closes.
class Traders : public UI::Gameplay::GameplayUITest {
protected:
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

}  // namespace
}  // namespace Morvaine
