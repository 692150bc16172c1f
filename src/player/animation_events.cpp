/*
 * Stores the three shield views that the view events carry; storing raises no event, so a new set
 * goes out only with the next one.
 */
#include "player/animation_events.hpp"

#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(ShieldAutomation, &ShieldAutomation::OnSetShieldSpriteFront, &ShieldAutomation::OnSetShieldSpriteSide,
         &ShieldAutomation::OnSetShieldSpriteBack);
REGISTER(SpecialMovesEvents, &SpecialMovesEvents::OnThrustAttackStop);

void ShieldAutomation::SetShieldSprites(Sprite* front, Sprite* side, Sprite* back) {
    shieldSpriteFront = front;
    shieldSpriteSide = side;
    shieldSpriteBack = back;
}

}  // namespace Morvaine
