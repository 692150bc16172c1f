#pragma once

#include <functional>

#include "ui/screens/screen.hpp"

namespace Morvaine::UI {

class AudioSettings;
class VideoSettings;
class GameplaySettings;
class InputInfoMobile;
class ControlsSettings;

/// The settings: language, video, audio, gameplay and controls. It loads and applies every option when the game
/// starts, before any screen is open.
class Settings : public Screen {
public:
    Ref<VideoSettings> videoSettings;
    Ref<AudioSettings> audioSettings;
    Ref<GameplaySettings> gameplaySettings;
    /// Not in the touch set.
    Ref<ControlsSettings> controlsSettings;
    Ref<Button> languageBtn, videoBtn, audioBtn;
    /// The tabs' panels, one shown at a time, and the buttons that show them.
    std::vector<Ref<SceneObject>> tabs;
    std::vector<Ref<Selectable>> tabButtons;

    virtual void Init();
    virtual void OpenSettings(std::function<void()> onClose);
    virtual void OnCloseSettings();
    /// Shows one tab's panel and leads into it, as choosing its tab does.
    void ShowTab(int index);
    /// A tab that the keys highlight shows its panel at once.
    void Update() override;
    /// Back from a panel to its tab, and from the tabs out of the screen.
    void OnCancelPressed();
    /// For the language buttons.
    void SetLanguage(const std::string& code);

    FIELDS(Settings, Screen, videoSettings, audioSettings, gameplaySettings, controlsSettings, languageBtn, videoBtn,
           audioBtn, tabs, tabButtons)

protected:
    Routine CloseNextFrame();

    std::function<void()> closeCallback;

private:
    /// Shows one tab's panel and hides the others, and marks its button; right leads into it and left out of it.
    void ShowPanel(int index);

    uint64_t selectionSeen = 0;
};

/// A button that chooses a language. Its child "Mark" shows while its language is the one in use.
class LanguageChoice : public Component {
public:
    /// As the text settings list it: "en".
    std::string code;

    void Choose();

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(LanguageChoice, Component, code)

private:
    void ShowMark();
};

/// The touch settings: a main panel whose buttons open one panel at a time. Back leaves a panel, and then the screen.
class SettingsMobile : public Settings {
public:
    enum class SettingsPanels { Main, Language, Sound, GamePlay, Credits, Control };

    Ref<SceneObject> menuSettings, credits, languageSettings, mobileControlSettings;
    Ref<Button> gameplayBtn, creditsBtn, controlBtn, firstLanguage;
    /// Main panel, sound, language, gameplay, touch controls.
    std::vector<Ref<InputInfoMobile>> inputsInfoMobile;

    void Init() override;
    void OpenSettings(std::function<void()> onClose) override;
    void OnOpenLanguages();
    void OnOpenSounds();
    void OnOpenGameplay();
    void OnOpenControls();
    void OnOpenCredits();
    /// One step back.
    void OnClose();
    SettingsPanels Current() const { return current; }

    void OnCreated() override;

    FIELDS(SettingsMobile, Settings, menuSettings, credits, languageSettings, mobileControlSettings, gameplayBtn,
           creditsBtn, controlBtn, firstLanguage, inputsInfoMobile)

protected:
    void OnChangeDevice(DeviceController device) override;

private:
    void OpenPanel(SettingsPanels panel, SceneObject* shown, int promptBar);
    void AddBack(int promptBar);

    SettingsPanels current = SettingsPanels::Main;
};

}  // namespace Morvaine::UI
