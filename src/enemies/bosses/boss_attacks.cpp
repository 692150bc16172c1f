// The set-up of the Cathedral's last bosses' attacks: where Amon's pillars rise, where Danu's thorns grow out of the
// walls and the floor, where Eloria's garden grows, and what a mana drain takes. The points are chosen in one step;
// other steps of each boss's graph spawn what stands on them.

#include "core/pool/object_pool.hpp"
#include "core/utils/collection_utils.hpp"
#include "data/battle/hit_box.hpp"
#include "data/effects/pooled_effects.hpp"
#include "enemies/parts/companions.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/task.hpp"
#include "engine/graph/variables.hpp"

namespace Morvaine::Graphs::Specials {

namespace {

template <class T>
ListRef ListOf(const std::vector<T>& items) {
    auto list = std::make_shared<GraphList>();
    list->element = &TypeOf<T>();
    for (const T& item : items) list->items.push_back(Value::Of(item));
    return list;
}

/// A row of `count` points, `spacing` apart along `direction`, centred on `pivot`; the first is the end against the
/// direction.
std::vector<Vector3> GetAllPointsFromReference(Vector3 pivot, Vector3 direction, float spacing, int count) {
    std::vector<Vector3> points;
    const Vector3 first = pivot - direction * (static_cast<float>(count - 1) * spacing / 2);
    for (int i = 0; i < count; ++i) points.push_back(first + direction * (static_cast<float>(i) * spacing));
    return points;
}

Vector3 TakeRandom(std::vector<Vector3>& candidates) {
    return CollectionUtils::GetElementAndRemove(candidates, Random::Range(0, static_cast<int>(candidates.size())));
}

}  // namespace

/// Amon's explosive punch: mirrored pairs of warnings march out from him, one pair every `delay`, and the pillars
/// follow on the same spots `preparationTime` later.
struct AmonExplosivePunch : ActionOn<Transform> {
    Param<float> delay;
    Param<int> count;
    Param<float> spacing, preparationTime, distance, duration;
    Param<DamageData> damage;
    Param<Ref<Lifetime>> explosivePillar;
    Param<Ref<ParticleVFX>> punchParticle;

    bool preparation = true;
    int spawned = 0;

    std::string Describe() const override { return "Amon Explosive Punch"; }

    void OnExecute() override {
        preparation = true;
        spawned = 0;
        // A count of no pairs is a punch that is over at once; waiting for the count would warn for ever.
        if (count < 1) EndAction(true);
    }

    void OnUpdate() override {
        const float elapsed = ElapsedTime();
        if (preparation) {
            if (elapsed < delay * static_cast<float>(spawned)) return;
            for (const Vector2 at : Pair()) {
                if (const Ref<ParticleVFX> warning = ObjectPool::SpawnPooledObject(punchParticle.Get(), at)) {
                    warning->SetupParticles(preparationTime);
                }
            }
            if (++spawned == count) {
                preparation = false;
                spawned = 0;
            }
            return;
        }
        if (elapsed - preparationTime < delay * static_cast<float>(spawned)) return;
        for (const Vector2 at : Pair()) {
            if (const Ref<Lifetime> pillar = ObjectPool::SpawnPooledObject(explosivePillar.Get(), at)) {
                pillar->SetLifeTime(duration);
                if (const Ref<HitBox> hitBox = pillar->GetComponentInChildren<HitBox>())
                    hitBox->SetDamage(damage.Get());
            }
        }
        if (++spawned == count) EndAction(true);
    }

    FIELDS(AmonExplosivePunch, ActionOn<Transform>, delay, count, spacing, preparationTime, distance, duration, damage,
           explosivePillar, punchParticle)

private:
    std::array<Vector2, 2> Pair() const {
        const Vector3 p = agent->Position(), r = agent->Right();
        const float d = distance + spacing * static_cast<float>(spawned);
        const Vector3 right = p + r * d, left = p - r * d;
        return {Vector2{right.x, right.y}, Vector2{left.x, left.y}};
    }
};

/// Where Danu's thorns grow: distinct heights of a column, each on one of the two walls that stand symmetric about
/// Danu, and distinct spots of a row on the floor.
struct DanuThornPoints : ActionTask {
    Param<Ref<Transform>> thornVerticalReference, thornHorizontalReference;
    Param<int> thornsVerticalCount, thornsVerticalPoints;
    Param<float> thornsVerticalSpacing;
    Param<int> thornsHorizontalCount, thornsHorizontalPoints;
    Param<float> thornsHorizontalSpacing;
    Param<ListRef> verticalRotations, verticalPositions, horizontalPositions;

    void OnExecute() override {
        const Vector3 wallPivot = thornVerticalReference.Get()->Position();
        const float mirror = 2 * (AgentObject()->transform->Position().x - wallPivot.x);
        std::vector<Vector3> candidates =
            GetAllPointsFromReference(wallPivot, {0, 1, 0}, thornsVerticalSpacing, thornsVerticalPoints);
        std::vector<Vector3> positions;
        std::vector<Quaternion> rotations;
        for (int i = 0; i < thornsVerticalCount && !candidates.empty(); ++i) {
            Vector3 at = TakeRandom(candidates);
            float angle = -90;
            if (Random::Range(0, 2) == 0) {
                at.x += mirror;
                angle = 90;
            }
            positions.push_back(at);
            rotations.push_back(Quaternion::Euler(0, 0, angle));
        }
        verticalPositions = ListOf(positions);
        verticalRotations = ListOf(rotations);

        candidates = GetAllPointsFromReference(thornHorizontalReference.Get()->Position(), {1, 0, 0},
                                               thornsHorizontalSpacing, thornsHorizontalPoints);
        positions.clear();
        for (int i = 0; i < thornsHorizontalCount && !candidates.empty(); ++i)
            positions.push_back(TakeRandom(candidates));
        horizontalPositions = ListOf(positions);
        EndAction(true);
    }

    FIELDS(DanuThornPoints, ActionTask, thornVerticalReference, thornHorizontalReference, thornsVerticalCount,
           thornsVerticalPoints, thornsVerticalSpacing, thornsHorizontalCount, thornsHorizontalPoints,
           thornsHorizontalSpacing, verticalRotations, verticalPositions, horizontalPositions)
};

/// Where Eloria's garden grows: a row on each side of her, `distance` away and `spacing` apart up to the limits,
/// shuffled, with `safePoints` of them left bare.
struct EloriaGardenGrowth : ActionOn<Transform> {
    Param<Vector3> leftLimit, rightLimit;
    Param<float> spacing, distance;
    Param<int> safePoints;
    Param<ListRef> returnedPoints;

    void OnExecute() override {
        std::vector<Vector2> points;
        if (spacing <= 0) {
            // The record sets no lower limit, and a row that never moves on would never end.
            Log::Error("{}: the garden's spacing is {}, and must be above 0; nothing grows", Describe(), spacing.Get());
        } else {
            const Vector3 at = agent->Position();
            for (float x = at.x + distance; x < rightLimit.Get().x; x += spacing) points.push_back({x, at.y});
            for (float x = at.x - distance; x > leftLimit.Get().x; x -= spacing) points.push_back({x, at.y});
            points = CollectionExtensions::Shuffle(std::move(points));
            points.resize(points.size() - std::min(points.size(), static_cast<size_t>(std::max(safePoints.Get(), 0))));
        }
        returnedPoints = ListOf(points);
        EndAction(true);
    }

    FIELDS(EloriaGardenGrowth, ActionOn<Transform>, leftLimit, rightLimit, spacing, distance, safePoints,
           returnedPoints)
};

}  // namespace Morvaine::Graphs::Specials

namespace Morvaine::Graphs::AI {

/// Hands a mana drain's values to the drain on the enemy, which the drain's own graph reads.
struct SetupManaDrain : ActionOn<Morvaine::ManaDrain> {
    Param<Ref<Transform>> owner;
    Param<Vector2> orbManaPercentAmount;
    Param<float> spawnOrbsTime, orbSpeed, orbRotationSpeed, orbDisappearDistance, duration;

    void OnExecute() override {
        agent->Owner = owner.Get();
        agent->OrbManaPercentAmount = orbManaPercentAmount;
        agent->SpawnOrbsTime = spawnOrbsTime;
        agent->OrbSpeed = orbSpeed;
        agent->OrbRotationSpeed = orbRotationSpeed;
        agent->OrbDisappearDistance = orbDisappearDistance;
        agent->Duration = duration;
        EndAction(true);
    }

    FIELDS(SetupManaDrain, ActionOn<Morvaine::ManaDrain>, owner, orbManaPercentAmount, spawnOrbsTime, orbSpeed,
           orbRotationSpeed, orbDisappearDistance, duration)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.Specials.AmonExplosivePunch", Graphs::Specials::AmonExplosivePunch);
REGISTER_AS("Morvaine.Graphs.Specials.DanuThornPoints", Graphs::Specials::DanuThornPoints);
REGISTER_AS("Morvaine.Graphs.Specials.EloriaGardenGrowth", Graphs::Specials::EloriaGardenGrowth);
REGISTER_AS("Morvaine.Graphs.AI.SetupManaDrain", Graphs::AI::SetupManaDrain);

}  // namespace Morvaine
