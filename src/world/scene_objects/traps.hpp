#pragma once

#include "core/audio/sound.hpp"
#include "data/battle/hit_box.hpp"
#include "engine/content/wired_event.hpp"

namespace Morvaine {
class ParticleVFX;
inline namespace Engine {
class Animator;
class Rigidbody;
}  // namespace Engine
}  // namespace Morvaine

namespace Morvaine::SceneObjects::Obstacles {

/// A hit box of the room. What lies on its kill layers dies outright; anything else takes its damage.
class Trap : public HitBox {
public:
    LayerMask instaKillLayer;

    FIELDS(Trap, HitBox, instaKillLayer)

    void OnTriggerEnter(Collider& other) override;
    void OnParticleCollision(SceneObject& other) override;

protected:
    void Kill(Collider& collider);
};

class Spike : public Trap {
public:
    FIELDS(Spike, Trap)
    void OnCreated() override;
};

class Lava : public Trap {
public:
    FIELDS(Lava, Trap)
    void OnCreated() override;
};

/// A boulder whose graph sets it rolling.
class BallObstacle : public Component {
public:
    Ref<HitBox> hitBox;
    float velocity = 0;

    FIELDS(BallObstacle, Component, hitBox)
    void OnCreated() override;
};

enum class PendulumType { GreatAxe, RockTrap };

/// An axe or a hammer on a chain that swings without end, whooshing at the bottom of each swing.
class PendulumObstacle : public Component {
public:
    Ref<Rigidbody> pendulumBody;
    Ref<HitBox> hitBox;
    PendulumType pendulumType{};
    SoundReference soundReference;

    FIELDS(PendulumObstacle, Component, pendulumBody, hitBox, pendulumType, soundReference)

    /// Radians a second.
    static float Velocity();
    /// Degrees.
    static float MaxAngle();
    /// Radians.
    float time = 0;

    void OnCreated() override;

private:
    void FixedUpdate() override;
    SoundInstance soundInstance;
};

/// Splashes where something falls in.
class Water : public Component {
public:
    Ref<ParticleVFX> waterParticle;

    FIELDS(Water, Component, waterParticle)
    void OnTriggerEnter(Collider& other) override;
};

/// Rock that fades to show a hidden way while something stands in it.
class InvisibleWall : public Component {
public:
    Ref<Animator> anim;
    int colliders = 0;

    FIELDS(InvisibleWall, Component, anim)
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class OnTrigger2DCheck : public Component {
public:
    WiredEvent<> onTriggerEnter;

    FIELDS(OnTrigger2DCheck, Component, onTriggerEnter)
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Morvaine::SceneObjects::Obstacles
