/*
 * Plays short-lived effects and gives their objects back to the pool when an animation, a timer or
 * a particle system ends. Because objects are reused, the state of one run has to be reset for the
 * next, either on enabling or at expiry.
 */
#include "data/effects/pooled_effects.hpp"

#include "core/pool/object_pool.hpp"
#include "core/utils/collection_utils.hpp"
#include "engine/animation/animator.hpp"
#include "engine/engine.hpp"
#include "engine/render/particle_system.hpp"

namespace Morvaine {

namespace {

void Replay(ParticleSystem& system, float duration) {
    system.Stop();
    system.duration = duration;
    system.Play();
}

}  // namespace

REGISTER(AnimationVFX);
REGISTER(RandomAnimationVFX);
REGISTER(Lifetime, &Lifetime::SetLifeTime);
REGISTER(LifetimeEvent, &LifetimeEvent::OnReturnToPool);
REGISTER(ParticleVFX, &ParticleVFX::SetupParticles);
REGISTER(MultipleParticlesVFX);

void AnimationVFX::OnEnabled() { lifeTime = animator->CurrentState().length; }

void AnimationVFX::Update() {
    lifeTime -= Time::Delta();
    if (lifeTime <= 0) ObjectPool::ReturnToPool(this);
}

void RandomAnimationVFX::OnEnabled() {
    animator->Play(CollectionExtensions::GetRandom(randomAnimationNames));
    // Must follow Play, since the base takes its countdown from the animator's current state.
    AnimationVFX::OnEnabled();
}

void Lifetime::OnEnabled() {
    // Only an expired one is re-armed: an object switched off and on again mid-life keeps what it has left.
    if (lifeTime == Infinity) lifeTime = authoredLifeTime;
}

void Lifetime::FixedUpdate() {
    lifeTime -= Time::FixedDelta;
    if (lifeTime > 0) return;
    // Marks the timer as expired before handlers run. OnEnabled looks for this value, and a
    // LifetimeEvent that stays active does not expire again at the next step.
    lifeTime = Infinity;
    OnLifetimeZero.Invoke();
    // Dropped after the call, or the object's next user would trigger the handlers of this one.
    OnLifetimeZero.Clear();
    EndLifeTime();
}

void Lifetime::EndLifeTime() { ObjectPool::ReturnToPool(this); }

void LifetimeEvent::OnReturnToPool() { ObjectPool::ReturnToPool(this); }

void ParticleVFX::SetupParticles(float duration) { Replay(*particles, duration); }

void ParticleVFX::SetColor(const Gradient& gradient) { particles->startColor = gradient; }

void ParticleVFX::OnParticleSystemStopped() { ObjectPool::ReturnToPool(this); }

void MultipleParticlesVFX::SetupParticles(float duration) {
    ParticleVFX::SetupParticles(duration);
    for (const auto& system : extraParticles) Replay(*system, duration);
}

}  // namespace Morvaine
