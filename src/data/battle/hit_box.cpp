/*
 * Turns trigger and particle contacts into TakeDamage calls. Every way of setting a damage ends in
 * one createDamage function, which ApplyDamage calls once for each hit. The receiver is looked up
 * on the rigid body of the struck collider, and AfterHit hears the result.
 */
#include "data/battle/hit_box.hpp"

#include "engine/engine.hpp"
#include "engine/physics/physics.hpp"

namespace Morvaine {

REGISTER(HitBox);

void HitBox::SetDamage(const Morvaine::DamageData& damage, bool isFixedDamage) {
    damageData = damage;
    if (isFixedDamage) {
        // Rolled now and shared by later contacts, whereas the other branch copies the data and
        // rolls at each contact.
        SetDamage(std::make_shared<Damage>(damage));
    } else {
        createDamage = [damage] { return std::make_shared<Damage>(damage); };
    }
}

void HitBox::SetDamage(SharedDamage damage) {
    if (!damage) throw NullReferenceError("A hit box was given no damage");
    createDamage = [damage = std::move(damage)] { return damage; };
}

HitBox& HitBox::operator+(const Morvaine::DamageData& damage) {
    SetDamage(damage);
    return *this;
}

void HitBox::SetTouch(std::function<void(float xDirection, float distance)> away) {
    touch = true;
    stepAway = std::move(away);
}

void HitBox::ApplyDamage(Collider& other) {
    // Without a damage the contact passes silently: neither OnApplyDamage nor AfterHit runs.
    if (!createDamage) return;
    const Rigidbody* body = other.AttachedBody();
    IHittable* receiver = body ? body->GetComponent<IHittable>().Get() : nullptr;
    if (!receiver) return AfterHit(TargetHitType::Unknown);

    // Raised before createDamage is called, so a listener that sets a new damage changes this very
    // hit.
    OnApplyDamage(receiver);
    const SharedDamage damage = createDamage();
    // With a null attacker, the credit falls to the one found on the damage's own SenderTransform.
    damage->AddHitBoxInfo(transform, other.ClosestPoint(transform->Position()), attacker);
    receiver->TakeDamage(*damage);

    // A receiver that has destroyed itself can be read until the end of the frame.
    const auto* damageable = dynamic_cast<const IDamageable*>(receiver);
    if (!damageable) return AfterHit(TargetHitType::Hittable);
    AfterHit(damageable->IsDead() ? TargetHitType::KilledDamageable : TargetHitType::Damageable);
}

void HitBox::OnTriggerEnter(Collider& other) { ApplyDamage(other); }

void HitBox::OnParticleCollision(SceneObject& other) {
    if (const auto collider = other.GetComponent<Collider>()) ApplyDamage(*collider);
}

}  // namespace Morvaine
