/*
 * Carries out what a hit sets off: damage over time, and points that fly back to a thief. Prepare
 * hands each effect the hit and the callbacks it needs, and has to come before Start. TickDamage
 * then counts time in Update and reports true once its ticks are done, while Steal works out its
 * amount in Start and leaves the delivery to a pooled StealOrb.
 */
#include "data/skill_effects/hit_effects.hpp"

#include "core/pool/object_pool.hpp"
#include "data/settings/general_settings.hpp"
#include "engine/base/time.hpp"

namespace Morvaine {

REGISTER(SpiderStun);
REGISTER(TickDamage);
REGISTER(Steal);
REGISTER(StealOrb);

float TickDamage::TimePerTick() { return GameSettings::General().tickDamageTimePerTick; }

void TickDamage::Prepare(Applier apply, const DamageInfo& info, IconSwitch icon) {
    doDamage = std::move(apply);
    activeIcon = std::move(icon);
    EffectType = info.Damage.DamageType;
    damage = Damage(info.Damage.SenderTransform, tickDamage);
    damage.BlockingDamage = tickDamage;
    damage.DamageType = EffectType;
}

void TickDamage::Start() {
    if (activeIcon) activeIcon(EffectType, true);
    currentTicks = 0;
    currentTime = 0;
}

bool TickDamage::Update() {
    currentTime += Time::Delta();
    if (currentTime < TimePerTick()) return false;
    // Subtracting keeps the remainder, so ticks don't drift: with 0.5 s per tick, a time of 0.52
    // carries 0.02 over. One call deals at most one tick, and a longer backlog is worked off in
    // the next calls.
    currentTime -= TimePerTick();
    ++currentTicks;
    // The last argument keeps a tick from applying hit effects of its own.
    doDamage(damage, false, false);
    return currentTicks >= tickCount;
}

void TickDamage::End() {
    if (activeIcon) activeIcon(EffectType, false);
}

// Copies the settings alone; a clone needs its own Prepare before it can tick.
std::shared_ptr<HitEffect> TickDamage::Clone() {
    auto copy = std::make_shared<TickDamage>();
    copy->tickDamage = tickDamage;
    copy->tickCount = tickCount;
    return copy;
}

float StealOrb::MoveSpeed() { return GameSettings::General().stealOrbMoveSpeed; }

float StealOrb::RotationSpeed() { return GameSettings::General().stealOrbRotationSpeed; }

void StealOrb::Init(Transform* thief, AttributePoints meter, int amount, StealReceiver receiver) {
    target = thief;
    steal = meter;
    stealValue = amount;
    stealFunc = std::move(receiver);
    // Points away from the thief: if he stands to the right, the orb sets out to the left.
    const float away = target->Position().x > transform->Position().x ? -1 : 1;
    course = {{away, 0}, away};
}

void StealOrb::Update() {
    if (!target) return ObjectPool::ReturnToPool(this);
    const float stride = MoveSpeed() * Time::Delta();
    course.Steer(target->Position() - transform->Position(), RotationSpeed() * Time::Delta());
    transform->SetPosition(transform->Position() + course.heading * stride);
    // Being within one frame's travel counts as arrival. The limit grows with the stride, so a
    // fast orb or a long frame doesn't need an exact meeting.
    if (Distance(transform->Position(), target->Position()) >= stride) return;
    stealFunc(steal, stealValue);
    ObjectPool::ReturnToPool(this);
}

void Steal::Prepare(const DamageInfo& info, Transform* thief, StealReceiver receiver) {
    dealt = info.Damage.Value;
    contactPoint = info.Damage.ContactPoint;
    target = thief;
    stealFunc = std::move(receiver);
}

void Steal::Start() {
    // At 10 percent, 25 damage gives 2.5 and so 3 points, and 1 damage still gives 1. No damage
    // gives 0, and no orb is spawned.
    const int amount = CeilToInt(percentage * static_cast<float>(dealt) * 0.01f);
    if (amount > 0) ObjectPool::SpawnPooledObject(prefab, contactPoint)->Init(target, type, amount, stealFunc);
}

std::shared_ptr<HitEffect> Steal::Clone() {
    auto copy = std::make_shared<Steal>();
    copy->type = type;
    copy->percentage = percentage;
    copy->prefab = prefab;
    return copy;
}

}  // namespace Morvaine
