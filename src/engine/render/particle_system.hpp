#pragma once

#include "engine/base/curve.hpp"
#include "engine/render/renderer.hpp"

namespace Morvaine::inline Engine {

enum class ParticleShape { Circle, Ring, Box };
/// What happens once emission has ended and the last particle has died, those of the systems below included.
enum class ParticleStopAction { None, Callback, Disable, Destroy };

struct ParticleBurst {
    int count = 0;
    /// Seconds into each cycle.
    float time = 0;

    FIELDS(ParticleBurst, void, count, time)
};

/// Emits, moves and draws small sprites. A Vector2 named as a range is the least and the most, rolled per particle.
class ParticleSystem : public Renderer {
public:
    Ref<Sprite> sprite;

    /// Seconds of one cycle of emission.
    float duration = 1;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool playOnAwake = true;
    /// Starts as if it had been running for a lifetime.
    bool prewarm = false;
    bool useUnscaledTime = false;
    /// Callback sends OnParticleSystemStopped to its object.
    ParticleStopAction stopAction = ParticleStopAction::Callback;

    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    ParticleShape shape = ParticleShape::Circle;
    /// The width and height of the shape that they start in.
    Vector2 area;
    /// Degrees: they leave within `spread` around `direction`. Those of a ring leave outwards.
    float direction = 90, spread = 360;
    /// False keeps them attached to the object.
    bool worldSpace = true;

    // Ranges. Size is the sprite's width in world units; rotation and spin are in degrees.
    Vector2 lifetime{1, 1}, speed{1, 1}, size{0.1f, 0.1f}, rotation, spin;
    /// Each takes a random colour from it.
    Gradient startColor;
    Gradient colorOverLife;
    Curve sizeOverLife;
    /// An acceleration.
    Vector2 gravity;
    /// The rate at which speed is lost, a second.
    float drag = 0;
    /// The speed of an aimless drift.
    float wander = 0;
    /// Points the sprite's x along its motion.
    bool alignToVelocity = false;

    /// A particle dies on touching a collider of these layers.
    LayerMask collidesWith;
    /// Both objects then hear OnParticleCollision.
    bool sendCollisionMessages = false;

    /// Starts a cycle, unless it is emitting already.
    void Play(bool withChildren = true);
    /// Ends the emission; the living particles play out.
    void Stop(bool withChildren = true);
    /// Removes the living particles.
    void Clear() { particles.clear(); }
    void Emit(int count);

    /// True until the emission has ended and the last particle has died.
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void OnEnabled() override;
    void OnDisabled() override;
    /// Advances every enabled system by this frame.
    static void UpdateAll();

    FIELDS(ParticleSystem, Renderer, sprite, duration, loop, playOnAwake, prewarm, useUnscaledTime, stopAction, rate,
           bursts, maxParticles, shape, area, direction, spread, worldSpace, lifetime, speed, size, rotation, spin,
           startColor, colorOverLife, sizeOverLife, gravity, drag, wander, alignToVelocity, collidesWith,
           sendCollisionMessages)

private:
    struct Particle {
        Vector2 position, velocity;
        Color color;
        float age, lifetime, size, rotation, spin, phase;
    };

    void Advance(float seconds);
    void EmitDue(float seconds);
    void Move(float seconds);
    void Collide();
    bool HasPlayingChild() const;
    void Finish();
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
    Affine DrawMatrix() const override;

    std::vector<Particle> particles;
    float cycleTime = 0, owed = 0;
    bool playing = false, emitting = false, needsWarming = false;
};

}  // namespace Morvaine::inline Engine
