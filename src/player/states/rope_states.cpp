/*
 * Hangs the hero from a ring and drives the swing by a formula instead of physics: gravity and
 * velocity are zeroed, time advances a sine, and the sine gives the angle and so the place on the
 * arc. EnterState picks the time that fits where the hero took hold; UpdateState eases the body
 * onto the arc and then pins it there. A lost ring, a release or a jump ends the swing, and
 * HyperJumpPS is the jump made with up held.
 */
#include "player/states/rope_states.hpp"

#include <cmath>

#include "player/states/state_kit.hpp"
#include "world/scene_objects/platforms.hpp"

namespace Morvaine {

using SceneObjects::Platform;

float RopePS::SwingAngle() const { return SceneObjects::RopeRing::SwingAngle() / 2; }

// Zero degrees is straight below the ring and positive angles lie to its right, hence the 90 taken
// off: with the centre at (10, 8) and a length of 4, 0 gives (10, 4) and 90 gives (14, 8).
Vector2 RopePS::CirclePosition(float degrees) const {
    const auto* ring = Controller().Rope().CurrentRing();
    const float radians = (degrees - 90) * DegreesToRadians;
    return ring->Center() + Vector2{std::cos(radians), std::sin(radians)} * ring->RopeLength();
}

void RopePS::EnterState() {
    Platform::DisableAll(Physics().PlayerCollider());
    Physics().SetVelocity(0, 0);
    Physics().SetGravityScale(0);
    Animator().Play(Anim::SwingBackward);
    SFX().Rope();
    Rope().Attach();
    auto& blackboard = Blackboard();
    blackboard.SecondJump = blackboard.CanAirDash = true;
    blackboard.FirstJump = false;
    initialDirection = Physics().Direction();
    goingBackward = true;
    transition = 0;
    // Where on the arc the swing takes up the hero, moving towards the side it faces.
    const Vector2 center = Rope().CurrentRing()->Center();
    const Vector2 body = Physics().Transform().Position();
    angle = SignedAngle({0, -1}, body - center);
    const float limit = SwingAngle();
    if (angle < -limit) {
        angle = -limit;
        time = OneHalfPI;
    } else if (angle > limit) {
        angle = limit;
        time = HalfPI;
    } else {
        // t runs from 0 at the left end to 1 at the right. From the middle, t = 0.5, a hero facing
        // right starts at 2 pi and one facing left at pi: the sine is 0 in both, but rises for the
        // first and falls for the second, so the swing sets off the way the hero faces.
        const float t = (angle + limit) / (2 * limit);
        time = initialDirection > 0 ? OneHalfPI + t * (TwoHalfPI - OneHalfPI) : OneHalfPI + t * (HalfPI - OneHalfPI);
    }
    swingPosition = CirclePosition(angle);
    Controller().Camera().SwitchRopeCamera();
}

void RopePS::EnterConditions() {
    Listen(Input().OnRopeDown, this, &RopePS::ReleaseRope);
    Listen(Input().OnJumpDown, this, &RopePS::PressJump);
}

void RopePS::UpdateState() {
    // A room change may take the ring away while the hero hangs from it.
    if (!Rope().CurrentRing()) return;
    const float length = Rope().CurrentRing()->RopeLength();
    // The rope's length changes the pace: with an exponent of -0.5, for instance, a length of 4
    // swings at half the speed of a length of 1.
    time += Time::FixedDelta * PhysicsSettings().angularVelocity * std::pow(length, PhysicsSettings().ropeExponent);
    angle = SwingAngle() * std::sin(time);
    swingPosition = CirclePosition(angle);

    auto& body = Physics().Transform();
    const Vector2 up = Rope().CurrentRing()->Center() - Vector2(body.Position());
    const Quaternion toRing = Quaternion::FromToRotation(body.Up(), {up, 0}) * body.Rotation();
    if (transition < 1) {
        transition += PhysicsSettings().correctionSmoothness * Time::FixedDelta;
        const float t = std::clamp(transition, 0.f, 1.f);
        const Vector2 at = Vector2(body.Position()) + (swingPosition - Vector2(body.Position())) * t;
        body.SetPositionAndRotation({at, 0}, Quaternion::Slerp(body.Rotation(), toRing, t));
    } else {
        body.SetPositionAndRotation({swingPosition, 0}, toRing);
    }
    Physics().Body().velocity = {0, 0};

    // The animation follows the side of the vertical the hero is on, and goingBackward makes it
    // start once per crossing instead of on every step.
    const bool ahead = initialDirection > 0 ? angle >= 0 : angle < 0;
    if (ahead && goingBackward) {
        Animator().Play(Anim::SwingForward);
        goingBackward = false;
    } else if (!ahead && !goingBackward) {
        Animator().Play(Anim::SwingBackward);
        goingBackward = true;
    }
}

void RopePS::CheckConditions() {
    if (!Rope().CurrentRing()) SwitchState<FallingPS>();
}

void RopePS::ReleaseRope() { SwitchState<FallingPS>(); }

void RopePS::PressJump() {
    VFX().SetActiveTrail(true);
    if (Input().UpDirectionPressed()) {
        SwitchState<HyperJumpPS>();
        return;
    }
    Blackboard().AirBoost = PhysicsSettings().ropeAirBoost;
    Blackboard().FirstJump = true;
    SwitchState<JumpPS>();
}

void RopePS::ExitState() {
    Platform::EnableAll(Physics().PlayerCollider());
    Rope().Detach();
    // Upright again, facing the way it faced as it took hold.
    Physics().Transform().SetRotation(Quaternion{});
    Physics().UpdateFlip(initialDirection);
    Controller().Camera().SwitchDefaultCamera();
}

void HyperJumpPS::EnterState() {
    Animator().Play(Anim::HyperJump);
    Physics().SetGravityScale(PhysicsSettings().hyperJumpGravity);
    Physics().SetVelocity(0, PhysicsSettings().hyperJumpVelocity);
    VFX().HyperJumpDust();
    SFX().HyperJump();
}

void HyperJumpPS::UpdateState() { Physics().UpdateFlip(Input().Direction().x); }

// The launch velocity must lie above this threshold, or the leap would end at its first check.
void HyperJumpPS::CheckConditions() {
    if (Physics().Velocity().y < PhysicsSettings().hyperJumpControlVelocity) SwitchState<FallingPS>();
}

}  // namespace Morvaine
