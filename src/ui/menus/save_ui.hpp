#pragma once

#include <functional>
#include <memory>

#include "core/audio/sound.hpp"
#include "core/shared/enums.hpp"
#include "core/shared/game_event.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/text/localization.hpp"
#include "ui/screens/screen.hpp"
#include "ui/widgets/prompt_bar.hpp"

namespace Morvaine {
struct GameSlotData;
inline namespace Engine {
class Animator;
}
}  // namespace Morvaine

namespace Morvaine::UI {

class SaveUI;
class UISounds;

/// One row of the slot screen.
class SaveButton : public Component, public ISelectionHandler, public IExtraButtonHandler {
public:
    Ref<Button> button;
    Ref<Image> areaIcon;
    /// Shown on a slot whose journey has reached an ending.
    Ref<SceneObject> finishedMark;

    void Init(SaveUI* controller, int index);
    /// Null for an empty slot, and for one whose file is there but cannot be read. `ending` names the ending that
    /// finished the journey, empty while it goes on.
    void LoadButton(std::shared_ptr<GameSlotData> data, Sprite* area, bool unreadable = false, std::string ending = {});
    const std::string& Ending() const { return ending; }
    void Select() { button->Select(); }
    const std::shared_ptr<GameSlotData>& Data() const { return gameSlotData; }
    /// A file is there that could not be read: not empty, for all that it shows nothing.
    bool IsUnreadable() const { return unreadable; }
    int SlotIndex() const { return slotIndex; }
    /// False until the slot's file has been read since the screen last opened.
    bool IsRead() const { return read; }
    void Unread() { read = false; }

    void OnConfirm();
    void OnSelect() override;
    void OnCancel() override;
    void OnExtraButton() override;

    FIELDS(SaveButton, Component, button, areaIcon, finishedMark)

private:
    Ref<SaveUI> saveController;
    std::shared_ptr<GameSlotData> gameSlotData;
    std::string ending;
    int slotIndex = 0;
    bool read = false, unreadable = false;
};

/// The game slots with what each holds. In load mode a used slot is loaded and an empty one asks the difficulty of a
/// new game; in save mode the game is written into the slot. The extra button deletes a slot, after a question.
class SaveUI : public Screen {
public:
    Ref<UISounds> uiSounds;
    Ref<Animator> savedSuccessfully;
    std::vector<Ref<SaveButton>> saveButtons;
    Ref<Text> title;
    LocalizedString saveGameText, loadGameText, saveSlotText, overrideQuestionText, deleteQuestionText;
    /// Asked instead of overrideQuestionText when the slot holds the journey in play, which saving only brings on.
    LocalizedString overrideOwnQuestionText{"slots/overwrite_own_question"};
    /// A slot whose file cannot be read: what its row says, and the question before a journey is written over it.
    LocalizedString unreadableText, unreadableQuestionText;
    /// Told in the HUD's notices when a save at a resting stone fails.
    LocalizedString notSavedText{"world/not_saved"};
    LocalizedString hardText, normalText, easyText;
    Ref<Image> areaIcon;
    Ref<Text> currentSlot, level, gold, timePlayed, explored, date, hour, difficulty;
    /// Under way, or the ending that finished it: the term `endingTerms` followed by the ending's name.
    Ref<Text> journey;
    LocalizedString underWayText;
    std::string endingTerms = "slots/ending_";
    Ref<Sprite> emptyArea;
    OrderedMap<GameArea, Ref<Sprite>> areaIcons;
    SoundReference saveGameSound, loadGameSound;
    /// The screen hides when this is raised: the fade to the game has covered it.
    Ref<GameEvent> onFadeOutEnd;
    WiredEvent<> onLoadGame, onNewGame;
    /// Raised with onNewGame for the title's character creation. Heard by nothing (from game over, in play), it
    /// brings the title back to make the character there.
    Ref<GameEvent> newGameChosen;
    Ref<SceneObject> DifficultyPopUp;
    Ref<Button> DifficultyPopUpSelection;
    Ref<InputInfoMobile> inputInfoMobile;

    /// Marks empty slots as "no slot in use", and reads every slot's file again.
    void Init();
    void OpenLoading(std::function<void()> onClose);
    void OpenSave(std::function<void()> onClose);
    /// Back from the character creation: the slots again, with the earlier close callback.
    void OnCloseNewGame();
    void CloseSaveUI();
    void RequestSubmit();
    void RequestDeleteSlot();
    void DisplaySlotDetails(const std::shared_ptr<GameSlotData>& record, int slotIndex, bool unreadable = false);
    void HardSelected() { ChooseDifficulty(1); }
    void NormalSelected() { ChooseDifficulty(0); }
    void EasySelected() { ChooseDifficulty(-1); }
    void OpenDifficultySelection();
    void CloseDifficultySelection();
    void OnSaveSuccessfullyEnd();
    void OnFadeOutEnd() { sceneObject->SetActive(false); }

    bool IsBusy() const { return saving || isAsking; }
    bool SaveMode() const { return saveMode; }
    int CurrentSlotIndex() const { return currentSlotIndex; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(SaveUI, Screen, uiSounds, savedSuccessfully, saveButtons, title, saveGameText, loadGameText, saveSlotText,
           overrideQuestionText, overrideOwnQuestionText, deleteQuestionText, unreadableText, unreadableQuestionText,
           notSavedText, hardText, normalText, easyText, areaIcon, currentSlot, level, gold, timePlayed, explored, date,
           hour, difficulty, journey, underWayText, endingTerms, emptyArea, areaIcons, saveGameSound, loadGameSound,
           onFadeOutEnd, onLoadGame, onNewGame, newGameChosen, DifficultyPopUp, DifficultyPopUpSelection,
           inputInfoMobile)

protected:
    void OnChangeDevice(DeviceController device) override;

private:
    void OpenPanel(std::function<void()> onClose);
    Async<> LoadButtons(uint64_t reading);
    Async<> SaveSlot();
    Async<> LoadSlotAsync();
    Routine AskDifficultyAfterDelay();
    void ChooseDifficulty(int level);
    /// Asks before a new journey is written over a slot whose file cannot be read, then goes on as for an empty one.
    void AskOverUnreadable();
    void BeginInEmptySlot();
    void SelectCurrentRow();
    Sprite* IconOf(const GameSlotData* record) const;
    /// The ending that finished the slot's journey, empty while it goes on.
    static Async<std::string> ReadEnding(int slot);
    /// The highlighted row's file has been read.
    bool CurrentRowRead() const;
    void PlaySubmit();

    std::function<void()> closeCallback;
    std::shared_ptr<GameSlotData> currentSlotData;
    int currentSlotIndex = 0, difficultyLevel = 0;
    bool saveMode = false, saving = false, isAsking = false, loading = false;
    /// Counts the readings of the rows, so that an older one stops when a newer begins.
    uint64_t readings = 0;
};

}  // namespace Morvaine::UI
