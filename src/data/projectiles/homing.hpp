#pragma once

#include "data/battle/hit_box.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {

/// A heading that swings wide, always the same way round, until its target is ahead, and then steers straight at it.
struct HomingCourse {
    Vector2 heading;
    /// 1 for counter-clockwise, -1 for clockwise.
    float rotationDirection = 0;

    /// `step` is degrees in the wide turn, and a distance in the near one.
    void Steer(Vector2 toTarget, float step);
};

/// A hit box that ends at whatever it touches.
class HomingHitBox : public HitBox {
public:
    Ref<SceneObject> impactEffect;

    void OnTriggerEnter(Collider& other) override;

    FIELDS(HomingHitBox, HitBox, impactEffect)

protected:
    Ref<Transform> target;
    float speed = 0;
};

/// Flies straight at its target for a time, and then straight on.
class FollowingProjectile : public HomingHitBox {
public:
    Ref<Rigidbody> rigidbody2d;

    void SetupFollowTarget(Transform* newTarget, const Morvaine::DamageData& data, float newSpeed, float seconds);

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    FIELDS(FollowingProjectile, HomingHitBox, rigidbody2d)

private:
    float time = 0;
};

/// Sets off level and loops round to its target.
class FollowWithRotationProjectile : public HomingHitBox {
public:
    /// It starts toward the target's side and loops upward; each flip reverses one of these.
    void Init(Transform* newTarget, float newSpeed, float turnRate, const Morvaine::DamageData& data,
              bool flipDirection, bool flipRotation, bool showHeading);

    void Update() override;

private:
    void ShowHeading();

    HomingCourse course;
    float rotationSpeed = 0;
    bool rotateTransform = false;
};

}  // namespace Morvaine
