/*
 * Supplies code-driven enemies with small steps for health checks, animation, movement, random
 * points, sound and facing. Nearly all of them are stateless: a move's progress lives in the
 * caller's variables, which Lerp updates by reference at each step. Waiting for an animation is
 * the exception, as it runs on as a routine over later frames and then calls back. A controller
 * calls SetupEnemy first, which links the Enemy on the same object to its record.
 */
#include "enemies/controllers/enemy_graph.hpp"

#include "core/audio/audio_controller.hpp"
#include "enemies/enemy.hpp"
#include "enemies/sight.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/random.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {

REGISTER(EnemyGraph);

bool EnemyGraph::CheckLife(float percentage, const IDamageable& agent, CompareMethod checkType) {
    // Both counts are made float before dividing, since integer division would give 0 for anything
    // below full health. With 30 of 120 left the share is 0.25, which is compared with 25 / 100
    // when the percentage is 25.
    const float share = static_cast<float>(agent.CurrentHealth()) / static_cast<float>(agent.MaxHealth());
    return Compare(share, checkType, percentage / 100, 0.f);
}

void EnemyGraph::PlayAnimation(std::string_view state, Animator& animator, std::function<void()> onEnd) {
    animator.Play(state);
    // The routine gets its own copy of the name, because the view passed in may not live as long
    // as the wait.
    if (onEnd) StartRoutine(WaitEndAnim(std::string(state), &animator, std::move(onEnd)));
}

Routine EnemyGraph::WaitEndAnim(std::string state, Ref<Animator> animator, std::function<void()> onEnd) {
    while (!animator || !animator->CurrentState().IsName(state)) co_await NextFrame();
    // Read once, in the frame the state first shows: a looping state already past its first length waits no more.
    const AnimatorStateInfo info = animator->CurrentState();
    // A stopped animator has speed 0, which would make the division below meaningless, so it
    // counts as 1.
    const float speed = animator->speed != 0 ? animator->speed : 1;
    // A state of length 2 at speed 2, a quarter played, has 2 / 2 * 0.75 = 0.75 seconds left.
    const float left = info.length / speed * (1 - info.normalizedTime);
    if (left > 0) co_await Seconds(left);
    if (onEnd) onEnd();
}

namespace {

// Progress is applied to each axis separately, so x and y may follow different curves. It also
// records the point in `current`, which the next step needs to notice a push, and sets z to 0.
void PlaceOnPath(Transform& agent, Vector2 start, Vector2& current, Vector2 end, Vector2 progress) {
    current = start + (end - start) * progress;
    agent.SetPosition(Vector3(current.x, current.y, 0));
}

// Something else moved the agent sideways since the last step: the whole move goes along with it, for this step.
float SideShift(const Transform& agent, Vector2 current) { return agent.Position().x - current.x; }

}  // namespace

void EnemyGraph::Lerp(Transform& agent, Vector2 start, Vector2& current, Vector2 end, const Curve& curve, float& t,
                      float time) {
    Lerp(agent, start, current, end, curve, curve, t, time);
}

void EnemyGraph::Lerp(Transform& agent, Vector2 start, Vector2& current, Vector2 end, const Curve& curveX,
                      const Curve& curveY, float& t, float time) {
    // The step that takes t past 1 still places the agent; only the calls after it do nothing.
    if (t > 1) return;
    t += Time::Delta() / time;
    // With a path from 0 to 10, `current.x` at 3 and the agent found at 3.5, the shift is 0.5. At
    // progress 0.4 the agent then goes to 0.5 + 10 * 0.4 = 4.5. The ends are by-value copies, so
    // the caller's own stay as they were.
    const float shift = SideShift(agent, current);
    start.x += shift;
    end.x += shift;
    const Vector2 progress(Clamp01(curveX.Evaluate(t)), Clamp01(curveY.Evaluate(t)));
    PlaceOnPath(agent, start, current, end, progress);
}

Vector2 EnemyGraph::RandomPositionInsideRect(Vector2 center, Vector2 size) {
    // The size is the full width, so half goes to each side: centre 10 and size 4 give 8 to 12.
    const float x = Random::Range(center.x - size.x / 2, center.x + size.x / 2);
    const float y = Random::Range(center.y - size.y / 2, center.y + size.y / 2);
    return {x, y};
}

Vector3 EnemyGraph::RandomPositionInsideCircle(Vector3 center, float radius) {
    const Vector2 offset = Random::InsideUnitCircle() * radius;
    return {center.x + offset.x, center.y + offset.y, center.z};
}

SoundInstance EnemyGraph::PlaySound(const SoundReference& sound, const Transform* source, bool changeRoomStopSound) {
    const SoundInstance instance = sound.PlaySound(source);
    AudioController::AddToPauseSoundsList(instance);
    if (changeRoomStopSound) AudioController::AddToAutoStopList(instance);
    return instance;
}

bool EnemyGraph::CheckView(ViewCollider& view) {
    Ref<Transform> target;
    return view.FindTargetInsideRange(target);
}

bool EnemyGraph::CheckDirection(Direction direction, const Transform& agent) {
    // Facing is read from the agent's right-hand axis. The limits of 0.5 overlap: turned by 45
    // degrees, both parts are about 0.71, so Up and Right are both true.
    const Vector3 right = agent.Right();
    switch (direction) {
        case Direction::Up: return right.y >= 0.5f;
        case Direction::Down: return right.y <= -0.5f;
        case Direction::Left: return right.x <= -0.5f;
        case Direction::Right: return right.x >= 0.5f;
    }
    return false;
}

void EnemyGraph::SetGravity(float gravity, Rigidbody& agent) { agent.gravityScale = gravity; }

Ref<Enemy> EnemyGraph::SetupEnemy(EnemyData& record) {
    const Ref<Enemy> me = GetComponent<Enemy>();
    // Fails at start-up with the object's description, rather than at the first use of a missing
    // enemy.
    if (!me) throw ContentError(Describe() + " has no Enemy beside it");
    me->Setup(record);
    return me;
}

}  // namespace Morvaine
