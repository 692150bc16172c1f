#pragma once

#include "core/audio/sound.hpp"
#include "core/shared/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/canvas/text_effect_player.hpp"
#include "input/input_handlers.hpp"
#include "input/input_manager.hpp"

namespace Morvaine::UI {

/// One timed line of a cutscene.
struct CutsceneDialogue {
    std::string name, sentence;
    float duration = 0;
    /// True fades the whole box, the speaker's name with it, rather than the sentence alone.
    bool fadeInName = false, fadeOutName = false;
};

/// The box in which characters speak. In play it types each sentence under the speaker's name and waits for the
/// player; in a cutscene it shows timed lines that wait for nobody. Graphs open it, feed it and close it, and hear
/// through the static events when each step is done. Its object is hidden between dialogues; it registers itself
/// before it hides, at the scene's start.
class DialogueManager : public Component {
public:
    static constexpr std::string_view Box_FadeIn = "Box_FadeIn", Box_FadeOut = "Box_FadeOut",
                                      CutsceneAll_FadeIn = "CutsceneAll_FadeIn",
                                      CutsceneAll_FadeOut = "CutsceneAll_FadeOut",
                                      CutsceneSentence_FadeIn = "CutsceneSentence_FadeIn",
                                      CutsceneSentence_FadeOut = "CutsceneSentence_FadeOut";

    static inline Ref<DialogueManager> Instance;
    static inline Event<> OnDialogueStart, OnDialogueOpen, OnDialogueClosed, OnSentenceEnd;

    Ref<Animator> animator;
    Ref<Text> speakerBox, sentenceBox, speakerCutscene, sentenceCutscene;
    SoundReference inputPressedSound, typingSound;
    Ref<GameEvent> onCutsceneSkip;

    /// Raises OnDialogueOpen once it has opened, to the handlers that were there when it was called.
    void OpenDialogueBox();
    void NextSentence(const LocalizedString& localizedSpeaker, const LocalizedString& localizedSentence);
    /// Types the sentence; the first submit shows it whole and the next raises OnSentenceEnd.
    void NextSentence(const std::string& speaker, const std::string& sentence);
    void CloseDialogueBox();

    void StartCutsceneDialogue();
    void EndCutsceneDialogue();
    void ShowCutsceneDialogue(CutsceneDialogue dialogue);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(DialogueManager, Component, animator, speakerBox, sentenceBox, speakerCutscene, sentenceCutscene,
           inputPressedSound, typingSound, onCutsceneSkip)

private:
    Routine PlayAndCall(std::string state, std::function<void()> callback);
    Routine TypeSentence(std::string sentence);
    Routine DisplayCutsceneDialogue(CutsceneDialogue dialogue);
    void OnSubmit() { inputPressed = true; }

    std::unique_ptr<UIInputs> uiInputs;
    RoutineHandle sentenceCoroutine;
    bool inputPressed = false;
};

namespace Gameplay {

/// A few words over a character's head, which come and go by themselves.
class DialoguePopup : public Component {
public:
    Ref<TextEffectPlayer> textEffectPlayer;

    /// Bound to the text player's events.
    void OnStartCounting();
    void OnStopCounting();

    void OnEnabled() override;

    FIELDS(DialoguePopup, Component, textEffectPlayer)

private:
    void Update() override;

    float counter = 0;
    bool counting = false;
};

}  // namespace Gameplay

}  // namespace Morvaine::UI
