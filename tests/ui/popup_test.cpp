#include "ui/popups/popup.hpp"
#include "data/items/item_data.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/content/catalogue.hpp"
#include "support/pictures.hpp"
#include "ui/ui_manager.hpp"
#include "ui_test.hpp"

namespace Morvaine::UI {
namespace {

using Popups = UITest;

TEST_F(Popups, AQuestionIsAnsweredAfterItsFadeOutAndPauseAnswersNo) {
    const struct {
        const char* press;
        bool startConfirming;
        std::vector<bool> answers;
    } cases[] = {
        {"enter", true, {}},  // keys start with nothing selected: enter alone chooses nothing
        {"pad/buttonSouth", true, {true}},
        {"pad/buttonSouth", false, {false}},
        {"pad/start", true, {false}},
        {"escape", true, {false}},
    };
    for (const auto& c : cases) {
        Restart();
        Frames(3);
        std::vector<bool> answers;
        Popup& popup = UIManager::BigPopup();
        if (std::string_view(c.press).starts_with("pad")) SimulatedInput::PlugPad();
        if (std::string_view(c.press).starts_with("pad")) Press("pad/dpad/left");
        popup.RequestQuestion(
            LocalizedString{"menus/yes"}, [&](bool answer) { answers.push_back(answer); }, c.startConfirming);
        RunFor(0.5);
        Press(c.press, 0.6);
        EXPECT_EQ(answers, c.answers) << c.press;
        EXPECT_EQ(popup.sceneObject->IsActiveSelf(), c.answers.empty()) << c.press;
        EXPECT_EQ(SelectedName(), c.answers.empty() && c.press[0] == 'p' ? "Confirm" : "nothing") << c.press;
    }
}

TEST_F(Popups, APriceRowShowsOnlyForItsQuestionAndATapAnswers) {
    std::vector<bool> answers;
    Popup& popup = UIManager::BigPopup();
    popup.RequestPriceQuestion(
        LocalizedString{"menus/delete"}, [&](bool answer) { answers.push_back(answer); }, 120, false);
    RunFor(0.5);
    EXPECT_EQ(SelectedName(), "nothing");
    EXPECT_EQ(popup.price->GetText(), "120");
    SavePicture("price_question");
    Tap("Confirm", 0.6);
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_FALSE(popup.priceArea->IsActiveSelf());

    popup.RequestQuestion(LocalizedString{"menus/delete"}, [&](bool answer) { answers.push_back(answer); }, true);
    RunFor(0.5);
    EXPECT_FALSE(popup.priceArea->IsActiveInHierarchy());
    Tap("Deny", 0.6);
    EXPECT_EQ(answers, (std::vector{true, false}));
}

TEST_F(Popups, TheItemPopupHoldsThePlayerUntilItHasFadedOut) {
    const auto relic = Catalogue::Load<ItemData>("items/relics/swift_feather");
    FullPopup& popup = UIManager::FullPopup();
    bool inputWhenClosed = true;
    popup.OnClose.Subscribe(this, [&] { inputWhenClosed = PlayerReference::InputActive(); });
    popup.RequestMessage(*relic);
    EXPECT_FALSE(PlayerReference::InputActive());
    RunFor(0.6);
    SavePicture("item_popup");
    Press("enter", 0.6);
    EXPECT_FALSE(inputWhenClosed);
    EXPECT_TRUE(PlayerReference::InputActive());
    EXPECT_FALSE(popup.IsOpen());
}

}  // namespace
}  // namespace Morvaine::UI
