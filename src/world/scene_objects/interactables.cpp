/*
 * Arms triggers for one use at a time and builds the menu of a rest stone on them. An Interactable
 * offers its prompt while it is armed and something is inside; a use disarms it, runs the owner's
 * callback and can hold the player's input until InteractionEnd. SavePoint is such an owner:
 * OnInteract opens the menu, OnCloseBonfireUI starts the fade, and OnFadeOutEnds frees the player
 * and arms the stone again. The slot screen opens on top of that menu and stops time until it
 * closes.
 */
#include "world/scene_objects/interactables.hpp"

#include "ui/menus/save_ui.hpp"
#include "ui/ui_manager.hpp"

#include "core/persistence/persistence_manager.hpp"
#include "core/pool/object_pool.hpp"
#include "core/shared/game_event.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/animation/animator.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/selectable.hpp"
#include "engine/engine.hpp"
#include "engine/host/preferences.hpp"
#include "engine/physics/collider.hpp"
#include "input/input_handlers.hpp"
#include "input/input_manager.hpp"

namespace Morvaine::SceneObjects {

REGISTER(Interactable);
REGISTER(DirectionalInteractable);
REGISTER(SavePoint, &SavePoint::OnInteract, &SavePoint::OnOpenSaveUI, &SavePoint::OnCloseSaveUI,
         &SavePoint::OnCloseBonfireUI, &SavePoint::OnResetAttributes, &SavePoint::OnFadeOutEnds,
         &SavePoint::EnableInput);
REGISTER(Lever);
REGISTER(DoorSounds);
REGISTER(RotateReceiver);
REGISTER(MoveReceiver);
REGISTER(TriggerActivator);

RESET_ON_SHUTDOWN(SavePoint::OnRestSave);

namespace {

/// Pads and keys need a selected control; fingers and the mouse do not.
bool UsesSelection() { return InputManager::KeysInUse(); }

}  // namespace

void Interactable::OnCreated() {
    sceneObjectsInput = std::make_unique<SceneObjectsInput>(false);
    sceneObjectsInput->OnInteract.Subscribe(this, &Interactable::OnInteract);
    if (onPlayerDeath) onPlayerDeath->Subscribe(this, &Interactable::DisableInput);
    ShowPrompt(false);
}

void Interactable::OnDestroyed() {
    if (onPlayerDeath) onPlayerDeath->Unsubscribe(this, &Interactable::DisableInput);
    sceneObjectsInput.reset();
    // Frees the player if this is destroyed in the middle of a use, when nobody else would lift
    // its lock. Since lockPlayerInput starts true, the call is also made for one that was never
    // used.
    InteractionEnd();
}

void Interactable::ShowPrompt(bool show) {
    // A fallen hero is offered nothing, whatever armed this since: its diamond would stand over the fall's title.
    if (heroFallen) show = false;
    if (interactableIcon) interactableIcon->SetActive(show);
    // Input is switched together with the icon, so a press is heard only while the prompt is
    // offered.
    if (sceneObjectsInput) sceneObjectsInput->SetActive(show);
}

void Interactable::OnTriggerEnter(Collider& other) {
    playerColliders.AddModifier(&other);
    if (interactionActive) ShowPrompt(true);
}

void Interactable::OnTriggerExit(Collider& other) {
    playerColliders.RemoveModifier(&other);
    // With two colliders inside, the first exit leaves the prompt up and the second hides it.
    if (interactionActive && !PlayerInsideTrigger()) ShowPrompt(false);
}

void Interactable::EnableInteraction(std::function<void()> onInteract, bool disablePlayerInput) {
    interactionActive = true;
    interactCallback = std::move(onInteract);
    lockPlayerInput = disablePlayerInput;
    // No new enter event comes for a hero who already stands inside, so the prompt has to be shown
    // here.
    if (PlayerInsideTrigger()) ShowPrompt(true);
}

void Interactable::DisableInteraction() {
    interactionActive = false;
    ShowPrompt(false);
}

void Interactable::InteractionEnd() {
    // Passes `this`, as OnInteract does, so that the lock and its release name the same holder.
    if (lockPlayerInput) PlayerReference::SetActivePlayerInput(true, this);
}

void Interactable::DisableInput() {
    // An owner can still arm this afterwards, but ShowPrompt then keeps the icon and the input
    // off.
    heroFallen = true;
    DisableInteraction();
}

void Interactable::OnInteract() {
    if (!PlayerReference::InputActive() || !interactionActive) return;
    // Disarmed before the callback runs, so that an owner who arms it again from inside the
    // callback keeps that arming.
    DisableInteraction();
    // The callback may arm this again with another one.
    const std::function<void()> callback = interactCallback;
    if (callback) callback();
    // Reads the flag after the callback, so an arming made in there decides whether the hero is
    // held. An InteractionEnd called from inside the callback would be undone here.
    if (lockPlayerInput) PlayerReference::SetActivePlayerInput(false, this);
}

void DirectionalInteractable::OnCreated() {
    Interactable::OnCreated();
    // The base has just made the input object and subscribed the plain press. That is removed so
    // that a use comes only through Interact, which has a direction to report.
    sceneObjectsInput->OnInteract.Clear();
    sceneObjectsInput->OnDirectionalInteract.Subscribe(this, &DirectionalInteractable::Interact);
}

void DirectionalInteractable::EnableInteraction(std::function<void(Vector2)> onInteract, DirectionFilter filter,
                                                bool disablePlayerInput) {
    callback = std::move(onInteract);
    currentFilter = filter;
    // The base gets an empty callback, because Interact reports the direction itself. Arming,
    // prompt and lock stay with the base.
    Interactable::EnableInteraction({}, disablePlayerInput);
}

Vector2 DirectionalInteractable::Filtered(Vector2 direction, DirectionFilter filter) {
    // The filter is a set of bits, and each axis is judged by its own sign. With Left and Up
    // allowed, (-1, -1) becomes (-1, 0), while (1, -1) becomes (0, 0).
    const auto allows = [filter](DirectionFilter way) {
        return (static_cast<int>(filter) & static_cast<int>(way)) != 0;
    };
    if ((direction.y < 0 && !allows(DirectionFilter::Down)) || (direction.y > 0 && !allows(DirectionFilter::Up))) {
        direction.y = 0;
    }
    if ((direction.x < 0 && !allows(DirectionFilter::Left)) || (direction.x > 0 && !allows(DirectionFilter::Right))) {
        direction.x = 0;
    }
    return direction;
}

void DirectionalInteractable::Interact(Vector2 direction) {
    if (!PlayerReference::InputActive() || !interactionActive) return;
    const Vector2 allowed = Filtered(direction, currentFilter);
    // A push that is filtered out entirely does not count as a use, so this stays armed.
    if (allowed == Vector2{}) return;
    const std::function<void(Vector2)> report = callback;
    if (report) report(allowed);
    // With its callback empty, the base only disarms this and takes the input lock.
    OnInteract();
}

void SavePoint::OnCreated() {
    if (bonfireUI) bonfireUI->SetActive(false);
    interactable->EnableInteraction([this] { OnInteract(); }, true);
}

// The device event would otherwise keep a subscription to a stone that is gone.
void SavePoint::OnDestroyed() { DisableInput(); }

void SavePoint::OnInteract() {
    // The flag keeps the subscription single, since EnableInput can make it too.
    if (!listeningToDevices) {
        InputManager::OnChangeDevice.Subscribe(this, &SavePoint::OnChangeDevice);
        listeningToDevices = true;
    }
    savePointSound.PlaySound(transform);
    OnRestSave.Invoke();
    bonfireUI->SetActive(true);
    // Without an inventory both buttons are shown as unusable.
    const bool canTravel = PlayerReference::Inventory && PlayerReference::Inventory->HasFastTravel();
    const bool canReset = PlayerReference::Inventory && PlayerReference::Inventory->HasResetAttributes();
    if (fastTravelBtn) fastTravelBtn->SetInteractable(canTravel);
    if (resetAttributesBtn) resetAttributesBtn->SetInteractable(canReset);
    // Has to follow the two calls above, because the links depend on which buttons are
    // interactable.
    LinkButtons();
    if (UsesSelection()) EventSystem::SetSelected(firstBtn->sceneObject);
    if (activeBonfire) activeBonfire->SetActive(true);
    if (inactiveBonfire) inactiveBonfire->SetActive(false);
    if (particlesBonfire && particlePoint) {
        ObjectPool::SpawnPooledObject(particlesBonfire, Vector2(particlePoint->Position()));
    }
}

// Links the buttons into one column that passes over those that cannot be used. With travel off
// and reset on, down from firstBtn leads to reset, and up from reset leads back to firstBtn. An
// unusable button gets links of its own, but none leads to it.
void SavePoint::LinkButtons() {
    const bool travel = fastTravelBtn && fastTravelBtn->interactable;
    const bool reset = resetAttributesBtn && resetAttributesBtn->interactable;
    const auto link = [](const Ref<Button>& button, Selectable* up, Selectable* down) {
        if (!button) return;
        button->navigation = {.mode = NavigationMode::Explicit, .up = up, .down = down};
    };
    // Null when there is no close button, and the column then ends at the last usable one.
    Selectable* close = closeBtn.Get();
    link(firstBtn, nullptr, travel ? fastTravelBtn.Get() : reset ? resetAttributesBtn.Get() : close);
    link(fastTravelBtn, firstBtn.Get(), reset ? resetAttributesBtn.Get() : close);
    link(resetAttributesBtn, travel ? fastTravelBtn.Get() : firstBtn.Get(), close);
    Selectable* last = reset ? resetAttributesBtn.Get() : travel ? fastTravelBtn.Get() : firstBtn.Get();
    link(closeBtn, last, nullptr);
}

void SavePoint::OnOpenSaveUI() {
    // While the slot screen is in front, a change of device must not pull the selection back to
    // this menu.
    DisableInput();
    Time::SetScale(0);
    // The slot screen may outlive the stone (a room change behind it), so it calls back only while the stone lives.
    UI::UIManager::SaveUI().OpenSave([stone = Ref<SavePoint>(this)] {
        if (stone) stone->OnCloseSaveUI();
    });
}

void SavePoint::OnCloseSaveUI() {
    Time::SetScale(1);
    EnableInput();
}

void SavePoint::EnableInput() { StartRoutine(DoEnableInput()); }

Routine SavePoint::DoEnableInput() {
    // The wait keeps firstBtn from being selected in the same frame as the press that closed the
    // slot screen.
    co_await NextFrame();
    if (!listeningToDevices) {
        InputManager::OnChangeDevice.Subscribe(this, &SavePoint::OnChangeDevice);
        listeningToDevices = true;
    }
    if (UsesSelection()) EventSystem::SetSelected(firstBtn->sceneObject);
}

void SavePoint::DisableInput() {
    // Closing the menu and destroying the stone both come here, and the second call does nothing.
    if (!listeningToDevices) return;
    InputManager::OnChangeDevice.Unsubscribe(this, &SavePoint::OnChangeDevice);
    listeningToDevices = false;
}

void SavePoint::OnChangeDevice(DeviceController) {
    // A change to keys or a pad needs a starting point; any other change leaves the selection as
    // it is.
    if (UsesSelection()) EventSystem::SetSelected(firstBtn->sceneObject);
}

void SavePoint::OnCloseBonfireUI() {
    // With nothing selected, keys and pads have no button to press while the menu fades. The menu
    // stays active and the hero held until OnFadeOutEnds.
    EventSystem::SetSelected(nullptr);
    popupAnimator->Play(FadeOut);
    DisableInput();
}

void SavePoint::OnFadeOutEnds() {
    bonfireUI->SetActive(false);
    interactable->InteractionEnd();
    // A use disarms the stone, so it is armed anew for the next rest. If the hero still stands
    // inside, the prompt returns at once.
    interactable->EnableInteraction([this] { OnInteract(); }, true);
}

void SavePoint::OnResetAttributes() {
    resetAttributesSound.PlaySound(transform);
    if (PlayerReference::Attributes) PlayerReference::Attributes->ResetAttributes();
    // A reset also closes the menu, through the same fade as a plain close.
    OnCloseBonfireUI();
}

}  // namespace Morvaine::SceneObjects
