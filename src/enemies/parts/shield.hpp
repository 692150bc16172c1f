#pragma once

#include "core/audio/sound.hpp"
#include "data/battle/damage.hpp"

namespace Morvaine {

class ParticleVFX;

/// A shield that an enemy holds before it: while its object is active, a blow from the side that the enemy faces rings
/// off it and does no harm. Lingering effects and hits that come from no hit box pass, and so does a blow from behind.
class EnemyShield : public Component {
public:
    Ref<ParticleVFX> sparks;
    SoundReference blockSound;
    /// Blows turned since the enemy was placed.
    int blocked = 0;

    Event<> OnBlock;

    bool Blocks(const Damage& damage) const;
    /// Sparks and a ring where the blow landed.
    void Block(const Damage& damage);

    FIELDS(EnemyShield, Component, sparks, blockSound, blocked)
};

}  // namespace Morvaine
