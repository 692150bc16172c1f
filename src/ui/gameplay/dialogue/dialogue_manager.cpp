/*
 * Runs the speech box in two modes that share one object and one animator. In play,
 * OpenDialogueBox fades the box in, NextSentence starts a typing routine in place of the running
 * one, and CloseDialogueBox fades the box out and hides it. A submit only raises a flag, which the
 * typing routine polls. In a cutscene, lines run on timers and never read that flag. The popup at
 * the end is independent: it counts seconds between two bound callbacks, then makes its text
 * disappear.
 */
#include "ui/gameplay/dialogue/dialogue_manager.hpp"

#include "core/utils/animator_extensions.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/base/log.hpp"
#include "engine/base/time.hpp"
#include "engine/canvas/text_effect_player.hpp"
#include "engine/text/utf8.hpp"

namespace Morvaine::UI {

REGISTER(DialogueManager);

namespace {

/// The pause after a character, which lets a sentence breathe at its commas and stops.
float DelayAfter(std::string_view character) {
    const UISettings& settings = GameSettings::UI();
    // Only these single marks lengthen the pause, and each one counts by itself, so "..." waits
    // sentenceDelay three times.
    if (character == "." || character == "!" || character == "?") return settings.sentenceDelay;
    if (character == ",") return settings.commaDelay;
    return settings.characterDelay;
}

}  // namespace

void DialogueManager::OnCreated() {
    if (Instance && Instance.Get() != this) {
        Log::Error("A second dialogue box in {} is ignored", sceneObject->Path());
    } else {
        // The first box keeps the role; a second one leaves Instance alone but still sets up its
        // own inputs below.
        Instance = this;
    }
    uiInputs = std::make_unique<UIInputs>(false);
    uiInputs->OnSubmitPressed.Subscribe(this, &DialogueManager::OnSubmit);
    // The box is authored shown, so that it registers itself; it hides until a dialogue opens it.
    sceneObject->SetActive(false);
}

void DialogueManager::OnEnabled() { uiInputs->SetActive(true); }

void DialogueManager::OnDisabled() { uiInputs->SetActive(false); }

// A cutscene may still be running here, and the skip event is a separate object that would go on
// holding this handler.
void DialogueManager::OnDestroyed() {
    uiInputs->Dispose();
    if (onCutsceneSkip) onCutsceneSkip->Unsubscribe(this, &DialogueManager::EndCutsceneDialogue);
}

// Both texts are emptied before the object is shown, so the last dialogue's words never flash up
// during the fade.
void DialogueManager::OpenDialogueBox() {
    speakerBox->SetText("");
    sentenceBox->SetText("");
    OnDialogueStart();
    sceneObject->SetActive(true);
    // Whoever wants to hear this opening has subscribed already; later handlers wait for the next one.
    auto listeners = std::make_shared<Event<>>();
    *listeners = OnDialogueOpen;
    // The shared copy of the handlers lives inside the callback until the fade has ended, long
    // after this call has returned.
    StartRoutine(PlayAndCall(std::string(Box_FadeIn), [listeners] { (*listeners)(); }));
}

// The box stays active while it fades; only then is it hidden, and OnDialogueClosed comes last, so
// its handlers find the box already inactive.
void DialogueManager::CloseDialogueBox() {
    const Ref<DialogueManager> self = this;
    StartRoutine(PlayAndCall(std::string(Box_FadeOut), [self] {
        if (!self) return;
        self->sceneObject->SetActive(false);
        OnDialogueClosed();
    }));
}

// Both parameters are taken by value because the routine resumes after the caller's arguments are
// gone.
Routine DialogueManager::PlayAndCall(std::string state, std::function<void()> callback) {
    animator->Play(state, 0);
    co_await Seconds(animator->CurrentState().length);
    callback();
}

void DialogueManager::NextSentence(const LocalizedString& localizedSpeaker, const LocalizedString& localizedSentence) {
    NextSentence(localizedSpeaker.ToString(), localizedSentence.ToString());
}

void DialogueManager::NextSentence(const std::string& speaker, const std::string& sentence) {
    if (!sceneObject->IsActiveInHierarchy()) {
        Log::Error("Please activate the dialogue box");
        return;
    }
    speakerBox->SetText(speaker);
    sentenceBox->SetText("");
    // Two typing routines would write into the same text. A sentence cut off here never raises
    // OnSentenceEnd.
    sentenceCoroutine.Stop();
    sentenceCoroutine = StartRoutine(TypeSentence(sentence));
}

Routine DialogueManager::TypeSentence(std::string sentence) {
    // Drops a press left over from before this sentence, which would otherwise complete it at
    // once.
    inputPressed = false;
    std::string shown;
    for (size_t at = 0; at < sentence.size();) {
        // The flag is looked at between characters, so a press takes effect once the current pause
        // is over. Clearing it makes the wait below need a second press.
        if (inputPressed) {
            sentenceBox->SetText(sentence);
            inputPressed = false;
            break;
        }
        // One character at a time, whatever its length in bytes.
        const size_t start = at;
        Utf8::Next(sentence, at);
        const std::string_view character(sentence.data() + start, at - start);
        shown += character;
        sentenceBox->SetText(shown);
        typingSound.PlaySound();
        co_await Seconds(DelayAfter(character));
    }
    // A press during the pause after the last character is still set here: the text is already
    // whole, so that press ends the sentence without a further wait. An empty sentence skips the
    // loop and waits for its press.
    if (!inputPressed) co_await Until([this] { return inputPressed; });
    inputPressedSound.PlaySound(transform);
    OnSentenceEnd();
}

void DialogueManager::StartCutsceneDialogue() {
    speakerCutscene->SetText("");
    sentenceCutscene->SetText("");
    if (onCutsceneSkip) onCutsceneSkip->Subscribe(this, &DialogueManager::EndCutsceneDialogue);
    sceneObject->SetActive(true);
}

// Ends the cutscene both when called directly and when the skip event fires; unsubscribing keeps a
// later skip from hiding a box opened for play.
void DialogueManager::EndCutsceneDialogue() {
    if (onCutsceneSkip) onCutsceneSkip->Unsubscribe(this, &DialogueManager::EndCutsceneDialogue);
    sceneObject->SetActive(false);
}

void DialogueManager::ShowCutsceneDialogue(CutsceneDialogue dialogue) {
    StartRoutine(DisplayCutsceneDialogue(std::move(dialogue)));
}

Routine DialogueManager::DisplayCutsceneDialogue(CutsceneDialogue dialogue) {
    const std::string_view fadeOut = dialogue.fadeOutName ? CutsceneAll_FadeOut : CutsceneSentence_FadeOut;
    const std::string_view fadeIn = dialogue.fadeInName ? CutsceneAll_FadeIn : CutsceneSentence_FadeIn;
    const float fadeInLength = AnimatorExtensions::GetClipDuration(*animator, fadeIn);
    const float fadeOutLength = AnimatorExtensions::GetClipDuration(*animator, fadeOut);
    speakerCutscene->SetText(dialogue.name);
    sentenceCutscene->SetText(dialogue.sentence);
    animator->Play(fadeIn, 0);
    // A line shorter than its fades fades out on the next frame.
    co_await Seconds(std::max(dialogue.duration - (fadeInLength + fadeOutLength), 0.0f));
    animator->Play(fadeOut, 0);
}

namespace Gameplay {

REGISTER(DialoguePopup, &DialoguePopup::OnStartCounting, &DialoguePopup::OnStopCounting);

void DialoguePopup::OnEnabled() {
    if (textEffectPlayer) textEffectPlayer->StartShowingText();
}

// Starting from zero gives a text that begins again its full display time.
void DialoguePopup::OnStartCounting() {
    counter = 0;
    counting = true;
}

void DialoguePopup::OnStopCounting() {
    counter = 0;
    counting = false;
}

void DialoguePopup::Update() {
    if (!counting) return;
    counter += Time::Delta();
    if (counter > GameSettings::UI().popupDialogueDuration) {
        // Cleared first, so that the disappearance is started once and not on every later frame.
        counting = false;
        textEffectPlayer->StartDisappearingText();
    }
}

}  // namespace Gameplay

}  // namespace Morvaine::UI
