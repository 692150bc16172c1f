#pragma once

#include "core/shared/timer.hpp"
#include "data/items/special_moves.hpp"
#include "player/hit_boxes.hpp"
#include "player/states/ground_states.hpp"

namespace Morvaine {

class HitBox;

/// A weapon's special move. It takes no button, and ends with its animation unless it says otherwise.
class SpecialMoveSPS : public GroundSPS {
public:
    bool CombatState() const override { return true; }
    void EnterConditions() override {}
    void CheckConditions() override;

protected:
    template <class T>
    const T& Move() const;
    void ConsumeMana(int amount) const;
};

/// The sabre's thrust: a dash that runs through what it meets.
class ImpalingDashPS : public SpecialMoveSPS {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    void StopThrust();
    void EndState();
    Timer stopDelayTimer;
    bool stopped = false;
    const ThrustSpecial* specialMove = nullptr;
};

/// The staff's ward, summoned once and kept while mana lasts.
class MagicShieldPS : public SpecialMoveSPS {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void CheckConditions() override;

private:
    const MagicShield* specialMove = nullptr;
    Ref<SceneObject> summonEffect;
    bool shieldPrefabSpawned = false;
    bool alreadyUp = false;
};

/// A flurry of strikes, or a spinning whirl, that hits at a fixed rate for a while.
class RepeatedStrikesSPS : public SpecialMoveSPS {
public:
    void UpdateState() override;
    void ExitState() override;
    void CheckConditions() override;

protected:
    void Begin(const HitBox* attackPrefab, const SceneObject* dust, const PlayerDamageData& damage, float period,
               float lasting, bool dustTurns);

    double startingTime = 0, lastDamageTime = 0;
    float period = 0, lasting = 0;
    Ref<HitBox> attackInstance;
    Ref<Transform> dustEffect;
};

class MultipleAttacksPS : public RepeatedStrikesSPS {
public:
    void EnterState() override;
};

class SpinAttackPS : public RepeatedStrikesSPS {
public:
    void EnterState() override;
};

/// The bow's volley: arrow after arrow for a while.
class MultipleArrowsPS : public SpecialMoveSPS {
public:
    void EnterState() override;
    void ExitState() override;
    void CheckConditions() override;
    void OnPrimaryPressed() override {}

private:
    Routine Volley();
    double startingTime = 0;
    RoutineHandle arrowRoutine;
};

/// The comet staff's storm: meteors fall slantwise ahead of the hero, and go on falling once it is free.
class MeteorStormSPS : public SpecialMoveSPS {
public:
    static constexpr float animationTime = 0.5f;

    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void CheckConditions() override {}

private:
    Routine Meteors(std::vector<Vector2> positions, Vector2 direction, float velocity, float frequency,
                    double startingTime);
    double startingTime = 0;
    bool spawned = false;
    std::vector<Vector2> spawnPosition;
};

/// The scourge's beam, which burns all that stays in it.
class UltimateBeamSPS : public SpecialMoveSPS {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void CheckConditions() override;

private:
    Ref<UltimateBeamComponent> beamHitBox;
    Ref<Transform> beamVFX;
    double startingTime = 0;
    bool spawned = false;
};

}  // namespace Morvaine
