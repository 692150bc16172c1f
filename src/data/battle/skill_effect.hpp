#pragma once

#include "engine/content/fields.hpp"

namespace Morvaine {

/// The meters that an effect can restore or steal.
enum class AttributePoints { HeathPoints, ManaPoints, StaminaPoints };

/// A timed effect. Its owner prepares it, starts it once, updates it every fixed step until it says that it has
/// finished, and ends it. It may be ended early.
class SkillEffect {
public:
    virtual ~SkillEffect() = default;

    virtual void Start() {}
    /// True when it has finished.
    virtual bool Update() { return true; }
    virtual void End() {}

    FIELDS(SkillEffect, void)
};

/// An effect that rides on a hit. An owner runs at most one of each exact class.
class HitEffect : public SkillEffect, public std::enable_shared_from_this<HitEffect> {
public:
    virtual bool AffectReceiver() const = 0;
    virtual bool AffectSender() const = 0;
    /// A copy of the designer's values to run on its own; an effect without state returns itself.
    virtual std::shared_ptr<HitEffect> Clone() { return shared_from_this(); }

    FIELDS(HitEffect, SkillEffect)
};

using HitEffectList = std::vector<std::shared_ptr<HitEffect>>;

}  // namespace Morvaine
