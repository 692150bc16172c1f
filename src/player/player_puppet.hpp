#pragma once

#include "data/items/equipment.hpp"
#include "player/parts/player_animator.hpp"

namespace Morvaine {

/// The hero as cutscenes move it, while the real one is hidden: the look and the weapon and shield in hand.
class PlayerPuppet : public Component {
public:
    /// Its own animators and drawings; cutscene tracks play states on them directly.
    PlayerAnimator animator;

    FIELDS(PlayerPuppet, Component, animator)

    Animator* PuppetPlayerAnimator() const { return animator.playerAnimator; }
    Animator* PuppetPrimaryAnimator() const { return animator.primaryAnimator; }
    Animator* PuppetSecondaryAnimator() const { return animator.secondaryAnimator; }
    Animator* PuppetBackAnimator() const { return animator.backAnimator; }
    Animator* PuppetCapeAnimator() const { return animator.capeAnimator; }

    /// No weapon hides the shield as well.
    void SetEquipments(const WeaponItemData* weapon, const ShieldItemData* shield);

protected:
    void OnStarted() override;
};

}  // namespace Morvaine
