/*
 * Deals harm and feedback when something enters a hazard or trigger. Traps sort each contact by
 * layer, either killing through the target's own health or passing it on to the ordinary hit box.
 * The damage of spikes, lava, balls and pendulums is read from the shared settings on creation.
 * The pendulum alone works on each physics step, deriving its angle from a running phase.
 */
#include "world/scene_objects/traps.hpp"

#include "core/utils/layer_mask_extensions.hpp"

#include <cmath>
#include <numbers>

#include "core/pool/object_pool.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/scene_objects_settings.hpp"
#include "engine/animation/animator.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine::SceneObjects::Obstacles {

REGISTER(Trap);
REGISTER(Spike);
REGISTER(Lava);
REGISTER(BallObstacle);
REGISTER(PendulumObstacle);
REGISTER(Water);
REGISTER(InvisibleWall);
REGISTER(OnTrigger2DCheck);

namespace {

const SceneObjectsSettings& Settings() { return GameSettings::SceneObjects(); }

}  // namespace

void Trap::OnTriggerEnter(Collider& other) {
    if (LayerMaskExtensions::CompareLayer(other, instaKillLayer)) return Kill(other);
    HitBox::OnTriggerEnter(other);
}

void Trap::OnParticleCollision(SceneObject& other) {
    // The kill needs a collider for its body and contact point, so switched-off ones are searched
    // too. If there is none, nothing happens, not even ordinary damage.
    if (!LayerMaskExtensions::CompareLayer(other, instaKillLayer)) return HitBox::OnParticleCollision(other);
    if (const Ref<Collider> collider = other.GetComponentInChildren<Collider>(Inactive::Include)) Kill(*collider);
}

void Trap::Kill(Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    const Ref<IDamageable> target = body ? body->GetComponent<IDamageable>() : nullptr;
    if (!target) return;
    // Damage equals the health left, so a target with 7 takes 7, and the lethal mark goes with it.
    Damage damage(transform, target->CurrentHealth());
    damage.Lethal = true;
    damage.AddHitBoxInfo(transform, collider.ClosestPoint(transform->Position()));
    target->TakeDamage(damage);
}

void Spike::OnCreated() { SetDamage(Settings().SpikesDamageData()); }

void Lava::OnCreated() { SetDamage(Settings().LavaDamageData()); }

void BallObstacle::OnCreated() {
    velocity = Settings().BallVelocity();
    hitBox->SetDamage(Settings().BallDamage());
}

float PendulumObstacle::Velocity() { return Settings().PendulumVelocity(); }

float PendulumObstacle::MaxAngle() { return Settings().PendulumMaxAngle(); }

void PendulumObstacle::OnCreated() {
    hitBox->SetDamage(pendulumType == PendulumType::GreatAxe ? Settings().GreatAxeDamage()
                                                             : Settings().RockHammerDamage());
    const float most = MaxAngle();
    const float rotation = Clamp(pendulumBody->Rotation(), -most, most);
    pendulumBody->SetRotation(rotation);
    // Where it hangs in the room is where its swing begins.
    const float share = most == 0 ? 0 : Clamp((rotation + most) / (2 * most), 0.f, 1.f);
    // Maps the share to a phase from 3π/2 to 5π/2, the rising half of the sine: 0 starts at -most,
    // 0.5 at 0 and 1 at most.
    time = share * std::numbers::pi_v<float> + 3 * std::numbers::pi_v<float> / 2;
}

void PendulumObstacle::FixedUpdate() {
    const float rotation = std::sin(time) * MaxAngle();
    pendulumBody->SetRotation(rotation);
    // At 2 radians a second and a step of 0.02 s the phase grows by 0.04, and a full swing there
    // and back takes about 3.14 s.
    time += Time::FixedDelta * Velocity();
    // Several steps can fall within a degree of the bottom, so a sound still playing is not
    // started again.
    if (std::abs(rotation) <= 1 && (!soundInstance || soundInstance.SoundFinished())) {
        soundInstance = soundReference.PlaySound(transform);
    }
}

void Water::OnTriggerEnter(Collider& other) {
    if (waterParticle) ObjectPool::SpawnPooledObject(waterParticle, Vector2(other.transform->Position()));
}

void InvisibleWall::OnTriggerEnter(Collider&) {
    // Counts what is inside, so only the first to enter fades the wall. With two inside, the first
    // exit goes from 2 to 1 and does nothing; the second brings the wall back.
    if (colliders++ == 0) anim->SetTrigger("FadeOut");
}

void InvisibleWall::OnTriggerExit(Collider&) {
    if (colliders-- == 1) anim->SetTrigger("FadeIn");
}

void OnTrigger2DCheck::OnTriggerEnter(Collider&) { onTriggerEnter.Invoke(); }

}  // namespace Morvaine::SceneObjects::Obstacles
