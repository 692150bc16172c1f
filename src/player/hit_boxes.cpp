/*
 * Decides what the hero's weapons and spells strike and how often, and runs the shields and
 * effects beside them. Two records keep blows from repeating: PlayerCombatHitbox lists rigid
 * bodies, so several colliders of one body count as one target, while StayContacts lists single
 * colliders for StayHitBox and Axe, which also strike during a contact. Trigger events fill both
 * records, and disabling the object empties them. EquippedHitbox passes the damage source and the
 * attacker on to its hit boxes, and Shield hands damage to the player controller.
 */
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
        // A body that comes back while still listed starts its record afresh, which drops a
        // pending removal, and is not struck again.
        if (removeCollisionOnExit) known->data = {};
        return;
    }
    // Listed before the blow lands: the blow may end this hit box.
    collisions.push_back({body, {}});
    ApplyDamage(other);
}

void PlayerCombatHitbox::OnTriggerExit(Collider& other) {
    // Without this option a struck body stays listed until the hit box is disabled, so it takes
    // one blow per activation.
    if (!removeCollisionOnExit) return;
    const Ref<Rigidbody> body = other.AttachedBody();
    const auto known = std::ranges::find(collisions, body, &Struck::body);
    if (known == collisions.end()) return;
    if (known->data.framePassed > removeFrameDelay) {
        collisions.erase(known);
    } else {
        // Left too soon: Update forgets it later. With a delay of 3 and an exit at count 1, the
        // entry goes when the count reaches 4, and a return before that brings no second blow.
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
            // The index stays put, so the entry that moves into this place is counted in the same
            // frame.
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
    // A negative length means that the clip has not been read yet. Without an animator it becomes
    // 0, and the shield goes off in this same update.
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

// An index outside 0 to 2 gives null, which SetActiveHitBox takes as nothing to do.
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

// At most one collider is on: every type but Large uses the small one, and turning off clears both
// whatever the type.
void Shield::Active(bool active, ShieldType type) {
    if (smallShieldCollider) smallShieldCollider->SetActive(active && type != ShieldType::Large);
    if (largeShieldCollider) largeShieldCollider->SetActive(active && type == ShieldType::Large);
}

void Shield::TakeDamage(Damage& damage) {
    if (playerController) playerController->BlockDamage(damage);
}

// The hero's own transform stands for the shield's; it is null without a controller.
Ref<Transform> Shield::Pivot() const { return playerController ? playerController->transform : nullptr; }

Ref<Transform> Shield::Center() const { return playerController ? playerController->VFX().bodyCenter : nullptr; }

}  // namespace Morvaine

#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "engine/base/random.hpp"
#include "engine/physics/physics.hpp"

namespace Morvaine {

REGISTER(StayHitBox);
REGISTER(MagicShieldComponent);
REGISTER(UltimateBeamComponent);
REGISTER(SkyCutterHitBox);
REGISTER(Axe);
REGISTER(SpinWhipDust);

void UltimateBeamComponent::Init(float seconds) {
    startTime = Time::Now();
    duration = seconds;
    ending = false;
}

void UltimateBeamComponent::Update() {
    // Once ending is set the clips are not started again, which would hold them at their first
    // frame.
    if (ending || Time::Now() - startTime < duration) return;
    for (Animator* animator : {startAnimator.Get(), middleAnimator.Get()}) {
        if (animator) animator->Play(Dissipate);
    }
    ending = true;
}

float StayHitBox::StayDamageFrequency() const {
    // The hit box's own value wins over the general setting.
    return stayDamageFrequency ? *stayDamageFrequency : GameSettings::General().stayDamageFrequency;
}

std::vector<StayContacts::StayCollider>::iterator StayContacts::Find(const Collider* collider) {
    return std::ranges::find(colliders, collider, [](const StayCollider& c) { return c.collider.Get(); });
}

// True only for a collider not yet listed, so the caller strikes at first contact and not at a
// return.
bool StayContacts::Enter(Collider& other) {
    const auto known = Find(&other);
    if (known != colliders.end()) {
        known->stay = true;
        return false;
    }
    colliders.push_back({&other});
    return true;
}

void StayContacts::Exit(Collider& other) {
    const auto known = Find(&other);
    // Only marked, not erased: while the entry is listed, Enter refuses a fresh blow.
    if (known != colliders.end()) known->stay = false;
}

void StayHitBox::OnTriggerEnter(Collider& other) {
    if (contacts.Enter(other)) ApplyDamage(other);
}

void StayHitBox::OnTriggerExit(Collider& other) { contacts.Exit(other); }

void StayHitBox::OnDisabled() {
    HitBox::OnDisabled();
    contacts.Clear();
}

void StayHitBox::FixedUpdate() {
    if (contacts.Empty()) return;
    contacts.Step(StayDamageFrequency(), [this](Collider& target) { ApplyDamage(target); });
}

void SkyCutterHitBox::OnEnabled() {
    StayHitBox::OnEnabled();
    PlayAnother();
}

void SkyCutterHitBox::Update() {
    // A normalized time of 1 is one full pass of the clip, so another random state follows as each
    // ends.
    if (animator && animator->CurrentState().normalizedTime >= 1) PlayAnother();
}

void SkyCutterHitBox::PlayAnother() {
    if (!animator || states.empty()) return;
    animator->Play(states[static_cast<size_t>(Random::Range(0, static_cast<int>(states.size())))]);
}

void Axe::OnTriggerEnter(Collider& other) {
    if (contacts.Enter(other)) ApplyDamage(other);
}

void Axe::OnTriggerExit(Collider& other) { contacts.Exit(other); }

void Axe::OnDisabled() {
    Projectile::OnDisabled();
    contacts.Clear();
}

void Axe::FixedUpdate() {
    if (contacts.Empty()) return;
    // The same contact rules as StayHitBox, on a projectile, but with the general frequency alone.
    contacts.Step(GameSettings::General().stayDamageFrequency, [this](Collider& target) { ApplyDamage(target); });
}

bool SpinWhipDust::CheckGround() const {
    const Vector2 at = transform->Position();
    // Five rays, a fifth of the width apart and centred: a width of 1 casts at -0.4, -0.2, 0, 0.2
    // and 0.4. One miss, as at a ledge, is enough to fail.
    const float step = raycastWidth / 5;
    for (int i = -2; i <= 2; ++i) {
        if (!Physics::Raycast(at + Vector2{step * static_cast<float>(i), 0}, {0, -1}, raycastLenght, groundLayer)) {
            return false;
        }
    }
    return true;
}

void SpinWhipDust::LateUpdate() {
    // Only the drawing is hidden; the object stays active, so this check goes on and can show the
    // dust again.
    if (spriteRenderer) spriteRenderer->forceRenderingOff = !CheckGround();
}

void MagicShieldComponent::Init(int lossPerSecond, PlayerController& controller) {
    playerController = &controller;
    manaLossPerSecond = lossPerSecond;
    active = true;
    // Held under this component's name until OnDisabled, so it lasts through the dissipating clip
    // too.
    controller.Physics().HoldInvincible(this, true);
}

void MagicShieldComponent::Update() {
    if (!active || !playerController) return;
    const float cost = Time::Delta() * static_cast<float>(manaLossPerSecond);
    auto& status = playerController->Status();
    // Checked before spending, so a frame that cannot be paid for takes nothing and ends the
    // shield. At 10 per second, a frame of 0.02 seconds costs 0.2.
    if (status.HasMana(cost, false)) {
        status.ConsumeMP(cost);
        return;
    }
    active = false;
    if (animator) animator->Play("MagicShield_08_Dissipate");
    StartRoutine(Dissipate());
}

Routine MagicShieldComponent::Dissipate() {
    // Gives the animator a frame to enter the new clip; otherwise the time read below could still
    // be the old clip's.
    co_await NextFrame();
    co_await Until([this] { return !animator || animator->CurrentState().normalizedTime > 1; });
    sceneObject->SetActive(false);
}

void MagicShieldComponent::OnDisabled() {
    if (playerController) playerController->Physics().HoldInvincible(this, false);
    active = false;
}

}  // namespace Morvaine
