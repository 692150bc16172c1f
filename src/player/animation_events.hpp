#pragma once

#include "engine/base/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine {

/// Turns the shield drawing to its front, side or back view when the hero's clips say so.
class ShieldAutomation : public Component {
public:
    Ref<Sprite> shieldSpriteFront, shieldSpriteSide, shieldSpriteBack;
    /// Raised with the view to show.
    Event<Sprite*> OnShieldSpriteChange;

    void SetShieldSprites(Sprite* front, Sprite* side, Sprite* back);
    void OnSetShieldSpriteFront() { OnShieldSpriteChange.Invoke(shieldSpriteFront.Get()); }
    void OnSetShieldSpriteSide() { OnShieldSpriteChange.Invoke(shieldSpriteSide.Get()); }
    void OnSetShieldSpriteBack() { OnShieldSpriteChange.Invoke(shieldSpriteBack.Get()); }

    FIELDS(ShieldAutomation, Component, shieldSpriteFront, shieldSpriteSide, shieldSpriteBack)
};

/// Hears the moments of the special moves' clips: the impaling dash stops where its clip says.
class SpecialMovesEvents : public Component {
public:
    Event<> OnThrustAttackStopEvent;

    void OnThrustAttackStop() { OnThrustAttackStopEvent.Invoke(); }

    FIELDS(SpecialMovesEvents, Component)
};

}  // namespace Morvaine
