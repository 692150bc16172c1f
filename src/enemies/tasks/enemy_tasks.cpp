// The tasks that every enemy graph draws on: health, scripted damage, waiting for a hit, the kill step, sight,
// random places, the bursts of a boss's death and the return of beaten pooled enemies.

#include "core/pool/object_pool.hpp"
#include "data/effects/pooled_effects.hpp"
#include "enemies/enemy.hpp"
#include "enemies/sight.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/labels.hpp"
#include "engine/graph/operations.hpp"
#include "engine/graph/task.hpp"

namespace Morvaine::Graphs::AI {

// Compares the health left, as a share of the maximum, with a percentage. With 30 of 120 left the
// share is 0.25, so a percentage of 25 passes under the default LessOrEqualTo.
struct CheckLifePercentage : ConditionOn<IDamageable> {
    /// Percent.
    Param<float> percentage;
    CompareMethod checkType = CompareMethod::LessOrEqualTo;

    bool OnCheck() override {
        // Both sides become floats first: whole numbers would divide to 0 for any health below the
        // maximum.
        const float share = static_cast<float>(agent->CurrentHealth()) / static_cast<float>(agent->MaxHealth());
        return Compare(share, checkType, percentage.Get() / 100, 0.f);
    }

    FIELDS(CheckLifePercentage, ConditionOn<IDamageable>, percentage, checkType)
};

// Ends as soon as the call returns, so the graph moves on without waiting for anything the death
// sets going.
struct KillEnemy : ActionOn<Enemy> {
    void OnExecute() override {
        agent->KillEnemy();
        EndAction(true);
    }

    FIELDS(KillEnemy, ActionOn<Enemy>)
};

// Scales a random point of the unit circle by the radius and adds it to the centre. With radius 2,
// a draw of (0.5, -0.5) lands at (1, -1) from the centre. The centre's z is kept.
struct RandomPositionInsideCircle : ActionTask {
    Param<Vector3> center;
    Param<float> radius;
    Param<Vector3> returnedPosition;

    void OnExecute() override {
        const Vector3 middle = center;
        const Vector2 offset = Random::InsideUnitCircle() * radius.Get();
        returnedPosition = Vector3(middle.x + offset.x, middle.y + offset.y, middle.z);
        EndAction(true);
    }

    FIELDS(RandomPositionInsideCircle, ActionTask, center, radius, returnedPosition)
};

// Draws x and y separately, each within half the size of the centre. For centre (10, 4) and size
// (6, 2), x falls between 7 and 13 and y between 3 and 5. The result has no z, unlike the
// circle's.
struct RandomPositionInsideRect : ActionTask {
    Param<Vector3> center;
    Param<Vector2> size;
    Param<Vector2> returnedPosition;

    void OnExecute() override {
        const Vector3 middle = center;
        const Vector2 half = size.Get() / 2;
        const float x = Random::Range(middle.x - half.x, middle.x + half.x);
        const float y = Random::Range(middle.y - half.y, middle.y + half.y);
        returnedPosition = Vector2(x, y);
        EndAction(true);
    }

    FIELDS(RandomPositionInsideRect, ActionTask, center, size, returnedPosition)
};

/// Killed pooled enemies go back to the pool with their parent, ready to be spawned again.
struct ReturnDefeatedEnemies : ActionTask {
    Param<ListRef> list;

    void OnExecute() override {
        if (const ListRef enemies = list.Get()) {
            // The loop walks a copy because it erases from the real list, which would invalidate
            // the iterators of a loop over that list.
            const std::vector<Value> snapshot = enemies->items;
            for (const Value& item : snapshot) {
                const Ref<Enemy> enemy = dynamic_cast<Enemy*>(GraphTypes::ObjectOf(item.GetPlace()));
                // Entries that are empty or not an Enemy are passed over and stay in the list, as
                // do enemies whose own object is still active: being inactive is what marks one as
                // beaten.
                if (!enemy || enemy->sceneObject->IsActiveSelf()) continue;
                // Searched by object, not by index, since earlier erasures have shifted the
                // positions.
                const auto place = std::ranges::find_if(enemies->items, [&](const Value& held) {
                    return GraphTypes::ObjectOf(held.GetPlace()) == enemy.Get();
                });
                if (place != enemies->items.end()) enemies->items.erase(place);
                // The parent is what goes back to the pool, not the enemy itself; an enemy without
                // a parent only leaves the list.
                if (const auto parent = enemy->transform->Parent()) ObjectPool::ReturnToPool(parent.Get());
                // The check above let through only enemies switched off themselves, so the flag is
                // set again for the parent's next use.
                enemy->sceneObject->SetActive(true);
            }
        }
        // Also reached when the list is null, which counts as success.
        EndAction(true);
    }

    std::string Label() const override { return DisplayName() + " " + Labels::Text(list); }
    FIELDS(ReturnDefeatedEnemies, ActionTask, list)
};

/// A hit from no hit box: it pushes nothing back.
struct TakeDamage : ActionOn<IHittable> {
    Param<Ref<Transform>> sender;
    Param<int> damageValue;

    void OnExecute() override {
        Damage damage(sender.Get().Get(), damageValue.Get());
        agent->TakeDamage(damage);
        EndAction(true);
    }

    std::string Label() const override { return DisplayName() + " = " + Labels::Text(damageValue); }
    FIELDS(TakeDamage, ActionOn<IHittable>, sender, damageValue)
};

/// A share of what is left, not of the whole.
struct TakePercentageDamage : ActionOn<IDamageable> {
    Param<Ref<Transform>> sender;
    /// Percent.
    Param<float> damagePercentage;

    void OnExecute() override {
        // With 10 percent and 45 health left this gives 4.5, and the rounding down below makes it
        // 4. With 5 left it gives 0.5 and so 0, which means small percentages stop taking whole
        // points near the end.
        const float share = damagePercentage.Get() * static_cast<float>(agent->CurrentHealth()) * 0.01f;
        Damage damage(sender.Get().Get(), FloorToInt(share));
        agent->TakeDamage(damage);
        EndAction(true);
    }

    std::string Label() const override { return "Take " + Labels::Raw(damagePercentage) + "% Damage"; }
    FIELDS(TakePercentageDamage, ActionOn<IDamageable>, sender, damagePercentage)
};

/// Ends at the agent's next hit.
struct WaitDamage : ActionOn<IHittable> {
    // Does not end here: the task keeps running until the handler is called.
    void OnExecute() override {
        // The enemy may raise its event again inside the handler, or drop every handler: the token is ours alone.
        token = agent->OnTakeDamage.Subscribe(this, [this](const DamageInfo&) { EndAction(true); });
    }
    void OnStop() override {
        // Clearing the token while handing it over makes a second stop do nothing. The agent is
        // checked too, as it may be gone by the time the task stops.
        if (token && agent) agent->OnTakeDamage.Unsubscribe(std::exchange(token, 0));
    }

    FIELDS(WaitDamage, ActionOn<IHittable>)

private:
    EventBase::Token token = 0;
};

/// Bursts at random points of an area round the agent, one every `spawnExplosionTimer`, for `deathDuration`.
struct DeathExplosions : ActionOn<Transform> {
    Param<Ref<ParticleVFX>> explosion;
    Param<Vector2> explosionAreaSize;
    Param<Vector2> offset;
    Param<float> spawnExplosionTimer = 0.1f, deathDuration = 3;
    // The elapsed time at which the next burst is due. It is reset on every start because the same
    // task object can run again.
    float next = 0;

    void OnExecute() override { next = 0; }
    void OnUpdate() override {
        // Tested before spawning, so no burst comes once the duration is reached.
        if (ElapsedTime() >= deathDuration) return EndAction(true);
        if (ElapsedTime() < next) return;
        // Steps from the due time, not from the current one, so a late frame does not shift the
        // rhythm: with 0.1 the bursts are due at 0, 0.1, 0.2 and so on. At most one appears per
        // update. The lower bound keeps the due time advancing even for a timer of zero or less.
        next += std::max(spawnExplosionTimer.Get(), 0.02f);
        const Vector2 half = explosionAreaSize.Get() / 2;
        // The agent's position is read for each burst, so the area follows it if it moves.
        const Vector2 at = Vector2(agent->Position()) + offset.Get() +
                           Vector2{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
        if (const auto burst = ObjectPool::SpawnPooledObject(explosion.Get(), at)) burst->SetupParticles(0.1f);
    }

    FIELDS(DeathExplosions, ActionOn<Transform>, explosion, explosionAreaSize, offset, spawnExplosionTimer,
           deathDuration)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine::Graphs::AI::General {

// Writes the target only when something is seen; after a failed check the parameter still holds
// the last one found.
struct CheckView : ConditionOn<ViewDetection> {
    Param<Ref<Transform>> target;

    bool OnCheck() override {
        Ref<Transform> seen;
        if (!agent->FindTargetInsideRange(seen)) return false;
        target = seen;
        return true;
    }

    FIELDS(CheckView, ConditionOn<ViewDetection>, target)
};

}  // namespace Morvaine::Graphs::AI::General

namespace Morvaine {

// These names include the namespace, so CheckView, which lives in General, carries that part too.
REGISTER_AS("Morvaine.Graphs.AI.CheckLifePercentage", Graphs::AI::CheckLifePercentage);
REGISTER_AS("Morvaine.Graphs.AI.DeathExplosions", Graphs::AI::DeathExplosions);
REGISTER_AS("Morvaine.Graphs.AI.KillEnemy", Graphs::AI::KillEnemy);
REGISTER_AS("Morvaine.Graphs.AI.RandomPositionInsideCircle", Graphs::AI::RandomPositionInsideCircle);
REGISTER_AS("Morvaine.Graphs.AI.RandomPositionInsideRect", Graphs::AI::RandomPositionInsideRect);
REGISTER_AS("Morvaine.Graphs.AI.ReturnDefeatedEnemies", Graphs::AI::ReturnDefeatedEnemies);
REGISTER_AS("Morvaine.Graphs.AI.TakeDamage", Graphs::AI::TakeDamage);
REGISTER_AS("Morvaine.Graphs.AI.TakePercentageDamage", Graphs::AI::TakePercentageDamage);
REGISTER_AS("Morvaine.Graphs.AI.WaitDamage", Graphs::AI::WaitDamage);
REGISTER_AS("Morvaine.Graphs.AI.General.CheckView", Graphs::AI::General::CheckView);

}  // namespace Morvaine
