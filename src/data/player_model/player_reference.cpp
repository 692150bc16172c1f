/*
 * Gives the game one static place to reach the player's model, transforms, modifiers and events.
 * SetReferences installs the model and SetPlayerReference the transforms, independently of each
 * other. Attributes and Inventory are plain pointers into objects that the two variables below
 * keep alive.
 */
#include "data/player_model/player_reference.hpp"

namespace Morvaine {

namespace {

// The model outlives the player's object: the ending shows what the player last wore.
std::shared_ptr<PlayerAttributes> keptAttributes;
std::shared_ptr<InventoryController> keptInventory;

}  // namespace

// Initializing this constant is what makes the Remember call run, without anyone having to call
// it.
const bool PlayerReference::resetsOnShutdown =
    Statics::Remember(keptAttributes, keptInventory, PlayerCharacteristic, PlayerInCombat, InputBlocker,
                      EnemyHeathModifiers, CorruptionModifiers, OnUpdateBaseAttributes, OnUpdateArsenal, OnLevelUp,
                      OnCollectItem, OnGiveXP, OnAddGold, OnUpdateGold, OnDrainMana, OnPlayerAttack, OnUpdateConfiner,
                      OnAttachConnectedBody, OnjoysticModeChanged, OnjoystickTypeModeChanged, OnInputPositionChanged);

void PlayerReference::SetReferences(Transform* damageable, std::shared_ptr<PlayerAttributes> playerAttributes,
                                    std::shared_ptr<PlayerCharacteristicData> playerCharacteristic,
                                    std::shared_ptr<InventoryController> playerInventory) {
    keptAttributes = std::move(playerAttributes);
    keptInventory = std::move(playerInventory);
    IDamageableTransform = damageable;
    // Taken from the kept pointer because the parameter is empty after the move. Replacing the
    // kept pointers may destroy the old model, so earlier copies of these raw pointers must not be
    // used afterwards.
    Attributes = keptAttributes.get();
    PlayerCharacteristic = std::move(playerCharacteristic);
    Inventory = keptInventory.get();
}

void PlayerReference::SetPlayerReference(Transform* playerPivot, Transform* playerCenter,
                                         Transform* playerCameraTarget) {
    PlayerPivot = playerPivot;
    PlayerCenter = playerCenter;
    PlayerCameraTarget = playerCameraTarget;
}

// Leaves the model, the transforms and the events as they are.
void PlayerReference::Reset() {
    InputBlocker.Clear();
    EnemyHeathModifiers.Clear();
    CorruptionModifiers.Clear();
}

}  // namespace Morvaine
