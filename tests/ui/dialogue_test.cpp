/*
 * Types sentences into the dialogue box, confirms them with a simulated key, and checks the text,
 * the events and the animator's state at chosen moments. The fixture fixes the typing delays, so
 * the times in the tests can be worked out from them, and counts the sentences ended and the boxes
 * closed. A spoken sentence needs an open box: Open or OpenDialogueBox comes before NextSentence.
 * Cutscene lines and speech popups run on their own clocks and need no key.
 */
#include "data/settings/ui_settings.hpp"
#include "engine/input/simulated_input.hpp"
#include "support/pictures.hpp"
#include "ui/gameplay/dialogue/dialogue_manager.hpp"
#include "ui/gameplay_ui_test.hpp"

namespace Morvaine::UI {
namespace {

class Dialogue : public Gameplay::GameplayUITest {
protected:
    Dialogue() {
        UISettings& settings = GameSettings::UI();
        settings.characterDelay = 0.03f;
        settings.commaDelay = 0.2f;
        settings.sentenceDelay = 0.5f;
        Show("ui/dialogue");
        box = DialogueManager::Instance;
        DialogueManager::OnSentenceEnd.Subscribe(this, [this] { ++sentencesEnded; });
        DialogueManager::OnDialogueClosed.Subscribe(this, [this] { ++closed; });
    }

    // The frame after the release lets the key be seen as up, so that the next call counts as a
    // new press.
    void Submit() {
        SimulatedInput::Hold("enter");
        Frames();
        SimulatedInput::Release("enter");
        Frames();
    }
    void Open() {
        box->OpenDialogueBox();
        RunFor(0.5f);
    }
    std::string Sentence() const { return box->sentenceBox->GetText(); }

    Ref<DialogueManager> box;
    int sentencesEnded = 0, closed = 0;
};

TEST_F(Dialogue, TypesASentenceWithPausesAtItsCommaAndItsStop) {
    EXPECT_FALSE(box->sceneObject->IsActiveSelf());
    int opened = 0;
    DialogueManager::OnDialogueOpen.Subscribe(this, [&] { ++opened; });
    box->OpenDialogueBox();
    // Adds 10 rather than 1, so a late call would show up as 11 and not pass for a second opening.
    DialogueManager::OnDialogueOpen.Subscribe(this, [&] { opened += 10; });  // too late for this opening
    RunFor(0.5f);
    EXPECT_EQ(opened, 1);

    // Frames of 0.01 s divide the 0.03 s between characters evenly; the default of 0.02 s would
    // not.
    frameSeconds = 0.01;
    box->NextSentence("Old Maren", "Ab, cdé.");
    // The letters come 0.03 s apart: A at 0, b at 0.03, the comma at 0.06. The comma's 0.2 s puts
    // the space at 0.26, then c at 0.29, d at 0.32, é at 0.35 and the stop at 0.38. The é must
    // appear whole, though it takes two bytes in UTF-8.
    const struct {
        float at;
        const char* shown;
    } steps[] = {{0.02f, "A"}, {0.05f, "Ab"}, {0.2f, "Ab,"}, {0.3f, "Ab, c"}, {0.36f, "Ab, cdé"}, {0.45f, "Ab, cdé."}};
    float now = 0;
    for (const auto& step : steps) {
        RunFor(step.at - now);
        now = step.at;
        EXPECT_EQ(Sentence(), step.shown) << step.at;
    }
    RunFor(2);
    EXPECT_EQ(sentencesEnded, 0);  // the whole sentence waits for the player
    SavePicture("dialogue");
    Submit();
    EXPECT_EQ(sentencesEnded, 1);
}

TEST_F(Dialogue, TheFirstSubmitShowsTheSentenceAndTheNextConfirmsIt) {
    Open();
    Submit();  // before the sentence: forgotten
    box->NextSentence("Old Maren", "The lamps went out one by one, and nobody came to light them.");
    RunFor(0.1f);
    Submit();
    EXPECT_EQ(Sentence(), "The lamps went out one by one, and nobody came to light them.");
    EXPECT_EQ(sentencesEnded, 0);
    Submit();
    EXPECT_EQ(sentencesEnded, 1);
    // With the sentence already confirmed, a further submit must not end it twice.
    Submit();
    EXPECT_EQ(sentencesEnded, 1);

    box->CloseDialogueBox();
    RunFor(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(box->sceneObject->IsActiveSelf());
}

TEST_F(Dialogue, RefusesASentenceWhileTheBoxIsClosed) {
    box->NextSentence("Old Maren", "Hello.");
    RunFor(1);
    Submit();
    EXPECT_EQ(Logged("Please activate the dialogue box"), 1);
    EXPECT_EQ(sentencesEnded, 0);
}

TEST_F(Dialogue, ACutsceneLineFadesOutSoThatItsFadesFitItsDuration) {
    box->StartCutsceneDialogue();
    // The fade-out takes the last second of a line: 3 s long, it starts at 2 s. A line of 0.8 s
    // has no such second to spare, so it starts at once.
    const struct {
        float duration, fadeOutAfter;
    } cases[] = {{3, 2}, {0.8f, 0}};
    for (const auto& c : cases) {
        box->ShowCutsceneDialogue({"Old Maren", "Look.", c.duration, true, true});
        EXPECT_EQ(box->animator->CurrentState().name, "CutsceneAll_FadeIn");
        if (c.fadeOutAfter > 0) {
            // Looks 0.05 s before the change and, after the next run, 0.01 s past it.
            RunFor(c.fadeOutAfter - 0.05f);
            EXPECT_EQ(box->animator->CurrentState().name, "CutsceneAll_FadeIn");
        }
        RunFor(0.06f);
        EXPECT_EQ(box->animator->CurrentState().name, "CutsceneAll_FadeOut") << c.duration;
    }
    Catalogue::Load<GameEvent>("events/cutscenes/skipped")->Invoke();
    EXPECT_FALSE(box->sceneObject->IsActiveSelf());
}

}  // namespace
}  // namespace Morvaine::UI

namespace Morvaine::UI {
namespace {

TEST_F(Dialogue, ASpeechPopupFadesOnlyOnceItHasOutstayedItsTime) {
    const float stay = GameSettings::UI().popupDialogueDuration;
    const auto popup = Instantiate(Catalogue::Load<Template>("ui/gameplay/speech_popup"));
    const auto words = popup->GetComponentInChildren<Text>();
    words->SetText("Mind the drop.");
    // Turned off and on again, the popup starts afresh with the words just set.
    popup->SetActive(false);
    popup->SetActive(true);
    // It shows its words, then counts; once the count passes the time, the words go.
    RunFor(0.8f);
    EXPECT_GT(words->shownTo, 10);
    // This is 0.4 s past the stay, counted from the popup's activation. The words are still there,
    // because the time spent showing them does not count towards it.
    RunFor(stay - 0.4f);
    EXPECT_LT(words->shownFrom, 1);
    RunFor(2);
    EXPECT_GT(words->shownFrom, 10);
}

}  // namespace
}  // namespace Morvaine::UI
