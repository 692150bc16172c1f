#pragma once

#include <memory>

#include "core/shared/singleton.hpp"
#include "engine/text/localization.hpp"
#include "input/input_handlers.hpp"
#include "input/input_manager.hpp"

namespace Morvaine::UI {

class Popup;
class FullPopup;
class Settings;
class SaveUI;
class CutsceneManager;
class Notice;

/// The overlays that every scene shares: two question popups, the item popup, the settings, the save slots and the
/// cutscene player. It lives in the first scene, which is never unloaded. The extra button acts on the selection.
class UIManager : public Singleton<UIManager> {
public:
    /// For menus and screens.
    Ref<Popup> bigPopup;
    /// For the questions that scenes and cutscenes ask.
    Ref<Popup> smallPopup;
    Ref<FullPopup> fullPopup;
    /// The touch set's is a SettingsMobile.
    Ref<Settings> settings;
    Ref<SaveUI> saveUI;
    Ref<CutsceneManager> cutsceneManager;
    Ref<Notice> notice;

    static Popup& BigPopup() { return *Instance->bigPopup; }
    static Popup& SmallPopup() { return *Instance->smallPopup; }
    static FullPopup& FullPopup() { return *Instance->fullPopup; }
    static Settings& Settings() { return *Instance->settings; }
    static SaveUI& SaveUI() { return *Instance->saveUI; }
    static CutsceneManager& CutsceneManager() { return *Instance->cutsceneManager; }
    /// A line over whatever is open, in any scene; nothing before the first scene has made the overlays.
    static void ShowNotice(const LocalizedString& line);

    /// Tells the selected control, if it has an IExtraButtonHandler.
    void OnExtraButton();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    FIELDS(UIManager, Component, bigPopup, smallPopup, fullPopup, settings, saveUI, cutsceneManager, notice)

private:
    std::unique_ptr<UIInputs> uIInputs;
};

}  // namespace Morvaine::UI
