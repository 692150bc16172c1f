#pragma once

#include "core/shared/timer.hpp"
#include "data/items/special_moves.hpp"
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

}  // namespace Morvaine
