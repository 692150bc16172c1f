/*
 * Builds a hit from its data, adds the details of its contact and sums up its outcome. A Damage
 * takes its flags and effects from a DamageData, with an amount rolled here or by the caller.
 * AddHitBoxInfo then fills in where it landed and who is credited, and DamageInfo sorts the
 * effects and reports back to the attacker.
 */
#include "data/battle/damage.hpp"

#include <fmt/core.h>

#include "core/utils/vector_utils.hpp"

namespace Morvaine {

// Graphs hold damage by value: an enemy's start-up task hands its attacks' damage to the tasks that deal it.
REGISTER(DamageData);

void DamageData::Read(const Reader& reader) {
    reader.ReadFields(*this);
    // Equal bounds are a damage that never varies.
    if (reader.Has("Value") && Value.x > Value.y) {
        reader["Value"].Fail(
            fmt::format("the damage [{}, {}] is the wrong way round: the lower bound comes first", Value.x, Value.y));
    }
}

// A Value of {3, 6} rolls 3, 4 or 5. Sender stays null here until AddHitBoxInfo looks for one.
Damage::Damage(const DamageData& data) : Damage(data, nullptr, VectorExtensions::RandomRange(data.Value), false) {}

Damage::Damage(const DamageData& data, Transform* sender)
    : Strong(data.Strong),
      CanBlock(data.CanBlock),
      DamageType(data.DamageType),
      SenderTransform(sender ? sender : data.Sender().Get()),
      HitEffects(data.HitEffects) {}

Damage::Damage(const DamageData& data, IAttacker* sender, int damage, bool critical) : Damage(data, nullptr) {
    Sender = sender;
    Critical = critical;
    Value = damage;
    // Independent of the roll: with {3, 6}, a hit that rolled 4 still costs a shield 6.
    BlockingDamage = data.Value.y;
}

Damage::Damage(Transform* sender, int damageValue) : Value(damageValue), SenderTransform(sender) {}

std::string Damage::SenderName() const { return SenderTransform ? SenderTransform->Name() : UnknownName; }

void Damage::AddHitBoxInfo(Transform* hitBox, Vector2 contactPoint) {
    HitBoxSender = hitBox;
    ContactPoint = contactPoint;
}

void Damage::AddHitBoxInfo(Transform* hitBox, Vector2 contactPoint, IAttacker* attacker) {
    AddHitBoxInfo(hitBox, contactPoint);
    Sender = attacker;
    if (!attacker && SenderTransform) Sender = SenderTransform->GetComponent<IAttacker>();
}

int Damage::GetXDirection(const Transform* receiver) const {
    return HitBoxSender && HitBoxSender->Position().x > receiver->Position().x ? 1 : -1;
}

DamageInfo::DamageInfo(const Morvaine::Damage& damage, IHittable* receiver) : Damage(damage), Receiver(receiver) {
    const auto* body = dynamic_cast<const IDamageable*>(receiver);
    // Stays false for a receiver that has no health.
    IsDead = body && body->IsDead();
    // An effect that affects both sides goes into both lists, as the same shared object.
    for (const auto& effect : damage.HitEffects) {
        if (effect->AffectSender()) SenderEffects.push_back(effect);
        if (effect->AffectReceiver()) ReceiverEffects.push_back(effect);
    }
    // Comes last, so that the attacker sees the death flag and both effect lists filled in.
    if (damage.Sender) damage.Sender->OnDamageDealt(*this);
}

}  // namespace Morvaine
