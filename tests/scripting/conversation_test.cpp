/*
 * Talks to the hermit three times through simulated keys and checks that gold leaves the purse
 * just when the hero agrees and has enough. A talk goes from the first line to a yes-or-no popup
 * and then to a closing line. The counter fed by the dialogue's sentence event tells the helpers
 * when a line is over.
 */
#include "engine/canvas/event_system.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/pictures.hpp"
#include "ui/gameplay/dialogue/dialogue_manager.hpp"
#include "ui/gameplay_ui_test.hpp"
#include "ui/popups/popup.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine {
namespace {

using UI::DialogueManager;

/// The hermit of the mines, with the dialogue box and the popups, and a hero standing at him.
class Conversation : public UI::Gameplay::GameplayUITest {
protected:
    Conversation() {
        Show("ui/manager");
        Show("ui/dialogue");
        hermit = Spawn(R"({"name": "Hermit", "layer": "Sensor", "BoxCollider": {"isTrigger": true, "size": [1, 1]},
            "Interactable": {}, "GraphOwner": {"graph": "graphs/world/hermit"}})");
        Spawn(R"({"Rigidbody": {"bodyType": "Kinematic"}, "children": {"Sensor": {"layer": "PlayerSensor",
            "BoxCollider": {"isTrigger": true, "size": 0.2}}}})");
        DialogueManager::OnSentenceEnd.Subscribe(this, [this] { ++lines; });
        Frames(3);
    }
    void Press(const std::string& key) {
        SimulatedInput::Hold(key);
        Frames();
        SimulatedInput::Release(key);
        Frames(2);
    }
    /// Shows the typed line whole, then goes on.
    void NextLine() {
        const int before = lines;
        // An enter may merely complete a line that is still being typed, so it is pressed until
        // the counter moves. Three tries at most keep a stuck dialogue from hanging the test.
        for (int press = 0; press < 3 && lines == before; ++press) {
            RunFor(1.5);
            Press("enter");
        }
        RunFor(0.5);
    }
    void Answer(bool yes) {
        RunFor(0.8);
        Press(yes ? "leftArrow" : "rightArrow");
        // If the first arrow left the other button selected, a second one moves on to the wanted
        // button before enter confirms it.
        if (EventSystem::Selected() && EventSystem::Selected()->name != (yes ? "Confirm" : "Deny"))
            Press(yes ? "leftArrow" : "rightArrow");
        Press("enter");
        RunFor(0.8);
    }
    bool BoxOpen() { return DialogueManager::Instance->sceneObject->IsActiveSelf(); }

    Ref<SceneObject> hermit;
    int lines = 0;
};

TEST_F(Conversation, APricedQuestionTakesTheGoldOnlyWhenTheHeroAgreesAndCanPay) {
    inventory->AddGold(40);
    const struct {
        bool agree;
        int goldAfter;
    } answers[] = {{false, 40}, {true, 10}, {true, 10}};  // the last cannot pay
    // Gold carries over between the talks: refusing keeps 40, agreeing pays 30 and leaves 10, and
    // agreeing again with 10 changes nothing.
    for (const auto& c : answers) {
        SCOPED_TRACE(c.agree);
        Press("w");
        RunFor(0.6);
        EXPECT_TRUE(BoxOpen());
        // The hero's own input is off while the talk lasts and has to be back once the box closes.
        EXPECT_FALSE(PlayerReference::InputActive());
        NextLine();
        RunFor(0.8);
        ASSERT_TRUE(UI::UIManager::SmallPopup().IsOpen());
        if (!c.agree) SavePicture("hermit_question");
        Answer(c.agree);
        NextLine();
        RunFor(1);
        EXPECT_EQ(inventory->Gold(), c.goldAfter);
        EXPECT_FALSE(BoxOpen());
        EXPECT_TRUE(PlayerReference::InputActive());
    }
    // Three talks of two lines each, the question and the reply.
    EXPECT_EQ(lines, 6);
}

}  // namespace
}  // namespace Morvaine
