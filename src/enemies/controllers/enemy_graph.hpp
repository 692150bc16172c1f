#pragma once

#include <functional>

#include "core/audio/sound.hpp"
#include "core/pool/object_pool.hpp"
#include "core/shared/enums.hpp"
#include "engine/base/curve.hpp"
#include "engine/graph/operations.hpp"

namespace Morvaine::inline Engine {
class Animator;
class Rigidbody;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class Enemy;
class IDamageable;
class ViewCollider;
struct EnemyData;

/// The base of the few enemies that are driven by code rather than by a graph. It holds nothing: it offers the steps
/// that their graphs would take with tasks, so that a controller reads as its own behaviour and little else.
class EnemyGraph : public Component {
public:
    FIELDS(EnemyGraph, Component)

protected:
    /// Current over maximum health against `percentage` (0 to 100). With 0 and LessOrEqualTo: dead.
    static bool CheckLife(float percentage, const IDamageable& agent, CompareMethod checkType);
    /// Plays the state at once; with `onEnd`, calls it when the state has played to its end.
    void PlayAnimation(std::string_view state, Animator& animator, std::function<void()> onEnd = {});
    /// Waits for the state to become current, then for what is left of it, and calls `onEnd`. A state that never
    /// comes keeps it waiting.
    Routine WaitEndAnim(std::string state, Ref<Animator> animator, std::function<void()> onEnd);

    /// One step of a move along a curve of progress, from `start` to `end` over `time` seconds: call it every frame
    /// or fixed step until `t` passes 1. Something else's sideways push of the agent carries the move with it.
    static void Lerp(Transform& agent, Vector2 start, Vector2& current, Vector2 end, const Curve& curve, float& t,
                     float time);
    /// The same with a curve for each axis.
    static void Lerp(Transform& agent, Vector2 start, Vector2& current, Vector2 end, const Curve& curveX,
                     const Curve& curveY, float& t, float time);

    /// Both edges included.
    static Vector2 RandomPositionInsideRect(Vector2 center, Vector2 size);
    static Vector3 RandomPositionInsideCircle(Vector3 center, float radius);

    /// Plays the sound on `source`, paused with the game and, when asked, stopped by the next change of room.
    static SoundInstance PlaySound(const SoundReference& sound, const Transform* source, bool changeRoomStopSound);
    /// A pooled copy; spawned things always stand at z 0.
    template <class T>
    static Ref<T> SpawnPooledObject(const Ref<T>& original, Vector3 position, Quaternion rotation = {},
                                    Transform* parent = nullptr) {
        return ObjectPool::SpawnPooledObject(original, Vector2(position.x, position.y), rotation, parent);
    }

    /// Whether the trigger holds a target in clear sight.
    static bool CheckView(ViewCollider& view);
    /// Whether the agent faces that way.
    static bool CheckDirection(Direction direction, const Transform& agent);
    static void SetGravity(float gravity, Rigidbody& agent);

    /// The start-up that every controller shares: finds the enemy on this object and arms it from the record.
    Ref<Enemy> SetupEnemy(EnemyData& record);
};

}  // namespace Morvaine
