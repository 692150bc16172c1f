#pragma once

#include <memory>

#include "ui/screens/screen.hpp"

namespace Morvaine::inline Engine {
class Animator;
}

namespace Morvaine::UI {

/// The title screen. Its buttons fade in (submit or pause skips that), then it opens the slot screen, the settings,
/// the credits, the news and the exit question. With fingers, mouse or keys nothing is selected: submit opens the slot
/// screen and cancel the exit question. With a pad a button is selected and pause opens the settings.
class MainMenu : public Component {
public:
    /// The logo and the buttons, hidden while another screen is open.
    Ref<SceneObject> title;
    Ref<Animator> buttonsAnimator, danuBackgroundAnimator, logoAnimator;
    Ref<Button> firstBtn, loadBtn, settingsBtn;
    Ref<SceneObject> ExitPopUp, NewsPopUp;
    Ref<Button> ExitPopUpYes;
    /// Shown instead of the title when a new game was chosen away from it.
    Ref<SceneObject> characterCreation;

    /// The next title opens on the character creation.
    static void OpenCharacterCreationOnArrival();

    void OnOpenSaveUI();
    void OnCloseSaveUI();
    void OnCloseEditCharacer();
    void OnOpenSettings();
    void OnCloseSettings() { ShowTitle(); }
    void OnOpenNewGame() { title->SetActive(false); }
    void OnCloseNewGame() { ShowTitle(); }
    void OnOpenCredits() { title->SetActive(false); }
    void OnCloseCredits() { ShowTitle(); }
    void OnCloseGame();
    void CloseExit();
    void OpenNews();
    void CloseNews();
    void OnExit();
    void SkipButtonsFade();
    void OnChangeDevice(DeviceController device);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnDestroyed() override;

    FIELDS(MainMenu, Component, title, buttonsAnimator, danuBackgroundAnimator, logoAnimator, firstBtn, loadBtn,
           settingsBtn, ExitPopUp, NewsPopUp, ExitPopUpYes, characterCreation)

private:
    Routine FadeIn();
    Routine SelectDelay();
    void ShowTitle();
    /// The title shows and neither popup does.
    bool Free() const;
    void OnSubmit();
    void OnCancel();
    void OnPause();

    /// Lives only while the buttons fade in.
    std::unique_ptr<UIInputs> uiInputs;
    std::unique_ptr<UIInputs> uiInputsMobile;
    bool mobileWiring = true, settled = false;
};

}  // namespace Morvaine::UI
