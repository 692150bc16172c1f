#pragma once

#include "core/shared/timer.hpp"
#include "player/player_state.hpp"

namespace Morvaine {

/// A short flinch on the ground.
class SlightInjuryPS : public PlayerState {
public:
    void EnterState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    void EndStun();
    Timer stunTimer;
};

/// Thrown through the air by a strong blow or one taken in the air.
class CriticalInjuryPS : public PlayerState {
public:
    void EnterState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    void ToFalling();
    Timer stunTimer;
};

/// Webbed where it was hit, until it shakes left and right enough or the web gives.
class SpiderStunPS : public PlayerState {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void EnterConditions() override;
    void CheckConditions() override;

private:
    void EndStun();
    int escapeMoves = 0;
    float previousMoveDirection = 0;
    Timer stunTimer;
};

/// Thrown back by the killing blow; it lies down on the first ground it meets.
class DyingPS : public PlayerState {
public:
    void EnterState() override;
    void CheckConditions() override;

private:
    Timer time;
};

/// Down for good, until the game is over or the hero is set on its feet.
class DeadPS : public PlayerState {
public:
    void EnterState() override;
    void UpdateState() override;
    void EnterConditions() override;

private:
    void GameOver();
    Timer deadTimer;
};

}  // namespace Morvaine
