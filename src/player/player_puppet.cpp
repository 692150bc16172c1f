/*
 * Dresses the puppet once, as it starts: the equipped weapon and shield are looked up in the
 * player's inventory, SetEquipments puts them on the animator, and the animator is then
 * initialised with the stored look.
 */
#include "player/player_puppet.hpp"

#include "data/player_model/player_reference.hpp"
#include "data/player_model/slot_data.hpp"

namespace Morvaine {

REGISTER(PlayerPuppet);

void PlayerPuppet::OnStarted() {
    // Before any game there is no inventory, and the puppet wears nothing.
    const auto* inventory = PlayerReference::Inventory.Get();
    // With no look stored, a default-built one takes its place, so Init has an object to read.
    const auto look = PlayerReference::PlayerCharacteristic ? PlayerReference::PlayerCharacteristic
                                                            : std::make_shared<PlayerCharacteristicData>();
    const WeaponItemData* weapon = nullptr;
    const ShieldItemData* shield = nullptr;
    if (inventory && inventory->GetInventory()) {
        // The cast gives null for an item of another class, which then counts as an empty hand.
        weapon = dynamic_cast<const WeaponItemData*>(inventory->GetEquippedItem(SlotType::Weapon).Get());
        if (inventory->WeaponWithShield()) {
            shield = dynamic_cast<const ShieldItemData*>(inventory->GetEquippedItem(SlotType::Shield).Get());
        }
    }
    SetEquipments(weapon, shield);
    animator.Init(*look);
}

void PlayerPuppet::SetEquipments(const WeaponItemData* weapon, const ShieldItemData* shield) {
    // The rest reads through the weapon, so a null one has to return here.
    if (!weapon) {
        animator.SetCurrentWeapon(nullptr, nullptr, nullptr);
        animator.SetWeaponSprite(nullptr);
        animator.ShowShield(false);
        return;
    }
    animator.SetCurrentWeapon(weapon->animator, weapon->backWeaponSprite, weapon->weaponMaterial);
    animator.SetWeaponSprite(weapon->gameSprite);
    if (shield) {
        animator.SetShield(shield->gameSprite);
        animator.SetShieldAutomation(shield->gameSprite, shield->sideShield, shield->backShield);
    }
    // Runs without a shield too, to hide one shown by an earlier call.
    animator.ShowShield(shield != nullptr);
}

}  // namespace Morvaine
