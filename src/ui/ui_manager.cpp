/*
 * Holds the interface's shared entry point: it sets up the save and settings screens at launch,
 * shows notices from anywhere and passes the extra button to the selected object.
 */
#include "ui/ui_manager.hpp"

#include "engine/canvas/event_system.hpp"
#include "engine/scene/scene_object.hpp"
#include "ui/cutscene/cutscene_manager.hpp"
#include "ui/menus/save_ui.hpp"
#include "ui/popups/popup.hpp"
#include "ui/settings/settings.hpp"
#include "ui/widgets/prompt_bar.hpp"

namespace Morvaine::UI {

REGISTER(UIManager, &UIManager::OnExtraButton);

void UIManager::OnCreated() {
    Singleton::OnCreated();
    // A duplicate stops here, so it sets up no screens and takes no input.
    if (Instance.Get() != this) return;
    if (saveUI) saveUI->Init();
    if (settings) settings->Init();
    uIInputs = std::make_unique<UIInputs>(true);
    uIInputs->OnExtra.Subscribe(this, &UIManager::OnExtraButton);
}

void UIManager::OnStarted() {
    if (settings && Instance.Get() == this) settings->Init();
}

void UIManager::OnDestroyed() {
    if (uIInputs) uIInputs->Dispose();
    // Only the instance in use clears the pointer; a duplicate going away leaves it.
    if (Instance.Get() == this) Instance = nullptr;
}

void UIManager::ShowNotice(const LocalizedString& line) {
    if (Instance && Instance->notice) Instance->notice->Show(line);
}

void UIManager::OnExtraButton() {
    const auto selected = EventSystem::Selected();
    if (!selected) return;
    if (const auto handler = selected->GetComponent<IExtraButtonHandler>()) handler->OnExtraButton();
}

}  // namespace Morvaine::UI
