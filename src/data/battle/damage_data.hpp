#pragma once

#include "core/shared/enums.hpp"
#include "data/battle/skill_effect.hpp"
#include "engine/content/reader.hpp"
#include "engine/scene/transform.hpp"

namespace Morvaine {

/// A kind of hit. Keep and pass it by value: a copy shares the original's sender and effect objects, so a hit box or
/// a blackboard sees a later Setup of the record that it came from.
struct DamageData {
    /// The upper bound is never rolled, but is what a shield takes.
    Vector2Int Value;
    Morvaine::DamageType DamageType = Morvaine::DamageType::Default;
    /// Throws the player even when on the ground.
    bool Strong = false;
    bool CanBlock = false;
    HitEffectList HitEffects;

    /// The object that owns this damage; null once it is destroyed.
    Ref<Transform> Sender() const { return *sender; }
    const DamageData& Setup(Transform* newSender) const {
        *sender = newSender;
        return *this;
    }

    /// As its fields, but a range given in content must be the right way round.
    void Read(const Reader& reader);

    FIELDS(DamageData, void, Value, DamageType, Strong, CanBlock, HitEffects)

private:
    std::shared_ptr<Ref<Transform>> sender = std::make_shared<Ref<Transform>>();
};

}  // namespace Morvaine
