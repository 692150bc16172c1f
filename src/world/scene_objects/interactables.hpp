#pragma once

#include "core/audio/sound.hpp"
#include "core/shared/enums.hpp"
#include "core/shared/modifiers_list.hpp"
#include "data/items/item_data.hpp"

namespace Morvaine {
struct GameEvent;
class SceneObjectsInput;
class ParticleVFX;
enum class DeviceController;
inline namespace Engine {
class Animator;
class Button;
}  // namespace Engine
}  // namespace Morvaine

namespace Morvaine::SceneObjects {

/// Something the hero uses by pressing up inside its trigger. Its owner arms it with what to do; one use disarms it
/// until the owner arms it again.
class Interactable : public Component {
public:
    /// Shown while it is armed and the hero is inside.
    Ref<SceneObject> interactableIcon;
    /// Raised when the hero dies; it disarms then.
    Ref<GameEvent> onPlayerDeath;

    FIELDS(Interactable, Component, interactableIcon, onPlayerDeath)

    bool PlayerInsideTrigger() const { return playerColliders.Active(); }
    bool InteractionActive() const { return interactionActive; }

    /// `disablePlayerInput` holds the hero still from the use until InteractionEnd.
    void EnableInteraction(std::function<void()> onInteract, bool disablePlayerInput = true);
    void DisableInteraction();
    void InteractionEnd();
    void DisableInput();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnInteract();
    void ShowPrompt(bool show);

    std::unique_ptr<SceneObjectsInput> sceneObjectsInput;
    ModifiersList playerColliders;
    std::function<void()> interactCallback;
    bool interactionActive = false;
    bool lockPlayerInput = true;
    /// Set by the hero's death; nothing here is offered again in this scene.
    bool heroFallen = false;
};

/// An interactable that reports the way it was pushed, among the ways it allows.
class DirectionalInteractable : public Interactable {
public:
    FIELDS(DirectionalInteractable, Interactable)

    void EnableInteraction(std::function<void(Vector2)> onInteract, DirectionFilter filter,
                           bool disablePlayerInput = true);
    /// What a press in that direction reports: nothing along a way that the filter leaves out.
    static Vector2 Filtered(Vector2 direction, DirectionFilter filter);
    void Interact(Vector2 direction);

    void OnCreated() override;

private:
    std::function<void(Vector2)> callback;
    DirectionFilter currentFilter{};
};

/// A rest stone: the hero's meters fill, and a menu offers saving, fast travel and a fresh start of the attributes.
class SavePoint : public Component {
public:
    static constexpr const char* FadeOut = "FadeOut";

    Ref<Button> firstBtn, fastTravelBtn, resetAttributesBtn;
    /// Optional: a button that only closes the menu, last in the column.
    Ref<Button> closeBtn;
    /// Plays "FadeOut" to close the menu, which then calls OnFadeOutEnds.
    Ref<Animator> popupAnimator;
    Ref<SceneObject> bonfireUI;
    Ref<SceneObjects::Interactable> interactable;
    Ref<SceneObject> activeBonfire, inactiveBonfire;
    Ref<Transform> particlePoint;
    Ref<ParticleVFX> particlesBonfire;
    SoundReference savePointSound, resetAttributesSound;

    FIELDS(SavePoint, Component, firstBtn, fastTravelBtn, resetAttributesBtn, closeBtn, popupAnimator, bonfireUI,
           interactable, activeBonfire, inactiveBonfire, particlePoint, particlesBonfire, savePointSound,
           resetAttributesSound)

    /// Raised at every rest.
    static inline Event<> OnRestSave;

    void OnInteract();
    void OnOpenSaveUI();
    void OnCloseSaveUI();
    void OnCloseBonfireUI();
    void OnResetAttributes();
    void OnFadeOutEnds();
    void DisableInput();
    void EnableInput();
    void OnChangeDevice(DeviceController device);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Routine DoEnableInput();
    void LinkButtons();
    bool listeningToDevices = false;
};

/// Values for the graphs of levers, doors, lifts and switches; they do nothing on their own.
class Lever : public Component {
public:
    bool saveState = false, pressOnly = false;
    FIELDS(Lever, Component, saveState, pressOnly)
};

class DoorSounds : public Component {
public:
    SoundReference openDoor, hitGround;
    FIELDS(DoorSounds, Component, openDoor, hitGround)
};

class RotateReceiver : public Component {
public:
    float angleToRotate = 0, targetVelocity = 0, returnVelocity = 0, delay = 0.8f;
    FIELDS(RotateReceiver, Component, angleToRotate, targetVelocity, returnVelocity, delay)
};

enum class BodyType { Door, Elevator, MovingPlatform };

class MoveReceiver : public Component {
public:
    SceneObjects::BodyType bodyType{};
    float targetVelocity = 0.5f, stopOffsetY = 0, returnVelocity = 2;
    bool saveState = false;
    FIELDS(MoveReceiver, Component, bodyType, targetVelocity, stopOffsetY, returnVelocity, saveState)
};

enum class TriggerType { Basic, Relic, Destroyable };

class TriggerActivator : public Component {
public:
    SceneObjects::TriggerType triggerType{};
    Ref<RelicItemData> relic;
    bool releaseOnExit = false, saveState = false;
    FIELDS(TriggerActivator, Component, triggerType, relic, releaseOnExit, saveState)
};

}  // namespace Morvaine::SceneObjects
