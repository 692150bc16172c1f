/*
 * Puts questions and an item message to the popups and checks what is answered, when, and what is
 * selected meanwhile. A request fades the popup in, a key, pad or tap chooses, and the callback
 * gets its answer after the fade-out. Answers are collected in a list, so a missing or repeated
 * one shows. The waits around each press therefore have to outlast the fades.
 */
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
    // Keys and pads start on the pre-selected answer, so that the first press moves off it; after a finger nothing is
    // chosen until one is.
    const struct {
        // Says what was used last before the question: nothing, a finger or a pad. After a finger,
        // enter finds no answer selected, so the list stays empty and the popup open.
        const char* before;
        const char* press;
        bool startConfirming;
        std::vector<bool> answers;
        const char* selected;
    } cases[] = {
        {"", "enter", true, {true}, "nothing"},
        {"", "enter", false, {false}, "nothing"},
        {"", "rightArrow", true, {}, "Deny"},
        {"", "leftArrow", false, {}, "Confirm"},
        {"finger", "enter", true, {}, "nothing"},
        {"pad/dpad/left", "pad/buttonSouth", true, {true}, "nothing"},
        {"pad/dpad/left", "pad/buttonSouth", false, {false}, "nothing"},
        {"pad/dpad/left", "pad/dpad/right", true, {}, "Deny"},
        {"pad/dpad/left", "pad/start", true, {false}, "nothing"},
        {"", "escape", true, {false}, "nothing"},
    };
    for (const auto& c : cases) {
        // Starts afresh for each case, so that neither the last device nor an open popup carries
        // over.
        Restart();
        Frames(3);
        std::vector<bool> answers;
        Popup& popup = UIManager::BigPopup();
        const std::string_view before = c.before;
        if (before.starts_with("pad")) {
            SimulatedInput::PlugPad();
            Press(before);
        } else if (before == "finger") {
            // Touches and lifts before the question exists, so it marks the finger as last used
            // without answering.
            SimulatedInput::FingerDown(0, {4, 4});
            Frames(2);
            SimulatedInput::FingerUp(0);
            Frames(2);
        }
        popup.RequestQuestion(
            LocalizedString{"menus/yes"}, [&](bool answer) { answers.push_back(answer); }, c.startConfirming);
        RunFor(0.5);
        Press(c.press, 0.6);
        EXPECT_EQ(answers, c.answers) << c.before << " " << c.press;
        // The popup must still be open exactly when no answer was expected.
        EXPECT_EQ(popup.sceneObject->IsActiveSelf(), c.answers.empty()) << c.before << " " << c.press;
        EXPECT_EQ(SelectedName(), c.selected) << c.before << " " << c.press;
    }
}

TEST_F(Popups, AChoiceMadeByKeysDuringTheFadeInStands) {
    std::vector<bool> answers;
    UIManager::BigPopup().RequestQuestion(
        LocalizedString{"menus/delete"}, [&](bool answer) { answers.push_back(answer); }, false);
    EXPECT_EQ(SelectedName(), "Deny");
    // Lands the key press in the middle of the fade-in. Selecting the first answer again when the
    // fade ends would undo the player's choice and put Deny back.
    RunFor(0.05);
    Press("leftArrow", 0.02);
    EXPECT_EQ(SelectedName(), "Confirm") << "during the fade";
    RunFor(0.5);
    EXPECT_EQ(SelectedName(), "Confirm");
    Press("enter", 0.6);
    EXPECT_EQ(answers, std::vector{true});
}

TEST_F(Popups, APriceRowShowsOnlyForItsQuestionAndATapAnswers) {
    std::vector<bool> answers;
    Popup& popup = UIManager::BigPopup();
    popup.RequestPriceQuestion(
        LocalizedString{"menus/delete"}, [&](bool answer) { answers.push_back(answer); }, 120, false);
    RunFor(0.5);
    EXPECT_EQ(SelectedName(), "Deny");
    EXPECT_EQ(popup.price->GetText(), "120");
    SavePicture("price_question");
    Tap("Confirm", 0.6);
    EXPECT_EQ(answers, std::vector{true});
    // The popup has closed by now, so the row's own flag is checked; its state in the hierarchy
    // would be false in any case. With the next question open, the hierarchy check becomes
    // meaningful.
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
    // Starts as true, so finding false proves both that OnClose ran and that the player was still
    // held at that moment. The input returns only after it.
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
