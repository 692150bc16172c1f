#pragma once

#include <algorithm>

#include "data/battle/damage_data.hpp"

namespace Morvaine {

struct Damage;
struct DamageInfo;

/// Anything that takes part in a fight. What implements it is a component.
class IBattleEntity {
public:
    virtual Ref<Transform> Pivot() const = 0;
    /// The middle of the body, where effects aim.
    virtual Ref<Transform> Center() const = 0;

protected:
    ~IBattleEntity() = default;
};

/// What a hit box can strike. It must be on the object of the struck collider's body.
class IHittable : public virtual IBattleEntity {
public:
    Event<const DamageInfo&> OnTakeDamage;

    virtual void TakeDamage(Damage& damage) = 0;

protected:
    ~IHittable() = default;
};

/// Something hittable that has health.
class IDamageable : public virtual IHittable {
public:
    virtual int MaxHealth() const = 0;
    virtual int CurrentHealth() const = 0;
    bool IsDead() const { return CurrentHealth() <= 0; }

protected:
    ~IDamageable() = default;
};

class IAttacker : public virtual IBattleEntity {
public:
    /// Called from inside the receiver's TakeDamage, for blocked hits too.
    virtual void OnDamageDealt(const DamageInfo& info) = 0;

protected:
    ~IAttacker() = default;
};

/// One hit on its way to a receiver.
struct Damage {
    static constexpr const char* UnknownName = "Unknown";

    Ref<Transform> HitBoxSender;
    Vector2 ContactPoint;
    int Value = 0;
    /// The amount that counts when a shield takes the hit.
    int BlockingDamage = 0;
    bool Critical = false;
    bool Strong = false;
    bool CanBlock = false;
    /// Takes all the health that is left, whatever the difficulty, the armour or a guard would cut: a pit's kill.
    bool Lethal = false;
    Morvaine::DamageType DamageType = Morvaine::DamageType::Default;
    /// Who is credited with the hit.
    Ref<IAttacker> Sender;
    /// The object that it came from.
    Ref<Transform> SenderTransform;
    HitEffectList HitEffects;

    Damage() = default;
    /// Rolls the amount.
    explicit Damage(const DamageData& data);
    /// Of no amount. Without a sender it is the data's.
    Damage(const DamageData& data, Transform* sender);
    /// Of an amount that the caller has rolled.
    Damage(const DamageData& data, IAttacker* sender, int damage, bool critical);
    /// A bare amount that nothing can block.
    Damage(Transform* sender, int damageValue);

    std::string SenderName() const;
    void SetDamage(int value) { Value = value; }
    void AddHitBoxInfo(Transform* hitBox, Vector2 contactPoint);
    /// Also replaces Sender: by the attacker, else by the one on SenderTransform's object, else by nobody.
    void AddHitBoxInfo(Transform* hitBox, Vector2 contactPoint, IAttacker* attacker);
    /// 1 when the hit box is to the right of the receiver; -1 when it is to the left, level, or there is none.
    int GetXDirection(const Transform* receiver) const;

    template <class T>
    bool HasEffect() const {
        return std::ranges::any_of(HitEffects, [](const auto& effect) { return dynamic_cast<T*>(effect.get()); });
    }
};

/// One roll that several contacts or hit boxes deliver; each contact writes its own details into it.
using SharedDamage = std::shared_ptr<Damage>;
using DamageGetter = std::function<SharedDamage()>;

/// The outcome of a hit. The receiver makes it once its health has changed, and making it tells the attacker.
struct DamageInfo {
    Morvaine::Damage Damage;
    Ref<IHittable> Receiver;
    HitEffectList SenderEffects, ReceiverEffects;
    bool IsDead = false;

    DamageInfo() = default;
    DamageInfo(const Morvaine::Damage& damage, IHittable* receiver);

    Ref<IAttacker> Sender() const { return Damage.Sender; }
};

}  // namespace Morvaine
