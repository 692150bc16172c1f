/*
 * Switches lasting bonuses on and off through PlayerReference. Start and End of the base class
 * both lead to Apply, which adds a value when on and takes the same value off when off. That value
 * must stay unchanged in between, or a part of the bonus would remain.
 */
#include "data/skill_effects/passive_effects.hpp"

#include "data/player_model/player_reference.hpp"

namespace Morvaine {

REGISTER(GoldDropChanceMultiplier);
REGISTER(ItemDropChanceMultiplier);
REGISTER(HeathPointsPercentage);
REGISTER(RegenPoints);
REGISTER(MoreKnifes);
REGISTER(SeeCorruption);
REGISTER(ShowEnemiesLife);
REGISTER(Invincibility);
REGISTER(Immunity);

void GoldDropChanceMultiplier::Apply(bool on) {
    PlayerReference::Attributes->ModifyGoldDropChanceMultiplier(on ? multiplier : -multiplier);
}

void ItemDropChanceMultiplier::Apply(bool on) {
    PlayerReference::Attributes->ModifyItemDropChanceMultiplier(on ? multiplier : -multiplier);
}

void HeathPointsPercentage::Apply(bool on) {
    PlayerReference::Attributes->ModifyMaxHPPercentage(on ? maxHPPercentage : -maxHPPercentage);
}

void RegenPoints::Apply(bool on) {
    PlayerReference::Attributes->ModifyRegen(attributeType, on ? percentage : -percentage);
}

void MoreKnifes::Apply(bool on) {
    on ? PlayerReference::Inventory->AddBonusKnifes(knifes) : PlayerReference::Inventory->RemoveBonusKnifes(knifes);
}

// Passes itself along with the switch, which lets the receiver tell one source from another.
void SeeCorruption::Apply(bool on) { PlayerReference::ShowCorruption(this, on); }

void ShowEnemiesLife::Apply(bool on) { PlayerReference::ShowLife(this, on); }

// Needed before Start, because calling an empty std::function throws.
void Invincibility::Prepare(std::function<void()> makeInvincible, std::function<void()> backToDefault) {
    playerInvincibleFunction = std::move(makeInvincible);
    playerDefaultFunction = std::move(backToDefault);
}

}  // namespace Morvaine
