#pragma once

#include "data/battle/damage.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {
class Rigidbody;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

/// The ball that the cloister's dog keeps for the hero: a blow sends it flying away from the blow, the dog runs after
/// it, carries it back in its mouth and drops it at the hero's feet for the next.
class DogBall : public Component, public IHittable {
public:
    Ref<Rigidbody> body;
    /// Where the dog holds it.
    Ref<Transform> mouth;
    /// Across (away from the blow) and up, in units a second; the dog's graph hands it the settings' value.
    Vector2 throwVelocity{1.5f, 2};
    /// Struck, and loose until the dog takes it up.
    bool inPlay = false;
    bool carried = false;

    void TakeDamage(Damage& damage) override;
    Ref<Transform> Pivot() const override { return transform; }
    Ref<Transform> Center() const override { return transform; }

    /// Held in the mouth: it follows the dog and nothing strikes it.
    void PickUp();
    /// Let fall where the dog stands, ready to be struck again.
    void Drop();

    FIELDS(DogBall, Component, body, mouth, throwVelocity, inPlay, carried)
};

}  // namespace Morvaine
