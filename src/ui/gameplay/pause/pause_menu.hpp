#pragma once

#include "core/audio/sound.hpp"
#include "core/shared/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "engine/canvas/selectable.hpp"
#include "engine/text/localization.hpp"
#include "input/input_handlers.hpp"
#include "input/input_manager.hpp"
#include "ui/widgets/prompt_bar.hpp"

namespace Morvaine {
struct ItemData;
}

namespace Morvaine::UI::Gameplay {

/// Stops play: time stands still, the player's input and the registered sounds wait, and a screen opens. It is the
/// door to the map, the archive, the settings and the main menu. A note just found turns the next pause into a
/// shortcut to the archive.
class PauseMenu : public Component {
public:
    static constexpr std::string_view FadeIn = "FadeIn", FadeOut = "FadeOut", Hide = "Hide";

    /// True on pause and false on resume.
    static inline Event<bool> OnPauseGame;

    LocalizedString lostDataQuestion;
    /// Found by its name in the gameplay scene when left unset.
    Ref<SceneObject> mainScreen, mapScreen, archiveScreen;
    Ref<Animator> noteTutorial;
    Ref<Button> resumeBtn, settingsBtn, mainMenuBtn;
    WiredEvent<> onMainMenu;
    SoundReference openMenuSound, closeMenuSound, notesShortcutSound;

    bool IsPaused() const { return paused; }

    void OnResume();
    /// Asks first, since what was not saved is lost.
    void OnMainMenu();
    virtual void OnOpenSettings();

    void OnCreated() override;
    void OnDestroyed() override;

    FIELDS(PauseMenu, Component, lostDataQuestion, mainScreen, mapScreen, archiveScreen, noteTutorial, resumeBtn,
           settingsBtn, mainMenuBtn, onMainMenu, openMenuSound, closeMenuSound, notesShortcutSound)

protected:
    void FindMapScreen();
    /// Whether nothing else holds the player's input.
    static bool CanPause();
    void PauseGame(bool pause);
    void OnPressPause();
    virtual void OnChanceFocus(bool focusOnGame);
    virtual void OpenMap();
    virtual void OpenPauseMenu();
    virtual void OpenArchiveScreen();
    virtual void OnCloseSettings();
    virtual void OnQuestionAnswered(bool leave);

    std::unique_ptr<UIInputs> uiInputs;
    bool paused = false, displayingNoteTip = false;

    void OnCollectItem(ItemData* item);

private:
    void OnPressMap();
    Routine NoteTip();

    RoutineHandle noteTutorialCoroutine;
};

/// The touch form: its panels (equipment, character, inventory, archive, map) open from buttons, and cancel steps
/// back to the main panel.
class PauseMenuMobile : public PauseMenu {
public:
    enum class PauseMenuPanels {
        Main = 0,
        Equipment = 1,
        Character = 2,
        Inventory = 3,
        Archive = 4,
        Map = 5,
        Settings = 7,
        MainMenu = 8
    };

    Ref<SceneObject> equipmentScreen, characterScreen, inventoryScreen;
    Ref<Button> characterBtn, inventoryBtn, archiveBtn, mapBtn;
    /// One prompt bar for each panel from Main to Map.
    std::vector<Ref<InputInfoMobile>> inputsInfoMobile;

    void ForceClose();
    void OnClose();
    void OpenEquipment();
    void OnOpenCharacter();
    void OpenCharacter();
    void OpenInventory();
    void OpenArchive();
    void OnOpenMap() { OpenMap(); }
    void OnSettingsButton() { OnOpenSettings(); }
    void OnOpenSettings() override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(PauseMenuMobile, PauseMenu, equipmentScreen, characterScreen, inventoryScreen, characterBtn, inventoryBtn,
           archiveBtn, mapBtn, inputsInfoMobile)

private:
    void OnChanceFocus(bool focusOnGame) override;
    void OnCloseSettings() override;
    void OpenMap() override;
    void ShowMapBar(bool visible) const;
    void OpenPauseMenu() override;
    void OpenArchiveScreen() override;
    void OnChangeDevice(DeviceController device);

    void OpenPanel(PauseMenuPanels panel, const Ref<SceneObject>& screen);
    InputInfoMobile* Bar(PauseMenuPanels panel) const;
    /// Pause opens the menu while it is closed and cancel steps back while it is open.
    void SwapInputOpen();
    void SwapInputClose();
    static Routine DelayAction(Ref<PauseMenuMobile> menu, bool open);
    void PlayUISoundOnMobile(bool submit) const;

    PauseMenuPanels currentPanel = PauseMenuPanels::Main;
    /// Whether cancel, rather than pause, carries OnClose.
    bool cancelCloses = false;
    int64_t lastClose = -1;
};

/// Points out, on the pause screen, that there are points to spend.
class PauseScreen : public Component {
public:
    Ref<SceneObject> levelUp;

    void OnEnabled() override;

    FIELDS(PauseScreen, Component, levelUp)
};

/// Shown when the hero has fallen: load the last save, or choose another.
class GameOver : public Component {
public:
    Ref<SceneObject> deathScreen;
    Ref<Button> firstBtn, loadGameBtn;
    Ref<GameEvent> onGameOver;
    /// Reloads the gameplay scene.
    WiredEvent<> onReloadScene;

    void OnLoadLastSave();
    void OnLoadGame();

    void OnCreated() override;
    void OnDestroyed() override;

    FIELDS(GameOver, Component, deathScreen, firstBtn, loadGameBtn, onGameOver, onReloadScene)

private:
    void OnGameOver();
    void OnCloseSaveUI();
};

}  // namespace Morvaine::UI::Gameplay
