/*
 * Runs the weapons' special moves, each as a ground state that reads its numbers from the current
 * weapon through Move. Entry normally spends the mana and starts the animation, UpdateState drives
 * or releases the effect when a frame or a clock allows it, and ExitState gives back pooled
 * objects and undoes holds such as friction. The arrows and the meteors run as routines: the
 * volley is stopped on exit, while the meteors go on falling after the hero is idle again.
 */
#include "player/states/special_states.hpp"

#include <cmath>

#include "core/pool/object_pool.hpp"
#include "data/projectiles/arrow_projectile.hpp"
#include "player/states/state_kit.hpp"

namespace Morvaine {

// The cast is to a reference, so a special move of another type makes it throw std::bad_cast
// instead of giving null. The result belongs to the weapon held at the time of the call.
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
    // Without gravity the thrust runs level, even past a ledge; StopThrust gives gravity back.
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

// Takes the place of the ground checks, so leaving the ground does not end the thrust. The timer
// is ticked here, and its completion calls EndState once delayAfterStop has run out.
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
    // The thrust may stop over a gap, so gravity depends on the ground found now. EndState looks
    // again, because the hero can land or start to fall during the delay.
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
    // A countdown cut short is thrown away, so it cannot run out during the next thrust.
    stopDelayTimer = Timer();
    if (!Physics().CheckAirToGround()) Animator().SetAirGroundBlend(0);
}

// Ward

void MagicShieldPS::EnterState() {
    GroundSPS::EnterState();
    specialMove = &Move<MagicShield>();
    const auto* ward = Arsenal().magicShieldComponent.Get();
    // With a ward already up this entry spends no mana and starts no animation, and UpdateState
    // does nothing until CheckConditions leaves.
    alreadyUp = ward && ward->IsActiveAndEnabled() && ward->IsActive();
    if (alreadyUp) return;
    Physics().FullFriction();
    ConsumeMana(specialMove->manaCost);
    Animator().Play(Anim::SpecialSummon);
}

void MagicShieldPS::UpdateState() {
    // shieldPrefabSpawned lets the summoning through once per entry; ExitState clears it.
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
    // Zero lets the first update strike at once, provided the clock is already past period.
    lastDamageTime = 0;
    auto& body = Physics().Transform();
    if (attackPrefab) {
        attackInstance = ObjectPool::SpawnPooledObject(attackPrefab, body.Position(), body.Rotation(), &body);
        // Each strike rolls anew. No attacker: these blows steal nothing and chain no lightning.
        attackInstance->SetDamageGetter([this, damage] { return Arsenal().GetSpecialDamage(damage); });
        // Off until UpdateState switches it on for the first strike. Without a prefab there are no
        // strikes, though the state still lasts its full duration.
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
    // The hit box is on for one update per strike and off between strikes. With a period of 0.2
    // and a strike at 1.00, it goes on at the first update later than 1.20 and off at the next,
    // and the count restarts from the time of that second strike.
    const bool strike = now - lastDamageTime > period;
    attackInstance->sceneObject->SetActive(strike);
    if (strike) lastDamageTime = now;
}

void RepeatedStrikesSPS::CheckConditions() {
    if (Time::Now() - startingTime > lasting) SwitchState<IdlePS>();
}

void RepeatedStrikesSPS::ExitState() {
    // Returned even when switched off, since it is inactive between strikes while still in use;
    // the test made for the dust would keep it out of the pool.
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
    // strikeFrequency serves as the seconds between strikes, not strikes per second: 0.25 gives
    // about four a second.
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

// Volley

void MultipleArrowsPS::EnterState() {
    GroundSPS::EnterState();
    const auto& move = Move<MultiplesArrows>();
    Animator().Play(Anim::SpecialMultipleArrows);
    SFX().MultipleArrows();
    SFX().SpecialVoice();
    Arsenal().SetWeaponPivot(this);
    ConsumeMana(move.manaCost);
    Physics().FullFriction();
    // Set ahead of now, this moment both frees the first arrow and starts the count of Duration,
    // so a Duration of 2 keeps the state for about 2.3 seconds.
    startingTime = Time::Now() + 0.3;
    arrowRoutine = Controller().StartRoutine(Volley());
}

Routine MultipleArrowsPS::Volley() {
    const auto& move = Move<MultiplesArrows>();
    co_await Seconds(0.2f);
    auto& body = Physics().Transform();
    if (move.effects) ObjectPool::SpawnPooledObject(move.effects.Get(), body.Position(), body.Rotation());
    const auto* prefab = dynamic_cast<const ArrowProjectile*>(move.Arrow.Get());
    // The loop has no end of its own: ExitState stops it through arrowRoutine. Arrows come
    // Frequency seconds apart, plus the wait for the next frame.
    for (;;) {
        if (prefab && Time::Now() > startingTime) {
            // The template's own place, turned with the hero.
            const Vector3 offset = prefab->transform->LocalPosition();
            const Vector3 at = body.Position() + body.Rotation() * offset;
            const auto arrow = ObjectPool::SpawnPooledObject(prefab, at, body.Rotation());
            arrow->Init({0, 0}, 5, 0);
            arrow->SetForceImpactOnCollision(true);
            arrow->PrepareToShoot();
            arrow->Shoot(Arsenal().GetSpecialDamage(move.playerDamage), move.Velocity);
            co_await Seconds(move.Frequency);
        }
        co_await NextFrame();
    }
}

void MultipleArrowsPS::CheckConditions() {
    if (Time::Now() - startingTime > Move<MultiplesArrows>().Duration) SwitchState<IdlePS>();
}

void MultipleArrowsPS::ExitState() {
    arrowRoutine.Stop();
    Physics().NoFriction();
}

// Meteors

void MeteorStormSPS::EnterState() {
    GroundSPS::EnterState();
    const auto& move = Move<MeteorStorm>();
    const float facing = Physics().Direction();
    const Vector2 body = Physics().Transform().Position();
    spawnPosition.clear();
    const Vector2 places[] = {move.firstMeteorPosition, move.secondMeteorPosition, move.thirdMeteorPosition};
    Vector2 meteors[3];
    for (int i = 0; i < 3; ++i) {
        // The offset is added before mirroring and x is cut towards zero, so both sides match: 2.5
        // with an offset of 1.2 gives 3 facing right and -3 facing left, where rounding down would
        // give -4.
        meteors[i] = body + Vector2{std::trunc((places[i].x + move.offset) * facing), places[i].y};
    }
    // A Duration of 2 and a Frequency of 0.25 make 8 meteors: two full rounds of the three places,
    // then the first and second once more.
    const int count = static_cast<int>(std::nearbyint(move.Duration / move.Frequency));
    for (int round = 0; round < count / 3; ++round) spawnPosition.insert(spawnPosition.end(), meteors, meteors + 3);
    for (int rest = 0; rest < count % 3; ++rest) spawnPosition.push_back(meteors[rest]);
    Buffer().SendToBuffer(Keys::DeltaTimeToThrowMeteors, move.deltaTimeToThrow + 0.5f);
    SFX().SpecialVoice();
    ConsumeMana(move.manaCost);
    Physics().FullFriction();
    Animator().Play(Anim::SpecialSummon);
    spawned = false;
    startingTime = Time::Now() + move.deltaTimeToThrow;
}

void MeteorStormSPS::UpdateState() {
    // The buffer key and the clock must both have run out before the storm is released.
    if (spawned || Buffer().HasKey(Keys::DeltaTimeToThrowMeteors) || Time::Now() < startingTime + animationTime) return;
    const auto& move = Move<MeteorStorm>();
    const Vector2 direction{move.Direction.x * Physics().Direction(), move.Direction.y};
    VFX().SpecialMeteorEffect(Physics().Direction());
    spawned = true;
    // The routine runs on the controller and is not stopped on exit, so it gets its own copy of
    // the positions; the next entry clears spawnPosition.
    Controller().StartRoutine(Meteors(spawnPosition, direction, move.Velocity, move.Frequency, startingTime));
    SwitchState<IdlePS>();
}

Routine MeteorStormSPS::Meteors(std::vector<Vector2> positions, Vector2 direction, float velocity, float frequency,
                                double start) {
    // The record is read now: the hero may change weapon while the meteors still fall.
    const auto& move = Move<MeteorStorm>();
    const Ref<LifetimeProjectile> meteor = move.meteor;
    const PlayerDamageData damage = move.playerDamage;
    // The direction is brought to length 1, so velocity alone sets the speed: (3, -4) at 10
    // becomes (6, -8). One too short to divide by becomes zero, and its meteor is shot with no
    // speed.
    const Vector2 heading = direction.Length() < 1e-5f ? Vector2{0, 0} : direction / direction.Length();
    for (const Vector2 at : positions) {
        if (Time::Now() < start + 0.5 || !meteor) co_return;
        const auto falling = ObjectPool::SpawnPooledObject(meteor.Get(), at);
        falling->SetupLifetimeProjectile(3);
        falling->ShootExplicitVelocity(Arsenal().GetSpecialDamage(damage), heading * velocity);
        co_await Seconds(frequency);
    }
}

void MeteorStormSPS::ExitState() {
    // A storm broken off before its release must not leave its wait in the buffer.
    Buffer().RemoveKey(Keys::DeltaTimeToThrowMeteors);
    Physics().NoFriction();
}

// Beam

void UltimateBeamSPS::EnterState() {
    GroundSPS::EnterState();
    Animator().Play(Anim::SpecialUltimate);
    beamVFX = VFX().SpawnUltimateBeamVFX();
    startingTime = Time::Now();
    spawned = false;
    Physics().FullFriction();
    ConsumeMana(Move<UltimateBeam>().manaCost);
    Arsenal().SetWeaponPivot(this);
}

void UltimateBeamSPS::UpdateState() {
    if (spawned || Time::Now() < startingTime + 1.75) return;
    const auto& move = Move<UltimateBeam>();
    SFX().SpecialVoice();
    // Set before the prefab is looked at, so without one the voice still sounds only once and the
    // step is not tried again.
    spawned = true;
    const auto* prefab = dynamic_cast<const UltimateBeamComponent*>(move.beamPrefab.Get());
    if (!prefab) return;
    auto& body = Physics().Transform();
    const Vector3 at = body.Position() + body.Rotation() * prefab->transform->LocalPosition();
    beamHitBox = ObjectPool::SpawnPooledObject(prefab, at, body.Rotation(), &body);
    beamHitBox->Init(move.Duration);
    // No attacker: the beam steals nothing and chains no lightning.
    beamHitBox->SetDamageGetter([this, damage = move.playerDamage] { return Arsenal().GetSpecialDamage(damage); });
}

void UltimateBeamSPS::CheckConditions() {
    // The beam comes at about 1.75 seconds, so 2.25 leaves half a second after its Duration: with
    // 3, that time is over at 4.75 and the state leaves after 5.25.
    if (Time::Now() - startingTime <= Move<UltimateBeam>().Duration + 2.25) return;
    Animator().Play(Anim::Idle);
    SwitchState<IdlePS>();
}

void UltimateBeamSPS::ExitState() {
    // An object that is no longer active is not given back; the pointers are dropped in either
    // case, so the next entry starts with none.
    if (beamHitBox && beamHitBox->sceneObject->IsActiveSelf()) ObjectPool::ReturnToPool(beamHitBox);
    if (beamVFX && beamVFX->sceneObject->IsActiveSelf()) ObjectPool::ReturnToPool(beamVFX);
    beamHitBox = nullptr;
    beamVFX = nullptr;
    Physics().NoFriction();
}

}  // namespace Morvaine
