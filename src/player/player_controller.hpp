#pragma once

#include "data/battle/damage.hpp"
#include "data/player_model/inventory_controller.hpp"
#include "player/parts/arsenal_controller.hpp"
#include "player/parts/camera_controller.hpp"
#include "player/parts/player_animator.hpp"
#include "player/parts/player_effects.hpp"
#include "player/parts/player_physics.hpp"
#include "player/parts/player_status.hpp"
#include "player/parts/rope_controller.hpp"
#include "player/player_blackboard.hpp"
#include "player/player_state.hpp"
#include "ui/hud/player_ui.hpp"
#include "world/scene_objects/pickups.hpp"

namespace Morvaine {

struct GameEvent;

/// The hero. It owns its parts and drives them all from the fixed step, in one order, and it is what hit boxes and
/// pickups find: it sits on the hurt trigger's object.
class PlayerController : public Component, public IDamageable, public IAttacker, public SceneObjects::IItemCollector {
public:
    PlayerController();
    ~PlayerController() override;

    /// The root of the hero; cutscenes move it.
    Ref<Transform> parentTransform;
    /// The middle of the body; its right vector is the facing that blocks use.
    Ref<Transform> centerPoint;
    PlayerStatus playerStatus;
    PlayerPhysics playerPhysics;
    PlayerAnimator playerAnimator;
    CameraController cameraController;
    ArsenalController weaponController;
    RopeController ropeController;
    std::shared_ptr<InventoryController> playerInventory;
    PlayerVFX playerVFX;
    PlayerSFX playerSFX;
    Ref<GameEvent> onDeath;
    /// The room's bounds, from the confiner that each room hands the hero.
    Ref<Collider> roomBounds;
    /// Keeps the names of the last and current states for a look in the debugger.
    bool debugMode = false;
    std::string lastStateName, currentStateName;
    /// Seconds of the blinking after an injury that are left.
    float invincibleTime = 0;
    /// Fixed steps before a blow's push is over.
    int thrownSteps = 0;

    FIELDS(PlayerController, Component, parentTransform, centerPoint, playerStatus, playerPhysics, playerAnimator,
           cameraController, weaponController, ropeController, playerInventory, playerVFX, playerSFX, onDeath,
           debugMode)

    PlayerBlackboard& Blackboard() { return blackboard; }
    FacilitatorBuffer& Buffer() { return buffer; }
    PlayerInputs& Input() const { return *input; }
    PlayerState* LastState() const { return lastState; }
    PlayerState* CurrentState() const { return currentState; }
    PlayerState* NextState() const { return nextState; }
    const PlayerStateFactory& Factory() const { return *stateFactory; }
    PlayerStatus& Status() { return playerStatus; }
    PlayerPhysics& Physics() { return playerPhysics; }
    PlayerAnimator& Animator() { return playerAnimator; }
    ArsenalController& Arsenal() { return weaponController; }
    RopeController& Rope() { return ropeController; }
    PlayerVFX& VFX() { return playerVFX; }
    PlayerSFX& SFX() { return playerSFX; }
    CameraController& Camera() { return cameraController; }
    /// The HUD of the scene, if it has one.
    UI::Gameplay::PlayerUI* HUD() { return playerUI ? &*playerUI : nullptr; }
    InventoryController& Inventory() const;
    /// The body: the transform that moves and faces.
    Transform& BodyTransform() const;

    /// Leaves the current state for T's instance, at once, and returns when T is entered.
    template <class T>
    void SwitchState() {
        Switch(stateFactory->GetState<T>());
    }
    void Switch(PlayerState& next);

    // IBattleEntity, IDamageable, IAttacker
    Ref<Transform> Pivot() const override { return transform; }
    Ref<Transform> Center() const override;
    int MaxHealth() const override;
    int CurrentHealth() const override;
    void TakeDamage(Damage& damage) override;
    void OnDamageDealt(const DamageInfo& info) override;

    /// What pickups hand over. An orb fills its meter instead of going to the inventory.
    bool AddItem(ItemData* item, int amount) override;
    void AddGold(int amount) override;

    /// A hit on the raised shield.
    void BlockDamage(Damage& damage);
    bool CanBlockAttack(const Damage& damage) const;
    /// (+1 or -1, 0): which side of the body the hit landed on.
    Vector2 GetDamageDirection(const Damage& damage) const;
    void InvokeTakeDamage(const DamageInfo& info) { OnTakeDamage(info); }
    /// The end of an injury: the blinking begins, and hits are refused until it ends.
    void InjuryStunEnd();
    void Die();
    /// At full health too.
    void KillPlayer();
    /// Back on its feet with full meters.
    void ResetPlayer();
    void SetAlpha(float alpha);
    /// Switches the controls on only when nothing blocks them and the hero lives.
    void SetPlayerInputOnBlock(bool blocked);

    void OnCreated() override;
    void OnDestroyed() override;

    /// Real seconds that a landed blow of the combo holds the fight still; the last blow or a felling one, longer.
    static constexpr float BlowHold = 0.05f, FellingBlowHold = 0.08f;

private:
    void Throw();
    void ClearTouch(const Damage& damage, float side);
    void HoldOnBlow(const DamageInfo& info);
    void UpdateThrown();
    void KeepThrownInRoom();
    void FixedUpdate() override;
    void LateUpdate() override;
    void InitComponents();
    void ApplyDamage(Damage& damage);
    void TakeHandBlockDamage(Damage& damage);
    void PlayBlockVFX(bool isHandShielded);
    void UpdateInvincible();
    void Listen(Event<>& event, void (ArsenalController::*handler)());

    PlayerBlackboard blackboard;
    FacilitatorBuffer buffer;
    std::unique_ptr<PlayerInputs> input;
    std::optional<UI::Gameplay::PlayerUI> playerUI;
    std::unique_ptr<PlayerStateFactory> stateFactory;
    PlayerState *lastState = nullptr, *currentState = nullptr, *nextState = nullptr;
    /// Counts switches, so that a switch made inside another's entry is noticed.
    uint64_t switches = 0;
};

template <class T>
void PlayerState::SwitchState() const {
    controller->SwitchState<T>();
}
template <class T>
bool PlayerState::LastStateIs() const {
    return dynamic_cast<T*>(controller->LastState()) != nullptr;
}
template <class T>
bool PlayerState::NextStateIs() const {
    return dynamic_cast<T*>(controller->NextState()) != nullptr;
}

}  // namespace Morvaine
