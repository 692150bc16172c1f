// Setting up and shooting projectiles; every shot builds a damage of its own from the record.

#include "data/battle/damage.hpp"
#include "data/battle/hit_box.hpp"
#include "data/projectiles/homing.hpp"
#include "data/projectiles/projectile.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Projectiles {

using Morvaine::Engine::Transform;

namespace {
// Allocates a new Damage on each call, so a change made to one shot's damage cannot show up in
// another's. Shared ownership lets it outlive the task that fired the shot.
SharedDamage NewDamage(const DamageData& data) { return std::make_shared<Damage>(data); }
}  // namespace

struct SetHitBoxDamage : ActionTask {
    Param<Ref<HitBox>> hitBox;
    Param<DamageData> damage;
    void OnExecute() override {
        // Hands over the record itself and not a Damage from NewDamage(), as the setup tasks below
        // do too; only the shooting tasks build one.
        hitBox.Get()->SetDamage(damage.Get(), false);
        EndAction(true);
    }
    std::string Label() const override { return Labels::Text(hitBox) + " Damage = " + Labels::Text(damage); }
    FIELDS(SetHitBoxDamage, ActionTask, hitBox, damage)
};

struct SetupDirectedProjectile : ActionTask {
    Param<Ref<DirectedProjectile>> projectile;
    Param<Ref<Transform>> target;
    Param<DamageData> damage;
    Param<float> maxAngleRotation;
    Param<bool> startLooking;
    void OnExecute() override {
        // Passes everything on in one call and ends at once, without waiting for the projectile to
        // reach anything.
        projectile.Get()->Setup(target.Get(), damage.Get(), maxAngleRotation, startLooking);
        EndAction(true);
    }
    FIELDS(SetupDirectedProjectile, ActionTask, projectile, target, damage, maxAngleRotation, startLooking)
};

/// A duration of 0 or less homes for ever.
struct SetupFollowingProjectile : ActionTask {
    Param<Ref<FollowingProjectile>> followTarget;
    Param<Ref<Transform>> target;
    Param<DamageData> damage;
    Param<float> speed, duration;
    void OnExecute() override {
        // A duration of 3 is passed as 3, while 0 and -1 both become infinity.
        followTarget.Get()->SetupFollowTarget(target.Get(), damage.Get(), speed,
                                              duration <= 0 ? INFINITY : duration.Get());
        EndAction(true);
    }
    FIELDS(SetupFollowingProjectile, ActionTask, followTarget, target, damage, speed, duration)
};

struct SetupFollowWithRotationProjectile : ActionTask {
    Param<Ref<FollowWithRotationProjectile>> projectile;
    Param<Ref<Transform>> target;
    Param<DamageData> damage;
    Param<float> speed, rotationSpeed;
    Param<bool> flipDirection, flipRotation, rotateTransform;
    void OnExecute() override {
        // The order differs from that of the fields: the two speeds come before the damage. The
        // speeds share a type, as do the three flags, so swapping two of them would still compile.
        projectile.Get()->Init(target.Get(), speed, rotationSpeed, damage.Get(), flipDirection, flipRotation,
                               rotateTransform);
        EndAction(true);
    }
    FIELDS(SetupFollowWithRotationProjectile, ActionTask, projectile, target, damage, speed, rotationSpeed,
           flipDirection, flipRotation, rotateTransform)
};

struct SetupLifetimeProjectile : ActionTask {
    Param<Ref<LifetimeProjectile>> projectile;
    Param<DamageData> damage;
    Param<float> duration;
    void OnExecute() override {
        // The duration goes first and is passed as it stands; the rule of SetupFollowingProjectile
        // that 0 or less means no limit is not applied here.
        projectile.Get()->SetupLifetimeProjectile(duration, damage.Get());
        EndAction(true);
    }
    std::string Label() const override {
        // Names the projectile only when the parameter is defined, and otherwise shows the task's
        // plain name.
        return projectile.IsDefined() ? "Setup Lifetime Projectile " + Labels::Text(projectile) : DisplayName();
    }
    FIELDS(SetupLifetimeProjectile, ActionTask, projectile, damage, duration)
};

/// Along the projectile's own right axis.
struct ShootProjectile : ActionTask {
    Param<Ref<Projectile>> projectile;
    Param<DamageData> damage;
    Param<float> velocity;
    void OnExecute() override {
        // Passes a single speed, where ShootProjectileVector2 passes a vector to Shoot. The
        // direction comes from the projectile's rotation, so any turn has to be made before this
        // task runs.
        projectile.Get()->Shoot(NewDamage(damage.Get()), velocity.Get());
        EndAction(true);
    }
    std::string Label() const override {
        return projectile.IsDefined() ? "Shoot " + Labels::Text(projectile) : DisplayName();
    }
    FIELDS(ShootProjectile, ActionTask, projectile, damage, velocity)
};

/// The heading is the angle, whatever way the projectile faces.
struct ShootProjectileAngle : ActionTask {
    Param<Ref<Projectile>> projectile;
    Param<DamageData> damage;
    Param<float> velocity, angle;
    void OnExecute() override {
        // The angle is given in degrees, and std::cos and std::sin need radians.
        const float radians = angle * 0.017453292f;
        // A velocity of 10 gives about (10, 0) at 0 degrees, (0, 10) at 90 and (-10, 0) at 180. A
        // negative velocity shoots the opposite way.
        projectile.Get()->ShootExplicitVelocity(NewDamage(damage.Get()),
                                                {velocity * std::cos(radians), velocity * std::sin(radians)});
        EndAction(true);
    }
    std::string Label() const override {
        return projectile.IsDefined() ? "Shoot Angle " + Labels::Text(projectile) : DisplayName();
    }
    FIELDS(ShootProjectileAngle, ActionTask, projectile, damage, velocity, angle)
};

/// The horizontal speed follows the agent's facing.
struct ShootProjectileVector2 : ActionOn<Projectile> {
    Param<Vector2> velocity;
    Param<DamageData> damage;
    void OnExecute() override {
        agent->Shoot(NewDamage(damage.Get()), velocity.Get());
        EndAction(true);
    }
    std::string Label() const override { return "Shoot " + AgentText() + ", Velocity = " + Labels::Text(velocity); }
    FIELDS(ShootProjectileVector2, ActionOn<Projectile>, velocity, damage)
};

struct ShootRangeDirection : ActionOn<Transform> {
    Param<Ref<Projectile>> projectile;
    Param<DamageData> damage;
    Param<float> openingAngle, velocity;
    void OnExecute() override {
        // Read once, so that the turn and the shot below are sure to act on the same projectile.
        const Ref<Projectile> shot = projectile;
        // The opening angle is the full width of the cone: 30 allows a turn of 15 degrees to
        // either side, and 0 leaves the direction unchanged.
        const float half = openingAngle / 2;
        // Must happen before Shoot, because a shot with a plain speed leaves along the
        // projectile's right axis. The turn is added to the rotation that the projectile already
        // has, so the cone is centred on where it points now.
        shot->transform->Rotate(0, 0, Random::Range(-half, half));
        shot->Shoot(NewDamage(damage.Get()), velocity.Get());
        EndAction(true);
    }
    std::string Label() const override {
        return Labels::HoldsObject(projectile) ? "Shoot " + Labels::Text(projectile) + " Range Direction"
                                               : DisplayName();
    }
    FIELDS(ShootRangeDirection, ActionOn<Transform>, projectile, damage, openingAngle, velocity)
};

struct ForceImpact : ActionTask {
    Param<Ref<Projectile>> projectile;
    void OnExecute() override {
        // Triggers the impact directly, without a collision, and ends the action in the same call.
        projectile.Get()->Impact();
        EndAction(true);
    }
    std::string Label() const override {
        return Labels::HoldsObject(projectile) ? "Force Impact " + Labels::Text(projectile) : DisplayName();
    }
    FIELDS(ForceImpact, ActionTask, projectile)
};

REGISTER_TASK(SetHitBoxDamage);
REGISTER_TASK(SetupDirectedProjectile);
REGISTER_TASK(SetupFollowingProjectile);
REGISTER_TASK(SetupFollowWithRotationProjectile);
REGISTER_TASK(SetupLifetimeProjectile);
REGISTER_TASK(ShootProjectile);
REGISTER_TASK(ShootProjectileAngle);
REGISTER_TASK(ShootProjectileVector2);
REGISTER_TASK(ShootRangeDirection);
REGISTER_TASK(ForceImpact);

}  // namespace Morvaine::Graphs::Projectiles
