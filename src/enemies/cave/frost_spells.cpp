// The frost ghost lord's ice: one task warns where spikes will rise, the other raises them later on the spots that
// found ground. They share the spots through variables that the graph binds to both.

#include "core/audio/sound.hpp"
#include "core/pool/object_pool.hpp"
#include "data/battle/hit_box.hpp"
#include "data/effects/pooled_effects.hpp"
#include "engine/graph/task.hpp"
#include "engine/physics/physics.hpp"

namespace Morvaine::Graphs::AI {

namespace {

// Lays a row of ice spikes in two passes around the point where the player stood at the cast.
// LordFrostGhostSpells works outwards from the centre, one pair at a time, and casts a ray down at
// each spot; ground gets a warning, and each side spot goes into the lists together with a flag
// that says whether ground was found. LordFrostGhostSpikes walks those lists by pair index and
// raises a spike where the flag is true. Both split spikesAmount into an optional centre and pairs
// in the same way, so they need the same amount for their indices to agree.
RaycastHit GroundBelow(Vector2 from, float distance, LayerMask ground) {
    return Physics::Raycast(from, {0, -1}, distance, ground);
}

// An unbound list is passed over, so the warnings still show; RaiseAt then finds no list and
// raises nothing on that side.
void Append(const ListRef& list, const Value& value) {
    if (list) list->items.push_back(value);
}

}  // namespace

struct LordFrostGhostSpells : ActionTask {
    Param<Ref<ParticleVFX>> particlesPrefab;
    Param<Ref<SoundData>> soundData;
    Param<Vector2> playerCenterAtCast;
    Param<LayerMask> layerMask;
    Param<Ref<Transform>> centerSpawnTransform;
    Param<ListRef> leftSpawnPositions, leftSpikesChecker, rightSpawnPositions, rightSpikesChecker;
    Param<float> timeBetweenCasts, particlesLifetime, sideSpikesDistance, checkGroundDistance;
    Param<int> spikesAmount;

    void OnExecute() override {
        leftRaycastPosition = rightRaycastPosition = playerCenterAtCast;
        currentIndex = 0;
        // An odd amount has one spike in the centre and the rest in pairs: 5 gives a centre and
        // two pairs, 4 gives two pairs alone.
        hasCenterSpawn = spikesAmount % 2 == 1;
        // With a centre, the first pair waits one full interval after it; without one, it is due
        // at once. At 0.5 seconds between casts, 5 spikes are warned of at 0, 0.5 and 1, and 4
        // spikes at 0 and 0.5.
        centerTimerMod = hasCenterSpawn ? 1 : 0;
        if (!hasCenterSpawn) return;
        // A miss leaves the centre empty, so that no earlier warning stands for a spike without one.
        const RaycastHit hit = GroundBelow(playerCenterAtCast, checkGroundDistance, layerMask);
        centerSpawnTransform = hit ? Warn(hit.point) : Ref<Transform>();
    }

    void OnUpdate() override {
        // Integer division gives the number of pairs, so an amount of 0 or 1 ends on the first
        // update.
        if (currentIndex >= spikesAmount / 2) return EndAction(true);
        // At most one pair is cast per update, so pairs that fall due during a long frame follow
        // on the next updates.
        if (ElapsedTime() < timeBetweenCasts * static_cast<float>(currentIndex + centerTimerMod)) return;
        // Without a centre, the first pair steps out by half the distance, which keeps the gap
        // between the two innermost spikes equal to the others. At a distance of 2, an amount of 4
        // gives offsets of 1 and 3 on each side, and 5 gives 0, 2 and 4.
        const float step = hasCenterSpawn || currentIndex > 0 ? sideSpikesDistance.Get() : sideSpikesDistance / 2;
        leftRaycastPosition.x -= step;
        rightRaycastPosition.x += step;
        Cast(leftRaycastPosition, leftSpawnPositions, leftSpikesChecker);
        Cast(rightRaycastPosition, rightSpawnPositions, rightSpikesChecker);
        ++currentIndex;
    }

    FIELDS(LordFrostGhostSpells, ActionTask, particlesPrefab, soundData, playerCenterAtCast, layerMask,
           centerSpawnTransform, leftSpawnPositions, leftSpikesChecker, rightSpawnPositions, rightSpikesChecker,
           timeBetweenCasts, particlesLifetime, sideSpikesDistance, checkGroundDistance, spikesAmount)

    Vector2 leftRaycastPosition, rightRaycastPosition;
    int currentIndex = 0;
    int centerTimerMod = 0;
    bool hasCenterSpawn = false;

private:
    // Returns null when the pool hands out no warning, though the sound still plays if there is
    // one. Only the centre uses the result; the sides record coordinates instead.
    Ref<Transform> Warn(Vector2 at) {
        const Ref<ParticleVFX> warning = ObjectPool::SpawnPooledObject(particlesPrefab.Get(), at);
        if (warning) warning->SetupParticles(particlesLifetime);
        if (const auto sound = soundData.Get()) sound->PlaySound(at);
        return warning ? warning->transform : nullptr;
    }

    void Cast(Vector2 from, const Param<ListRef>& positions, const Param<ListRef>& found) {
        const RaycastHit hit = GroundBelow(from, checkGroundDistance, layerMask);
        // A miss stores a zero vector as filler, which keeps positions and flags equally long so
        // that one index serves both. RaiseAt tests the flag first, so the filler is not taken for
        // a spot. Entries are only appended, so index n means pair n only if the lists were empty
        // when the cast began.
        Append(positions.Get(), Value::Of(hit ? Vector3(hit.point.x, hit.point.y, 0) : Vector3()));
        Append(found.Get(), Value::Of(static_cast<bool>(hit)));
        if (hit) Warn(hit.point);
    }
};

struct LordFrostGhostSpikes : ActionTask {
    Param<Ref<HitBox>> spikePrefab;
    Param<Ref<Transform>> centerSpikeTransform;
    Param<ListRef> leftSpikes, rightSpikes, leftSpikesChecker, rightSpikesChecker;
    Param<DamageData> damage;
    Param<float> timeBetweenCasts, iceSpikeLifetime;
    Param<int> spikesAmount;

    void OnExecute() override {
        currentIndex = 0;
        sideSpikesCouples = spikesAmount / 2;
        hasCenterSpawn = spikesAmount % 2 == 1;
        centerTimerMod = hasCenterSpawn ? 1 : 0;
        // The centre spike rises at once, where the warning's transform is now. An even amount, or
        // a centre that found no ground, raises none.
        if (const auto center = centerSpikeTransform.Get(); hasCenterSpawn && center) Raise(center->Position());
    }

    void OnUpdate() override {
        if (currentIndex > sideSpikesCouples - 1) return EndAction(true);
        // The same schedule as for the warnings, counted from the start of this task, except that
        // a pair waits until its time has strictly passed.
        if (ElapsedTime() <= timeBetweenCasts * static_cast<float>(centerTimerMod + currentIndex)) return;
        RaiseAt(leftSpikes, leftSpikesChecker);
        RaiseAt(rightSpikes, rightSpikesChecker);
        ++currentIndex;
    }

    FIELDS(LordFrostGhostSpikes, ActionTask, spikePrefab, centerSpikeTransform, leftSpikes, rightSpikes,
           leftSpikesChecker, rightSpikesChecker, damage, timeBetweenCasts, iceSpikeLifetime, spikesAmount)

    int currentIndex = 0;
    int sideSpikesCouples = 0;
    int centerTimerMod = 0;
    bool hasCenterSpawn = false;

private:
    /// An entry that the list lacks counts as a spot without ground.
    void RaiseAt(const Param<ListRef>& spots, const Param<ListRef>& found) {
        const ListRef flags = found.Get(), places = spots.Get();
        const auto index = static_cast<size_t>(currentIndex);
        if (!flags || !places || index >= flags->items.size() || index >= places->items.size()) return;
        if (!flags->items[index].Get<bool>()) return;
        // The types read here must match those that Cast stores: a Vector3 for the spot and a bool
        // for the flag.
        Raise(places->items[index].Get<Vector3>());
    }

    void Raise(Vector3 at) {
        const Ref<HitBox> spike = ObjectPool::SpawnPooledObject(spikePrefab.Get(), Vector2(at));
        if (!spike) return;
        spike->SetDamage(damage, false);
        // The lifetime applies only to a spike that carries a LifetimeEvent; one without it keeps
        // its damage and is otherwise left as spawned.
        if (const auto lifetime = spike->GetComponent<LifetimeEvent>()) lifetime->SetLifeTime(iceSpikeLifetime);
    }
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.LordFrostGhostSpells", Graphs::AI::LordFrostGhostSpells);
REGISTER_AS("Morvaine.Graphs.AI.LordFrostGhostSpikes", Graphs::AI::LordFrostGhostSpikes);

}  // namespace Morvaine
