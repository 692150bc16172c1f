#include "player/hit_boxes.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/base/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "player/player_controller.hpp"

namespace Morvaine {

REGISTER(PlayerCombatHitbox);
REGISTER(SpikeShield);
REGISTER(Shield);

void PlayerCombatHitbox::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    if (!body) return;
    const auto known = std::ranges::find(collisions, body, &Struck::body);
    if (known != collisions.end()) {
        if (removeCollisionOnExit) known->data = {};
        return;
    }
    // Listed before the blow lands: the blow may end this hit box.
    collisions.push_back({body, {}});
    ApplyDamage(other);
}

void PlayerCombatHitbox::OnTriggerExit(Collider& other) {
    if (!removeCollisionOnExit) return;
    const Ref<Rigidbody> body = other.AttachedBody();
    const auto known = std::ranges::find(collisions, body, &Struck::body);
    if (known == collisions.end()) return;
    if (known->data.framePassed > removeFrameDelay) {
        collisions.erase(known);
    } else {
        known->data.toRemove = true;
    }
}

void PlayerCombatHitbox::OnDisabled() {
    HitBox::OnDisabled();
    collisions.clear();
}

void PlayerCombatHitbox::Update() {
    if (!removeCollisionOnExit) return;
    for (size_t i = 0; i < collisions.size();) {
        auto& data = collisions[i].data;
        ++data.framePassed;
        if (data.toRemove && data.framePassed > removeFrameDelay) {
            Forget(i);
        } else {
            ++i;
        }
    }
}

void SpikeShield::SetActive(bool active) {
    if (active) collisions.clear();
    sceneObject->SetActive(active);
}

void SpikeShield::Update() {
    if (lenght < 0) {
        const auto animator = GetComponent<Animator>();
        lenght = animator ? animator->CurrentState().length : 0;
    }
    time += Time::Delta();
    if (time >= lenght) {
        time = 0;
        sceneObject->SetActive(false);
        return;
    }
    PlayerCombatHitbox::Update();
}

void EquippedHitbox::SetDamageGetter(const DamageGetter& getter) {
    for (PlayerCombatHitbox* hitBox : {first.Get(), second.Get(), third.Get()}) {
        if (hitBox) hitBox->SetDamageGetter(getter);
    }
}

void EquippedHitbox::SetAttacker(IAttacker* attacker) {
    for (PlayerCombatHitbox* hitBox : {first.Get(), second.Get(), third.Get()}) {
        if (hitBox) hitBox->SetAttacker(attacker);
    }
}

PlayerCombatHitbox* EquippedHitbox::At(int index) const {
    switch (index) {
        case 0: return first;
        case 1: return second;
        case 2: return third;
        default: return nullptr;
    }
}

void EquippedHitbox::SetActiveHitBox(bool enable, int index) {
    if (PlayerCombatHitbox* hitBox = At(index)) hitBox->sceneObject->SetActive(enable);
}

void Shield::Active(bool active, ShieldType type) {
    if (smallShieldCollider) smallShieldCollider->SetActive(active && type != ShieldType::Large);
    if (largeShieldCollider) largeShieldCollider->SetActive(active && type == ShieldType::Large);
}

void Shield::TakeDamage(Damage& damage) {
    if (playerController) playerController->BlockDamage(damage);
}

Ref<Transform> Shield::Pivot() const { return playerController ? playerController->transform : nullptr; }

Ref<Transform> Shield::Center() const { return playerController ? playerController->VFX().bodyCenter : nullptr; }

}  // namespace Morvaine

#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"

namespace Morvaine {

REGISTER(StayHitBox);
REGISTER(MagicShieldComponent);
REGISTER(UltimateBeamComponent);

void UltimateBeamComponent::Init(float seconds) {
    startTime = Time::Now();
    duration = seconds;
    ending = false;
}

void UltimateBeamComponent::Update() {
    if (ending || Time::Now() - startTime < duration) return;
    for (Animator* animator : {startAnimator.Get(), middleAnimator.Get()}) {
        if (animator) animator->Play(Dissipate);
    }
    ending = true;
}

float StayHitBox::StayDamageFrequency() const {
    return stayDamageFrequency ? *stayDamageFrequency : GameSettings::General().stayDamageFrequency;
}

void StayHitBox::OnTriggerEnter(Collider& other) {
    const auto known = std::ranges::find(colliders, &other, [](const StayCollider& c) { return c.collider.Get(); });
    if (known != colliders.end()) {
        known->stay = true;
        return;
    }
    colliders.push_back({&other});
    ApplyDamage(other);
}

void StayHitBox::OnTriggerExit(Collider& other) {
    const auto known = std::ranges::find(colliders, &other, [](const StayCollider& c) { return c.collider.Get(); });
    if (known != colliders.end()) known->stay = false;
}

void StayHitBox::OnDisabled() {
    HitBox::OnDisabled();
    colliders.clear();
}

void StayHitBox::FixedUpdate() {
    const float period = StayDamageFrequency();
    // A strike may end this hit box or empty the list: walk a copy, and find each entry again.
    const auto walk = colliders;
    for (const StayCollider& entry : walk) {
        const auto live =
            std::ranges::find(colliders, entry.collider.Get(), [](const StayCollider& c) { return c.collider.Get(); });
        if (live == colliders.end()) continue;
        live->timer += Time::FixedDelta;
        if (live->timer < period) continue;
        if (!live->stay || !live->collider) {
            colliders.erase(live);
            continue;
        }
        live->timer -= period;
        Collider& target = *live->collider;
        ApplyDamage(target);
    }
}

void MagicShieldComponent::Init(int lossPerSecond, PlayerController& controller) {
    playerController = &controller;
    manaLossPerSecond = lossPerSecond;
    active = true;
    controller.Physics().HoldInvincible(this, true);
}

void MagicShieldComponent::Update() {
    if (!active || !playerController) return;
    const float cost = Time::Delta() * static_cast<float>(manaLossPerSecond);
    auto& status = playerController->Status();
    if (status.HasMana(cost, false)) {
        status.ConsumeMP(cost);
        return;
    }
    active = false;
    if (animator) animator->Play("MagicShield_08_Dissipate");
    StartRoutine(Dissipate());
}

Routine MagicShieldComponent::Dissipate() {
    co_await NextFrame();
    co_await Until([this] { return !animator || animator->CurrentState().normalizedTime > 1; });
    sceneObject->SetActive(false);
}

void MagicShieldComponent::OnDisabled() {
    if (playerController) playerController->Physics().HoldInvincible(this, false);
    active = false;
}

}  // namespace Morvaine
