#include "player/states/special_states.hpp"

#include "core/pool/object_pool.hpp"
#include "player/states/state_kit.hpp"

namespace Morvaine {

template <class T>
const T& SpecialMoveSPS::Move() const {
    return dynamic_cast<const T&>(*Arsenal().CurrentWeapon()->specialMove);
}

void SpecialMoveSPS::ConsumeMana(int amount) const { Status().ConsumeMP(static_cast<float>(amount)); }

void SpecialMoveSPS::CheckConditions() {
    GroundSPS::CheckConditions();
    if (Animator().State() == AnimatorState::Standard) SwitchState<IdlePS>();
}

// Thrust

void ImpalingDashPS::EnterState() {
    GroundSPS::EnterState();
    specialMove = &Move<ThrustSpecial>();
    stopped = false;
    Physics().SetGravityScale(0);
    Physics().HoldInvincible(this, true);
    if (auto* thrust = Arsenal().thrustSpecial.Get()) {
        thrust->sceneObject->SetActive(true);
        thrust->SetDamageFrequency(specialMove->damageFrequency);
        thrust->SetDamage(Arsenal().GetSpecialDamage(specialMove->playerDamage));
    }
    ConsumeMana(specialMove->manaCost);
    SFX().SpecialVoice();
    Animator().Play(Anim::SpecialThrust);
    VFX().SpawnFX(VFX().thrustBackDust, VFX().playerPivot);
    VFX().SpawnFX(VFX().thrustCut, VFX().standShieldPoint);
}

void ImpalingDashPS::EnterConditions() {
    Listen(stopDelayTimer.OnCompleted, this, &ImpalingDashPS::EndState);
    if (auto* events = Arsenal().specialMovesEvents.Get()) {
        Listen(events->OnThrustAttackStopEvent, this, &ImpalingDashPS::StopThrust);
    }
}

void ImpalingDashPS::UpdateState() {
    if (!stopped) Physics().SetGroundDashVelocity(Physics().Direction(), specialMove->dashSpeed, false);
}

void ImpalingDashPS::CheckConditions() {
    // The animation's event stops the thrust; a drawing without it stops at the animation's end.
    if (!stopped && Animator().State() == AnimatorState::Standard) StopThrust();
    stopDelayTimer.FixedTick();
}

void ImpalingDashPS::StopThrust() {
    stopped = true;
    Physics().SetVelocity(0, 0);
    Physics().FullFriction();
    const bool grounded = Physics().CheckGround();
    if (grounded) VFX().SpawnFX(VFX().thrustFrontDust, VFX().playerPivot);
    stopDelayTimer.Set(specialMove->delayAfterStop);
    Physics().SetGravityScale(grounded ? PhysicsSettings().groundedGravity : PhysicsSettings().airGravity);
}

void ImpalingDashPS::EndState() {
    if (Physics().CheckGround()) {
        SwitchState<IdlePS>();
    } else {
        SwitchState<FallingPS>();
    }
}

// However the thrust ends, a blow or death included, its blade is sheathed and the hero can be hurt again.
void ImpalingDashPS::ExitState() {
    if (auto* thrust = Arsenal().thrustSpecial.Get()) thrust->sceneObject->SetActive(false);
    Physics().HoldInvincible(this, false);
    stopDelayTimer = Timer();
    if (!Physics().CheckAirToGround()) Animator().SetAirGroundBlend(0);
}

// Ward

void MagicShieldPS::EnterState() {
    GroundSPS::EnterState();
    specialMove = &Move<MagicShield>();
    const auto* ward = Arsenal().magicShieldComponent.Get();
    alreadyUp = ward && ward->IsActiveAndEnabled() && ward->IsActive();
    if (alreadyUp) return;
    Physics().FullFriction();
    ConsumeMana(specialMove->manaCost);
    Animator().Play(Anim::SpecialSummon);
}

void MagicShieldPS::UpdateState() {
    if (alreadyUp || shieldPrefabSpawned || !Animator().PassedFrames(specialMove->framesTillMagicShieldSpawn)) return;
    if (auto* ward = Arsenal().magicShieldComponent.Get()) {
        ward->sceneObject->SetActive(true);
        ward->Init(specialMove->manaLossPerSecond, Controller());
    }
    SFX().SpecialVoiceShort();
    if (specialMove->summonEffectPrefab) {
        const auto& body = Physics().Transform();
        summonEffect = ObjectPool::SpawnPooledObject(specialMove->summonEffectPrefab.Get(), body.Position(), {},
                                                     &Physics().Transform())
                           ->sceneObject;
    }
    shieldPrefabSpawned = true;
}

void MagicShieldPS::CheckConditions() {
    if (Animator().State() == AnimatorState::Standard) SwitchState<IdlePS>();
    GroundSPS::CheckConditions();
}

void MagicShieldPS::ExitState() {
    if (summonEffect && summonEffect->IsActiveSelf()) ObjectPool::ReturnToPool(summonEffect->transform);
    summonEffect = nullptr;
    Physics().NoFriction();
    shieldPrefabSpawned = false;
}

// Strikes and spin

void RepeatedStrikesSPS::Begin(const HitBox* attackPrefab, const SceneObject* dust, const PlayerDamageData& damage,
                               float strikePeriod, float duration, bool dustTurns) {
    startingTime = Time::Now();
    period = strikePeriod;
    lasting = duration;
    lastDamageTime = 0;
    auto& body = Physics().Transform();
    if (attackPrefab) {
        attackInstance = ObjectPool::SpawnPooledObject(attackPrefab, body.Position(), body.Rotation(), &body);
        // Each strike rolls anew. No attacker: these blows steal nothing and chain no lightning.
        attackInstance->SetDamageGetter([this, damage] { return Arsenal().GetSpecialDamage(damage); });
        attackInstance->sceneObject->SetActive(false);
    }
    if (dust)
        dustEffect =
            ObjectPool::SpawnPooledObject(dust, body.Position(), dustTurns ? body.Rotation() : Quaternion{}, &body);
    Physics().FullFriction();
}

void RepeatedStrikesSPS::UpdateState() {
    if (!attackInstance) return;
    const double now = Time::Now();
    const bool strike = now - lastDamageTime > period;
    attackInstance->sceneObject->SetActive(strike);
    if (strike) lastDamageTime = now;
}

void RepeatedStrikesSPS::CheckConditions() {
    if (Time::Now() - startingTime > lasting) SwitchState<IdlePS>();
}

void RepeatedStrikesSPS::ExitState() {
    if (attackInstance) ObjectPool::ReturnToPool(attackInstance);
    // A dust that has played out has gone back by itself.
    if (dustEffect && dustEffect->sceneObject->IsActiveSelf()) ObjectPool::ReturnToPool(dustEffect);
    attackInstance = nullptr;
    dustEffect = nullptr;
    Physics().NoFriction();
}

void MultipleAttacksPS::EnterState() {
    GroundSPS::EnterState();
    const auto& move = Move<MultipleAttacks>();
    Animator().Play(Anim::SpecialMultipleAttacks);
    Begin(move.attackPrefab, move.dustEffect, move.damageData, move.strikeFrequency, move.duration, false);
    ConsumeMana(move.manaCost);
    SFX().MultipleAttacks();
    SFX().SpecialVoiceShort();
}

void SpinAttackPS::EnterState() {
    GroundSPS::EnterState();
    const auto& move = Move<SpinAttack>();
    Animator().Play(Anim::SpecialSpin);
    Begin(move.attackPrefab, move.dustEffect, move.playerDamage, move.damageCooldown, move.duration, true);
    ConsumeMana(move.manaCost);
    SFX().SpecialVoiceShort();
    SFX().SpinAttackChains();
}

}  // namespace Morvaine
