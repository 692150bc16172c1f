#pragma once

#include "engine/base/curve.hpp"
#include "engine/content/wired_event.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {
class Animator;
class ParticleSystem;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

/// Returns to the pool when its animation has played once.
class AnimationVFX : public Component {
public:
    Ref<Animator> animator;
    float lifeTime = Infinity;

    void OnEnabled() override;

    FIELDS(AnimationVFX, Component, animator, lifeTime)

private:
    void Update() override;
};

class RandomAnimationVFX : public AnimationVFX {
public:
    std::vector<std::string> randomAnimationNames;

    void OnEnabled() override;

    FIELDS(RandomAnimationVFX, AnimationVFX, randomAnimationNames)
};

/// Returns to the pool when its time is up. A spawner may set the time anew after each spawn; one that does not gets
/// the time its template was given, so a reused shock or pillar ends as the first one did.
class Lifetime : public Component {
public:
    float lifeTime = Infinity;
    /// Its handlers last for one expiry.
    Event<> OnLifetimeZero;

    void SetLifeTime(float time) { lifeTime = time; }

    FIELDS(Lifetime, Component, lifeTime)

protected:
    void OnCreated() override { authoredLifeTime = lifeTime; }
    void OnEnabled() override;

private:
    float authoredLifeTime = Infinity;

    virtual void EndLifeTime();
    void FixedUpdate() override;
};

/// Raises an event instead, and stays until OnReturnToPool.
class LifetimeEvent : public Lifetime {
public:
    WiredEvent<> onLifeTimeEnd;

    void OnReturnToPool();

    FIELDS(LifetimeEvent, Lifetime, onLifeTimeEnd)

private:
    void EndLifeTime() override { onLifeTimeEnd.Invoke(); }
};

/// Returns to the pool when its particles have finished.
class ParticleVFX : public Component {
public:
    Ref<ParticleSystem> particles;

    /// Plays again, for so many seconds.
    virtual void SetupParticles(float duration);
    void SetColor(const Gradient& gradient);
    void OnParticleSystemStopped() override;

    FIELDS(ParticleVFX, Component, particles)
};

class MultipleParticlesVFX : public ParticleVFX {
public:
    std::vector<Ref<ParticleSystem>> extraParticles;

    void SetupParticles(float duration) override;

    FIELDS(MultipleParticlesVFX, ParticleVFX, extraParticles)
};

}  // namespace Morvaine
