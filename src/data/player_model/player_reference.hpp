#pragma once

#include "core/shared/modifiers_list.hpp"
#include "data/player_model/inventory_controller.hpp"
#include "data/player_model/player_attributes.hpp"

namespace Morvaine {

/// How the rest of the game reaches the player. It has no rules of its own: it holds references, relays notices and
/// keeps track of who wants the input off.
class PlayerReference {
    static inline ModifiersList InputBlocker, EnemyHeathModifiers, CorruptionModifiers;

public:
    // Empty before the first player. The model stays until the next one; the transforms go with their objects.
    static inline Ref<PlayerAttributes> Attributes;
    static inline Ref<InventoryController> Inventory;
    static inline std::shared_ptr<PlayerCharacteristicData> PlayerCharacteristic;
    static inline Ref<Transform> IDamageableTransform, PlayerPivot, PlayerCenter, PlayerCameraTarget;
    static inline bool PlayerInCombat = false;
    /// Set from a blow that moves the hero until the hero stands on its own again: a door takes only a hero who
    /// walked into it.
    static inline bool Thrown = false;
    /// Set by the fall and by a journey loaded from its slot: the next hero rises with a moment of grace.
    static inline bool RisingAfterFall = false;

    static void SetReferences(Transform* damageable, std::shared_ptr<PlayerAttributes> playerAttributes,
                              std::shared_ptr<PlayerCharacteristicData> playerCharacteristic,
                              std::shared_ptr<InventoryController> playerInventory);
    static void SetPlayerReference(Transform* playerPivot, Transform* playerCenter, Transform* playerCameraTarget);
    static void SetCharacteristic(std::shared_ptr<PlayerCharacteristicData> look) {
        PlayerCharacteristic = std::move(look);
    }
    static void SetPlayerInCombat(bool inCombat) { PlayerInCombat = inCombat; }

    static inline Event<> OnUpdateBaseAttributes, OnUpdateArsenal, OnLevelUp;
    static inline Event<ItemData*> OnCollectItem;
    static inline Event<int> OnGiveXP;
    /// The gold gained.
    static inline Event<int> OnAddGold;
    /// The gold held.
    static inline Event<int> OnUpdateGold;
    static inline Event<float> OnDrainMana;
    /// Where the player stood as the attack began.
    static inline Event<Vector2> OnPlayerAttack;
    /// The camera bounds of a room that has loaded.
    static inline Event<Collider*> OnUpdateConfiner;
    /// A moving platform, or null on leaving it, and the collider that touched it, which need not be the player's.
    static inline Event<Transform*, Collider*> OnAttachConnectedBody;
    /// True when touch movement uses the joystick.
    static inline Event<bool> OnjoysticModeChanged;
    /// True when the joystick stays in one place.
    static inline Event<bool> OnjoystickTypeModeChanged;
    static inline Event<> OnInputPositionChanged;
    /// An item handed to the hero other than by a pickup (a purchase); the hero takes it as it takes a pickup.
    static inline Event<ItemData*, int> OnGrantItem;

    static void InvokeUpdateAttributes() { OnUpdateBaseAttributes(); }
    static void InvokeUpdateArsenal() { OnUpdateArsenal(); }
    static void InvokeLevelUp() { OnLevelUp(); }
    static void InvokeCollectItem(ItemData* item) { OnCollectItem(item); }
    static void InvokeGiveXP(int experience) { OnGiveXP(experience); }
    static void InvokeAddGold(int gold) { OnAddGold(gold); }
    static void InvokeUpdateGold(int gold) { OnUpdateGold(gold); }
    static void DrainMana(float manaAmount) { OnDrainMana(manaAmount); }
    static void PlayerAttack() { OnPlayerAttack(PlayerPivot->Position()); }
    static void UpdateConfiner(Collider* bounds) { OnUpdateConfiner(bounds); }
    static void SetConnectedBody(Transform* connectedBody, Collider* playerCollider) {
        OnAttachConnectedBody(connectedBody, playerCollider);
    }
    static void JoysticModeChanged(bool value) { OnjoysticModeChanged(value); }
    static void JoystickTypeModeChanged(bool value) { OnjoystickTypeModeChanged(value); }
    static void InputPositionChanged() { OnInputPositionChanged(); }
    /// False when no hero is there to take it.
    static bool GrantItem(ItemData* item, int amount) {
        if (OnGrantItem.Count() == 0) return false;
        OnGrantItem(item, amount);
        return true;
    }

    /// Input is off until every locker has let go.
    static void SetActivePlayerInput(bool enable, ModifiersList::Holder locker) {
        InputBlocker.HandleModifier(locker, !enable);
    }
    static bool InputActive() { return !InputBlocker.Active(); }
    static inline Event<bool>& OnPlayerInputBlockSet = InputBlocker.OnChangeState;

    static void ShowLife(const SkillEffect* skillEffect, bool active) {
        EnemyHeathModifiers.HandleModifier(skillEffect, active);
    }
    static bool ShowEnemyLife() { return EnemyHeathModifiers.Active(); }
    static inline Event<bool>& OnShowLife = EnemyHeathModifiers.OnChangeState;

    static void ShowCorruption(const SkillEffect* skillEffect, bool active) {
        CorruptionModifiers.HandleModifier(skillEffect, active);
    }
    static bool CanSeeCorruption() { return CorruptionModifiers.Active(); }

    /// Drops every locker and effect, and says so even when there were none.
    static void Reset();

private:
    static const bool resetsOnShutdown;
};

}  // namespace Morvaine
