// Dialogue, titles, terms and questions from graphs.

#include "core/utils/string_utils.hpp"
#include "engine/base/random.hpp"
#include "engine/canvas/text.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/text/localization.hpp"
#include "ui/gameplay/dialogue/dialogue_manager.hpp"
#include "ui/hud/notifications.hpp"
#include "ui/popups/popup.hpp"
#include "ui/ui_manager.hpp"
#include "world/gameplay/gameplay_controller.hpp"

namespace Morvaine::Graphs::UI {

using Morvaine::UI::DialogueManager;

// Lets graphs drive the dialogue box, on-screen titles, localized text and yes/no questions. A
// dialogue task subscribes to a static DialogueManager event with itself as the key, asks the box
// to act, and stays running until the event comes; its handler then unsubscribes and ends the
// task. A question task hands the small popup a callback, which stores the answer in the bound
// result before the task ends. Title and text tasks finish in the same call that starts them. Box
// and SmallPopup throw when the interface they need does not exist.
struct LocalizedStringConfig {
    LocalizedString localizedString;
    operator const LocalizedString&() const { return localizedString; }
    FIELDS(LocalizedStringConfig, void, localizedString)
};
struct SayConfig {
    LocalizedString speaker, sentence;
    FIELDS(SayConfig, void, speaker, sentence)
};
// One of the sentences is drawn at each run of SayRandom; the speaker is the same for all of them.
struct SayRandomConfig {
    LocalizedString speaker;
    std::vector<LocalizedString> sentences;
    FIELDS(SayRandomConfig, void, speaker, sentences)
};
namespace {
/// A record's term as a label shows it: cut to its last 30 characters, or NULL without one.
std::string TermText(const LocalizedStringConfig& config) {
    const std::string& term = config.localizedString.term;
    return term.empty() ? "NULL" : StringExtensions::LimitMaxCharacters(term, 30);
}
}  // namespace

struct RequestBasicPopupConfig {
    LocalizedString question;
    FIELDS(RequestBasicPopupConfig, void, question)
};
// Unlike the basic record, this one brings its own texts for the two answers.
struct RequestPopupConfig {
    LocalizedString question, confirm, deny;
    FIELDS(RequestPopupConfig, void, question, confirm, deny)
};

namespace {

// The instance is looked up at each call rather than kept, so a missing box raises a clear error
// instead of a null dereference.
DialogueManager& Box() {
    if (!DialogueManager::Instance) throw NullReferenceError("There is no dialogue box");
    return *DialogueManager::Instance;
}

// SmallPopup is a static call on UIManager, so the instance is tested here first, before anything
// is asked of it.
Morvaine::UI::Popup& SmallPopup() {
    if (!Morvaine::UI::UIManager::Instance) throw NullReferenceError("There is no interface for the question");
    return Morvaine::UI::UIManager::SmallPopup();
}

}  // namespace

/// The box reads its listeners as it is asked, so the handler comes first.
struct OpenDialogue : ActionTask {
    void OnExecute() override {
        DialogueManager::OnDialogueOpen.Subscribe(this, [this] {
            // Unsubscribing comes before EndAction: if ending led straight back to this task, a
            // later UnsubscribeAll would also remove the handler of the new run. Without it, the
            // next opening of the box would end this task again.
            DialogueManager::OnDialogueOpen.UnsubscribeAll(this);
            EndAction(true);
        });
        Box().OpenDialogueBox();
    }
    FIELDS(OpenDialogue, ActionTask)
};

// Mirrors OpenDialogue with the closing event: the handler is in place before the box is told to
// close, so a close reported during the call is not missed.
struct CloseDialogue : ActionTask {
    void OnExecute() override {
        DialogueManager::OnDialogueClosed.Subscribe(this, [this] {
            DialogueManager::OnDialogueClosed.UnsubscribeAll(this);
            EndAction(true);
        });
        Box().CloseDialogueBox();
    }
    FIELDS(CloseDialogue, ActionTask)
};

/// Ends when the player has confirmed the whole line.
struct Say : ActionTask {
    // Limits only the label in the graph; the spoken sentence goes to the box whole.
    static constexpr int MaxCharacters = 25;
    SayConfig sayConfig;
    void Show(const LocalizedString& sentence) {
        // The handler receives no word of which sentence ended, so it takes the next end reported
        // as that of its own line.
        DialogueManager::OnSentenceEnd.Subscribe(this, [this] {
            DialogueManager::OnSentenceEnd.UnsubscribeAll(this);
            EndAction(true);
        });
        Box().NextSentence(sayConfig.speaker, sentence);
    }
    void OnExecute() override { Show(sayConfig.sentence); }
    // Without a speaker the label is the display name; with a speaker but no sentence it is empty.
    // Otherwise it shows the speaker in bold and the sentence's term, not its translation.
    std::string Label() const override {
        const std::string& speaker = sayConfig.speaker.ToString();
        if (speaker.empty()) return DisplayName();
        if (sayConfig.sentence.IsEmpty()) return {};
        return "<b>" + speaker +
               "</b>: " + StringExtensions::LimitMaxCharacters(sayConfig.sentence.term, MaxCharacters);
    }
    FIELDS(Say, ActionTask, sayConfig)
};

/// Fails with no sentences.
struct SayRandom : ActionTask {
    SayRandomConfig sayRandomConfig;
    void OnExecute() override {
        const auto& sentences = sayRandomConfig.sentences;
        // Leaves before subscribing, so a failed run has no handler behind it.
        if (sentences.empty()) return EndAction(false);
        // The count is passed as the upper bound, which the integer Range leaves out: three
        // sentences give index 0, 1 or 2. Nothing prevents the same one twice in a row.
        const auto& sentence = sentences[static_cast<size_t>(Random::Range(0, static_cast<int>(sentences.size())))];
        DialogueManager::OnSentenceEnd.Subscribe(this, [this] {
            DialogueManager::OnSentenceEnd.UnsubscribeAll(this);
            EndAction(true);
        });
        Box().NextSentence(sayRandomConfig.speaker, sentence);
    }
    std::string Label() const override {
        return "Say Random: <b>Count " + std::to_string(sayRandomConfig.sentences.size()) + "</b>";
    }
    FIELDS(SayRandom, ActionTask, sayRandomConfig)
};

/// `defeatDelay` true chooses the welcome delay: the name is kept as graphs know it.
struct DisplayTitle : ActionTask {
    LocalizedStringConfig title;
    Param<bool> defeatDelay = false;
    void OnExecute() override {
        // Without a notifications object the title is skipped and the task still succeeds. It does
        // not wait for the title to leave the screen.
        if (const auto notices = Gameplay::GameplayController::Notifications())
            notices->DisplayTitle(title.localizedString, defeatDelay);
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + ": <b>" + TermText(title) + "</b>"; }
    FIELDS(DisplayTitle, ActionTask, title, defeatDelay)
};

struct SetLocalizedTerm : ActionOn<Text> {
    LocalizedStringConfig text;
    void OnExecute() override {
        agent->SetTerm(text.localizedString);
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + ": <b>" + TermText(text) + "</b>"; }
    FIELDS(SetLocalizedTerm, ActionOn<Text>, text)
};

// Stays running until the player answers. Both answers end it with success, so a graph has to read
// `result` to tell yes from no.
struct RequestBasicPopup : ActionTask {
    Param<bool> startConfirming = true;
    RequestBasicPopupConfig requestBasicPopupConfig;
    Param<bool> result;
    void Answer(bool answer) {
        // Stored before EndAction, so that whatever runs next already finds the answer.
        result = answer;
        EndAction(true);
    }
    void OnExecute() override {
        // The id is copied into the callback because the popup may outlive this task; it can be
        // asked without touching `this`.
        const ObjectId self = Id();
        SmallPopup().RequestQuestion(
            requestBasicPopupConfig.question,
            [this, self](bool answer) {
                // An answer that comes after the task is gone is dropped, and no member is reached
                // through a dead `this`.
                if (self.IsAlive()) Answer(answer);
            },
            startConfirming);
    }
    std::string Label() const override {
        return "Basic Popup: <b>" + requestBasicPopupConfig.question.ToString() + "</b>";
    }
    FIELDS(RequestBasicPopup, ActionTask, startConfirming, requestBasicPopupConfig, result)
};

// Fills a whole request instead of passing arguments, since the texts of both answers are chosen
// here too.
struct RequestPopup : ActionTask {
    RequestPopupConfig requestPopupConfig;
    Param<bool> result;
    void OnExecute() override {
        const ObjectId self = Id();
        Morvaine::UI::PopupRequest request;
        request.title = requestPopupConfig.question;
        request.confirm = requestPopupConfig.confirm;
        request.deny = requestPopupConfig.deny;
        request.callback = [this, self](bool answer) {
            if (!self.IsAlive()) return;
            result = answer;
            EndAction(true);
        };
        // Fixed here, while the other two question tasks take it as a parameter.
        request.startConfirming = true;
        SmallPopup().RequestQuestion(std::move(request));
    }
    std::string Label() const override { return "Popup: " + requestPopupConfig.question.ToString(); }
    FIELDS(RequestPopup, ActionTask, requestPopupConfig, result)
};

// The same course as RequestBasicPopup, with the price passed along; the task itself neither
// compares nor deducts it.
struct RequestPricePopup : ActionTask {
    Param<bool> startConfirming = true;
    Param<int> price;
    RequestBasicPopupConfig requestBasicPopupConfig;
    Param<bool> result;
    void OnExecute() override {
        const ObjectId self = Id();
        SmallPopup().RequestPriceQuestion(
            requestBasicPopupConfig.question,
            [this, self](bool answer) {
                if (!self.IsAlive()) return;
                result = answer;
                EndAction(true);
            },
            price, startConfirming);
    }
    std::string Label() const override {
        return "Price Popup: <b>" + requestBasicPopupConfig.question.ToString() + "</b>";
    }
    FIELDS(RequestPricePopup, ActionTask, startConfirming, price, requestBasicPopupConfig, result)
};

// Every task declared above has its line here.
REGISTER_TASK(OpenDialogue);
REGISTER_TASK(CloseDialogue);
REGISTER_TASK(Say);
REGISTER_TASK(SayRandom);
REGISTER_TASK(DisplayTitle);
REGISTER_TASK(SetLocalizedTerm);
REGISTER_TASK(RequestBasicPopup);
REGISTER_TASK(RequestPopup);
REGISTER_TASK(RequestPricePopup);

}  // namespace Morvaine::Graphs::UI
