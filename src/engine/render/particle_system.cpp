/*
 * Spawns small sprites, moves them, and removes them when their time is up or they touch a
 * collider. Each frame the static update walks the enabled systems, and a playing one moves its
 * particles, emits those now due, collides them and checks whether it has finished. Emission can
 * end while the system still plays, which lasts until its own particles are gone and no system
 * below it is playing. Drawing and bounds only read the particles.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>

#include "engine/base/live_list.hpp"
#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/draw_list.hpp"

namespace Morvaine::inline Engine {
namespace {

constexpr float WarmingStep = 0.1f, ShortestCycle = 0.001f;

LiveList<ParticleSystem> systems;
/// Its own stream, so that looks never change the game's rolls.
RandomStream rolls;

float Roll(Vector2 range) { return rolls.Range(range.x, range.y); }

/// Visits the systems below an object without making a list of them.
template <class Function>
void ForEachBelow(const ParticleSystem& parent, Function visit) {
    const auto offer = [](Component& component, void* function) {
        if (auto* system = dynamic_cast<ParticleSystem*>(&component)) (*static_cast<Function*>(function))(*system);
        return false;
    };
    for (const Transform* child : parent.transform->Children()) {
        if (child->sceneObject->IsActiveInHierarchy())
            child->Search(ComponentSearch::Scope::Children, Inactive::Skip, offer, &visit);
    }
}

}  // namespace

REGISTER(ParticleSystem, &ParticleSystem::Play, &ParticleSystem::Stop, &ParticleSystem::Emit, &ParticleSystem::Clear);
RESET_ON_SHUTDOWN(rolls);

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) ForEachBelow(*this, [](ParticleSystem& child) { child.Play(false); });
    if (emitting || !IsActiveAndEnabled()) return;
    playing = emitting = true;
    needsWarming = prewarm;
    cycleTime = owed = 0;
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren) ForEachBelow(*this, [](ParticleSystem& child) { child.Stop(false); });
    emitting = false;
}

void ParticleSystem::Emit(int count) {
    const Affine matrix = worldSpace ? transform->Matrix() : Affine{};
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        // A direction of 90 with a spread of 60 gives headings from 60 to 120. A ring keeps the
        // heading as its offset, so its particles start on the rim and leave outwards.
        Vector2 heading = Rotated({1, 0}, direction + rolls.Range(-spread, spread) / 2), offset = heading;
        if (shape == ParticleShape::Box) offset = {rolls.Range(-1, 1), rolls.Range(-1, 1)};
        if (shape == ParticleShape::Circle) {
            // The square root spreads them evenly over the disc: a roll of 0.25 lands at half the
            // radius, which encloses a quarter of the area.
            const float distance = std::sqrt(rolls.Value());
            offset = Rotated({distance, 0}, rolls.Range(0, 360));
        }
        particles.push_back({.position = matrix.Point(offset * area / 2),
                             .velocity = matrix.Vector(heading).Normalized() * Roll(speed),
                             .color = startColor.Evaluate(rolls.Value()),
                             .age = 0,
                             .lifetime = std::max(Roll(lifetime), ShortestCycle),
                             .size = Roll(size),
                             .rotation = Roll(rotation),
                             .spin = Roll(spin),
                             .phase = rolls.Range(0, 2 * Pi)});
        // Particles emitted without Play must be advanced too; the system then finishes with the
        // last of them.
        playing = true;
    }
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    systems.Add(this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    systems.Remove(this);
    // Set directly and not through Finish, so disabling a system triggers no stop action.
    playing = emitting = false;
    Clear();
}

void ParticleSystem::UpdateAll() {
    systems.ForEach([](ParticleSystem& system) {
        if (system.playing)
            Guarded(&system, [&] { system.Advance(system.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
    });
}

void ParticleSystem::Advance(float seconds) {
    // Warms up once per Play, in steps that cover the longest lifetime: 0.25 seconds take three
    // steps of 0.1.
    for (float left = std::exchange(needsWarming, false) ? lifetime.y : 0; left > 0; left -= WarmingStep) {
        EmitDue(WarmingStep);
        Move(WarmingStep);
    }
    // Moves first, so that particles emitted in this frame are drawn where they started.
    Move(seconds);
    EmitDue(seconds);
    if (collidesWith.bits != 0) Collide();
    // Playing is tested again because a collision handler may have disabled the system.
    if (playing && !emitting && particles.empty() && !HasPlayingChild()) Finish();
}

void ParticleSystem::EmitDue(float seconds) {
    const float cycle = std::max(duration, ShortestCycle);
    while (emitting && seconds > 0) {
        // A frame is cut where a cycle ends. At 0.9 of a 1 second cycle, 0.3 seconds become a step
        // of 0.1 and, when looping, one of 0.2 in the next cycle.
        const float step = Clamp(cycle - cycleTime, 0.0f, seconds);
        const bool ends = step < seconds;
        for (const ParticleBurst& burst : bursts) {
            // The end is left out, so a burst on the border between two steps fires once; one at
            // or past the cycle's length does not fire.
            if (burst.time >= cycleTime && burst.time < cycleTime + step) Emit(burst.count);
        }
        owed += rate * step;
        Emit(FloorToInt(owed));
        // Keeps the fraction: a rate of 25 over 0.1 seconds owes 2.5, so 2 are emitted now and 0.5
        // carries over.
        owed -= std::floor(owed);
        seconds -= step;
        cycleTime = ends ? 0 : cycleTime + step;
        if (ends) emitting = loop;
    }
}

void ParticleSystem::Move(float seconds) {
    // Exponential loss leaves the same share of speed however the time is divided into frames.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * kept;
        const Vector2 drift{std::sin(particle.phase + particle.age * 1.3f),
                            std::cos(particle.phase * 3 + particle.age)};
        particle.position += (particle.velocity + drift * wander) * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Collide() {
    const Affine matrix = DrawMatrix();
    // Messages wait until the erasing is over, since a handler may emit, clear or destroy. An
    // object is listed once, however many particles hit it.
    std::vector<Ref<SceneObject>> struck;
    std::erase_if(particles, [&](const Particle& particle) {
        const Ref<Collider> collider = Physics::OverlapPoint(matrix.Point(particle.position), collidesWith);
        if (collider && sendCollisionMessages &&
            std::ranges::count(struck, collider->sceneObject, &Ref<SceneObject>::Get) == 0) {
            struck.emplace_back(collider->sceneObject);
        }
        return static_cast<bool>(collider);
    });
    for (const Ref<SceneObject>& other : struck) {
        if (other && IsAlive())
            sceneObject->Send([object = other.Get()](Component& component) { component.OnParticleCollision(*object); });
        // The first handlers may have destroyed either object, so both are tested again.
        if (other && IsAlive())
            other->Send([this](Component& component) { component.OnParticleCollision(*sceneObject); });
    }
}

bool ParticleSystem::HasPlayingChild() const {
    bool found = false;
    ForEachBelow(*this, [&](const ParticleSystem& child) { found |= child.playing; });
    return found;
}

void ParticleSystem::Finish() {
    // Cleared first, so that a Play from the callback is not undone.
    playing = false;
    if (stopAction == ParticleStopAction::Callback) sceneObject->Send(&Component::OnParticleSystemStopped);
    if (stopAction == ParticleStopAction::Disable) sceneObject->SetActive(false);
    if (stopAction == ParticleStopAction::Destroy) Destroy(sceneObject);
}

Rect ParticleSystem::LocalBounds() const {
    if (particles.empty() || !sprite) return {};
    float growth = 1;
    for (const Keyframe& key : sizeOverLife.keys) growth = std::max(growth, key.value);
    // The diagonal holds at any rotation: without growth, a sprite of 3 by 4 gives 5 / 3, so a
    // particle 0.3 wide gets a margin of 0.5.
    const float reach = growth * sprite->Size().Length() / sprite->Size().x;
    Rect bounds = Enclose({&particles[0].position, 1});
    for (const Particle& particle : particles)
        bounds = Enclose(bounds, Enclose({&particle.position, 1}, particle.size * reach));
    return bounds;
}

void ParticleSystem::Draw(DrawList& list) const {
    if (!sprite) return;
    const Affine space = list.state.matrix;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float scale =
            particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life)) / sprite->Size().x;
        const float heading = alignToVelocity ? SignedAngle({1, 0}, particle.velocity) : 0;
        list.state.matrix = space * Affine::From(particle.position, heading + particle.rotation, {scale, scale});
        list.AddSprite(*sprite, particle.color * colorOverLife.Evaluate(life));
    }
}

Affine ParticleSystem::DrawMatrix() const { return worldSpace ? Affine{} : transform->Matrix(); }

}  // namespace Morvaine::inline Engine
