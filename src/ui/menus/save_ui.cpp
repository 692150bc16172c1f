/*
 * Shows the save slots as rows and turns a chosen row into a save, a load or a new game. Init
 * starts an asynchronous reading of the files, which fills the rows one by one; selecting a row
 * brings its record to DisplaySlotDetails and makes it the current slot. RequestSubmit then
 * branches on saveMode and on whether the row is empty, filled or unreadable. The flags saving,
 * isAsking and loading shut out a second request while a question or a file operation is under
 * way. A choice is handed on through Preferences and the events onNewGame and onLoadGame.
 */
#include "ui/menus/save_ui.hpp"

#include <fmt/core.h>

#include "core/persistence/persistence_manager.hpp"
#include "core/shell/game_manager.hpp"
#include "core/utils/string_utils.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/player_model/slot_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/host/preferences.hpp"
#include "ui/hud/notifications.hpp"
#include "ui/menus/main_menu.hpp"
#include "ui/popups/popup.hpp"
#include "ui/settings/option_tabs.hpp"
#include "ui/ui_manager.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI {
namespace {

constexpr std::string_view Done = "Done";
const std::string EmptyInfo = "---";
/// Between choosing an empty slot and the difficulty question, in real seconds, so that it works while paused.
constexpr float DifficultyDelay = 0.25f;

}  // namespace

REGISTER(SaveButton, &SaveButton::OnConfirm, &SaveButton::OnSelect, &SaveButton::OnCancel, &SaveButton::OnExtraButton);
REGISTER(SaveUI, &SaveUI::Init, &SaveUI::OnCloseNewGame, &SaveUI::CloseSaveUI, &SaveUI::RequestSubmit,
         &SaveUI::RequestDeleteSlot, &SaveUI::HardSelected, &SaveUI::NormalSelected, &SaveUI::EasySelected,
         &SaveUI::OpenDifficultySelection, &SaveUI::CloseDifficultySelection, &SaveUI::OnSaveSuccessfullyEnd,
         &SaveUI::OnFadeOutEnd);

void SaveButton::Init(SaveUI* controller, int index) {
    saveController = controller;
    slotIndex = index;
}

void SaveButton::LoadButton(std::shared_ptr<GameSlotData> data, Sprite* area, bool cannotBeRead,
                            std::string endingReached) {
    gameSlotData = std::move(data);
    // An ending is kept only beside a record, so an empty row shows no finished mark.
    ending = gameSlotData ? std::move(endingReached) : std::string();
    areaIcon->sprite = area;
    read = true;
    unreadable = cannotBeRead;
    if (finishedMark) finishedMark->SetActive(!ending.empty());
}

void SaveButton::OnConfirm() {
    if (saveController) saveController->RequestSubmit();
}

void SaveButton::OnSelect() {
    if (saveController) saveController->DisplaySlotDetails(gameSlotData, slotIndex, unreadable);
}

void SaveButton::OnCancel() {
    if (saveController) saveController->CloseSaveUI();
}

void SaveButton::OnExtraButton() {
    if (saveController) saveController->RequestDeleteSlot();
}

void SaveUI::OnCreated() {
    Screen::OnCreated();
    Inputs().OnCancel.Subscribe(this, &SaveUI::CloseSaveUI);
    Inputs().OnExtra.Subscribe(this, &SaveUI::RequestDeleteSlot);
    if (onFadeOutEnd) onFadeOutEnd->Subscribe(this, &SaveUI::OnFadeOutEnd);
}

void SaveUI::Init() {
    if (!PersistenceManager::Contains<GameSlotData>()) Preferences::SetInt("CurrentSlot", -1);
    for (int i = 0; i < std::ssize(saveButtons); ++i) {
        saveButtons[i]->Init(this, i);
        // Rows are marked unread first, so CurrentRowRead refuses submit and delete until each has
        // been read anew.
        saveButtons[i]->Unread();
    }
    // The new number retires a reading still under way: if run 4 is waiting on a file when Init
    // starts run 5, it finds the numbers unequal on waking and returns without touching a row.
    LoadButtons(++readings);
}

Async<> SaveUI::LoadButtons(uint64_t reading) {
    for (int i = 0; i < std::ssize(saveButtons) && reading == readings; ++i) {
        std::shared_ptr<GameSlotData> record;
        bool unreadable = false;
        std::string ending;
        try {
            record = co_await PersistenceManager::LoadDataFromSlotAsync<std::shared_ptr<GameSlotData>>(i, nullptr);
            // A failure here leaves record set while the row counts as unreadable. Load mode still
            // loads such a row, and save mode asks the unreadable question.
            if (record) ending = co_await ReadEnding(i);
        } catch (const std::exception& error) {
            Log::Error("Slot {} cannot be read: {}", i + 1, error.what());
            unreadable = true;
        }
        if (reading != readings) co_return;
        saveButtons[i]->LoadButton(record, IconOf(record.get()), unreadable, ending);
        // A row chosen before its file was read shows what the file holds.
        if (i == currentSlotIndex && sceneObject->IsActiveInHierarchy() && !IsBusy()) {
            DisplaySlotDetails(record, i, unreadable);
        }
    }
}

// A slot with no stored ending yields an empty text, which the rows and the details take for a
// journey still under way.
Async<std::string> SaveUI::ReadEnding(int slot) {
    co_return co_await PersistenceManager::LoadDataFromSlotAsync<std::string>(JourneyEndingKey, slot, {});
}

Sprite* SaveUI::IconOf(const GameSlotData* record) const {
    if (!record) return emptyArea.Get();
    const auto* icon = areaIcons.Find(record->gameArea);
    return icon ? icon->Get() : emptyArea.Get();
}

// RequestSubmit and RequestDeleteSlot index saveButtons without a check of their own and rely on
// this range test, which also answers false for a negative index.
bool SaveUI::CurrentRowRead() const {
    return currentSlotIndex >= 0 && currentSlotIndex < std::ssize(saveButtons) &&
           saveButtons[currentSlotIndex]->IsRead();
}

void SaveUI::OpenLoading(std::function<void()> onClose) {
    title->SetTerm(loadGameText);
    EventSystem::SetSelected(nullptr);
    saveMode = false;
    OpenPanel(std::move(onClose));
}

void SaveUI::OpenSave(std::function<void()> onClose) {
    title->SetTerm(saveGameText);
    saveMode = true;
    OpenPanel(std::move(onClose));
}

// Returns to the slots in load mode. Passing closeCallback by value copies it, so the caller's
// callback still stands after OpenPanel moves the copy back.
void SaveUI::OnCloseNewGame() {
    title->SetTerm(loadGameText);
    EventSystem::SetSelected(nullptr);
    saveMode = false;
    OpenPanel(closeCallback);
}

void SaveUI::OpenPanel(std::function<void()> onClose) {
    // The object is switched on before Init, since LoadButtons writes the details of the current
    // row only on an active screen.
    sceneObject->SetActive(true);
    Init();
    closeCallback = std::move(onClose);
    currentSlotIndex = 0;
    SelectCurrentRow();
}

void SaveUI::OnEnabled() {
    Screen::OnEnabled();
    if (inputInfoMobile) {
        inputInfoMobile->SetOnConfirm([self = Ref<SaveUI>(this)] {
            if (self) self->RequestSubmit();
        });
        inputInfoMobile->SetOnCancel([self = Ref<SaveUI>(this)] {
            if (self) self->CloseSaveUI();
        });
        inputInfoMobile->SetOnExtraButton([self = Ref<SaveUI>(this)] {
            if (self) self->RequestDeleteSlot();
        });
    }
    if (savedSuccessfully) savedSuccessfully->sceneObject->SetActive(false);
    DifficultyPopUp->SetActive(false);
    // A load that succeeds leaves loading set, so this reset is what lets the screen take input
    // when it is next opened.
    isAsking = false;
    saving = false;
    loading = false;
    difficultyLevel = 0;
}

void SaveUI::OnDisabled() { Screen::OnDisabled(); }

void SaveUI::OnChangeDevice(DeviceController) {
    if (!UsesSelection()) return;
    if (isAsking && DifficultyPopUp->IsActiveSelf()) {
        DifficultyPopUpSelection->Select();
    } else if (!saving) {
        SelectCurrentRow();
    }
}

void SaveUI::SelectCurrentRow() {
    if (currentSlotIndex < std::ssize(saveButtons)) saveButtons[currentSlotIndex]->Select();
}

// The row that has the focus decides the slot: SaveButton::OnSelect comes here, and RequestSubmit
// later reads the currentSlotIndex set below.
void SaveUI::DisplaySlotDetails(const std::shared_ptr<GameSlotData>& record, int slotIndex, bool unreadable) {
    // The question of a new game belongs to the slot that was chosen.
    if (isAsking) return;
    currentSlotData = record;
    currentSlotIndex = slotIndex;
    currentSlot->SetText(
        unreadable ? fmt::format("{} {}: {}", saveSlotText.ToString(), slotIndex + 1, unreadableText.ToString())
                   : fmt::format("{} {}", saveSlotText.ToString(), slotIndex + 1));
    areaIcon->sprite = IconOf(record.get());
    if (!record) {
        for (const auto& text : {level, gold, timePlayed, explored, date, hour, difficulty}) text->SetText(EmptyInfo);
        if (journey) journey->SetText(EmptyInfo);
        return;
    }
    if (journey) {
        const bool known = slotIndex >= 0 && slotIndex < std::ssize(saveButtons);
        // The ending comes from the row and not from the arguments, so LoadButton must run before
        // this method, as it does in LoadButtons and SaveSlot.
        const std::string ending = known ? saveButtons[slotIndex]->Ending() : std::string();
        journey->SetTerm(ending.empty() ? underWayText : LocalizedString{endingTerms + ending});
    }
    // A record without playerStatus counts as level 1, and one without playerInventory as 0 gold.
    level->SetText(fmt::format("{}", record->playerStatus ? record->playerStatus->level : 1));
    gold->SetText(fmt::format("{}", record->playerInventory ? record->playerInventory->Gold : 0));
    timePlayed->SetText(StringFormaterExtensions::FormatToHours(record->timePlayed));
    explored->SetText(fmt::format("{:.2f}%", record->explorationRate));
    const DateTime& when = record->lastTimePlayed;
    date->SetText(fmt::format("{:02}/{:02}/{:04}", when.day, when.month, when.year));
    hour->SetText(fmt::format("{:02}:{:02}:{:02}", when.hour, when.minute, when.second));
    const int mode = record->difficultyMode;
    // 1 is hard, 0 is normal and any other value is easy. The number is kept in difficultyLevel,
    // which RequestSubmit writes to Preferences on a load.
    difficulty->SetTerm(mode == 1 ? hardText : mode == 0 ? normalText : easyText);
    difficultyLevel = mode;
}

void SaveUI::PlaySubmit() {
    if (uiSounds) uiSounds->OnSubmit();
}

void SaveUI::RequestSubmit() {
    if (saving || isAsking || loading || !sceneObject->IsActiveInHierarchy()) return;
    // A slot whose file is still being read might hold a game: it waits.
    if (!CurrentRowRead()) return;
    currentSlotData = saveButtons[currentSlotIndex]->Data();
    const bool unreadable = saveButtons[currentSlotIndex]->IsUnreadable();
    if (saveMode) {
        PlaySubmit();
        if (!currentSlotData && !unreadable) {
            SaveSlot();
            return;
        }
        // saving also stands for an open question: it blocks submit, delete and close until the
        // answer clears it.
        saving = true;
        // The journey in play keeps itself in the slot chosen for it on the slot screen, and keeping it there over
        // its own last rest loses nothing of it: only another journey is warned of.
        const bool ownJourney = !unreadable && currentSlotIndex == Preferences::GetInt("CurrentSlot", -1);
        // With CurrentSlot at 2, row 2 is the journey's own and row 0 is another. The fallback of
        // -1 matches no row, since CurrentRowRead has already refused negative indexes.
        UIManager::BigPopup().RequestQuestion(
            unreadable   ? unreadableQuestionText
            : ownJourney ? overrideOwnQuestionText
                         : overrideQuestionText,
            [self = Ref<SaveUI>(this)](bool yes) {
                if (!self) return;
                self->saving = false;
                if (yes) {
                    self->SaveSlot();
                } else {
                    self->SelectCurrentRow();
                }
            },
            false);
        return;
    }
    Preferences::SetInt("CurrentSlot", currentSlotIndex);
    Preferences::SetInt("DoorDirection", 0);
    if (!currentSlotData && unreadable) {
        AskOverUnreadable();
        return;
    }
    if (!currentSlotData) {
        BeginInEmptySlot();
        return;
    }
    Preferences::SetInt("difficulty", difficultyLevel);
    // LoadState is 1 for a saved journey and 0 in ChooseDifficulty for a new one.
    Preferences::SetInt("LoadState", 1);
    PlaySubmit();
    LoadSlotAsync();
}

// Both an empty slot and an unreadable one that the player agrees to replace begin here.
void SaveUI::BeginInEmptySlot() {
    // The slot is fixed now: the highlight may still move, but the question is for this one.
    isAsking = true;
    StartRoutine(AskDifficultyAfterDelay());
}

void SaveUI::AskOverUnreadable() {
    PlaySubmit();
    saving = true;
    UIManager::BigPopup().RequestQuestion(
        unreadableQuestionText,
        [self = Ref<SaveUI>(this), slot = currentSlotIndex](bool yes) {
            if (!self) return;
            self->saving = false;
            // The highlight can move while the popup is open and change currentSlotIndex, so the
            // slot captured with the question is put back before the new game begins.
            self->currentSlotIndex = slot;
            if (yes) {
                self->BeginInEmptySlot();
            } else {
                self->SelectCurrentRow();
            }
        },
        false);
}

Routine SaveUI::AskDifficultyAfterDelay() {
    co_await RealSeconds(DifficultyDelay);
    OpenDifficultySelection();
}

void SaveUI::OpenDifficultySelection() {
    isAsking = true;
    DifficultyPopUp->SetActive(true);
    DifficultyPopUpSelection->Select();
}

void SaveUI::ChooseDifficulty(int chosen) {
    // The first answer clears isAsking, so a second one finds it false and changes nothing.
    if (!isAsking) return;
    Preferences::SetInt("CurrentSlot", currentSlotIndex);
    Preferences::SetInt("difficulty", chosen);
    Preferences::SetInt("LoadState", 0);
    GameplaySettings::OnChangeDifficulty.Invoke(chosen);
    isAsking = false;
    DifficultyPopUp->SetActive(false);
    PlaySubmit();
    onNewGame.Invoke();
    if (!newGameChosen) return;
    // With a listener on newGameChosen the next step is left to it; with none, the main menu scene
    // is loaded and told to open on the character creation.
    if (newGameChosen->Count() > 0) {
        newGameChosen->Invoke();
    } else {
        MainMenu::OpenCharacterCreationOnArrival();
        GameManager::RequestLoadScene(GameScene::MainMenu);
    }
}

void SaveUI::CloseDifficultySelection() {
    isAsking = false;
    DifficultyPopUp->SetActive(false);
    SelectCurrentRow();
}

Async<> SaveUI::SaveSlot() {
    saving = true;
    if (savedSuccessfully) {
        savedSuccessfully->sceneObject->SetActive(true);
        savedSuccessfully->Play("Saving", 0);
    }
    // The index is copied because selecting another row could change currentSlotIndex during the
    // awaits.
    const int slot = currentSlotIndex;
    std::shared_ptr<GameSlotData> record;
    std::string ending;
    try {
        co_await PersistenceManager::SaveSlotAsync(slot);
        // The slot is read back after the write, so the row and the details show what the file
        // holds.
        record = co_await PersistenceManager::LoadDataFromSlotAsync<std::shared_ptr<GameSlotData>>(slot, nullptr);
        ending = co_await ReadEnding(slot);
    } catch (const std::exception& error) {
        Log::Error("Slot {} could not be saved: {}", slot + 1, error.what());
        if (Gameplay::Notifications::Instance) Gameplay::Notifications::Instance->DisplayNotice(notSavedText);
        saving = false;
        if (savedSuccessfully) savedSuccessfully->sceneObject->SetActive(false);
        SelectCurrentRow();
        co_return;
    }
    saveButtons[slot]->LoadButton(record, IconOf(record.get()), false, ending);
    saveGameSound.PlaySound();
    saving = false;
    DisplaySlotDetails(record, slot);
    saving = true;
    EventSystem::SetSelected(nullptr);
    // saving stays set after the write and OnSaveSuccessfullyEnd clears it. Without an animator
    // that method is called at once, or the screen would stay shut to input.
    if (savedSuccessfully) {
        savedSuccessfully->Play(Done, 0);
    } else {
        OnSaveSuccessfullyEnd();
    }
}

void SaveUI::OnSaveSuccessfullyEnd() {
    saving = false;
    // The word stays until the screen closes or another save begins: a player who looked away still reads it.
    SelectCurrentRow();
}

Async<> SaveUI::LoadSlotAsync() {
    loading = true;
    loadGameSound.PlaySound();
    try {
        co_await PersistenceManager::LoadSlotAsync(currentSlotIndex);
    } catch (const std::exception& error) {
        Log::Error("Slot {} could not be loaded: {}", currentSlotIndex + 1, error.what());
        loading = false;
        co_return;
    }
    // The journey goes on at a door, where whatever waits in the room may stand: the hero gets a moment first.
    PlayerReference::RisingAfterFall = true;
    onLoadGame.Invoke();
}

void SaveUI::RequestDeleteSlot() {
    if (saving || isAsking || loading || !sceneObject->IsActiveInHierarchy() || !CurrentRowRead()) return;
    // An unreadable slot can be deleted although it may have no record; an empty one is passed
    // over without a question.
    if (!saveButtons[currentSlotIndex]->Data() && !saveButtons[currentSlotIndex]->IsUnreadable()) return;
    saving = true;
    PlaySubmit();
    const int slot = currentSlotIndex;
    UIManager::BigPopup().RequestQuestion(
        deleteQuestionText,
        [self = Ref<SaveUI>(this), slot](bool yes) {
            if (!self) return;
            if (yes) {
                try {
                    PersistenceManager::ClearSlot(slot);
                    // The row is emptied only once ClearSlot has returned: a FileError skips this
                    // line and the row keeps its record.
                    self->saveButtons[slot]->LoadButton(nullptr, self->emptyArea.Get());
                } catch (const FileError& error) {
                    Log::Error("Slot {} could not be forgotten: {}", slot + 1, error.what());
                }
            }
            self->saving = false;
            self->currentSlotIndex = slot;
            self->SelectCurrentRow();
        },
        false);
}

void SaveUI::CloseSaveUI() {
    // Cancel can arrive from the row, the screen's inputs or the mobile buttons.
    // FirstStepThisFrame is asked last, so a press refused for saving or loading does not reach
    // it.
    if (saving || loading || !FirstStepThisFrame()) return;
    if (isAsking) {
        // The question waits out its delay no more.
        StopAllRoutines();
        CloseDifficultySelection();
        return;
    }
    // The caller hears of the close while this screen is still active; MainMenu shows its title
    // again here.
    if (closeCallback) closeCallback();
    sceneObject->SetActive(false);
}

}  // namespace Morvaine::UI
