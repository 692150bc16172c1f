#pragma once

#include "core/shared/enums.hpp"
#include "data/items/item_effects.hpp"

namespace Morvaine {

/// An effect that holds from its start until its owner removes it.
class LastingEffect : public EquipmentEffect {
public:
    void Start() final { Apply(true); }
    bool Update() final { return false; }
    void End() final { Apply(false); }

protected:
    virtual void Apply(bool on) = 0;
};

/// Adds to the factor on coins dropped: 1 doubles them.
struct GoldDropChanceMultiplier : LastingEffect {
    float multiplier = 1;

    void Apply(bool on) override;

    FIELDS(GoldDropChanceMultiplier, EquipmentEffect, multiplier)
};

/// Adds to the factor on the chance of an item.
struct ItemDropChanceMultiplier : LastingEffect {
    float multiplier = 1.2f;

    void Apply(bool on) override;

    FIELDS(ItemDropChanceMultiplier, EquipmentEffect, multiplier)
};

/// Adds a percentage to the maximum health.
struct HeathPointsPercentage : LastingEffect {
    float maxHPPercentage = 80;

    void Apply(bool on) override;

    FIELDS(HeathPointsPercentage, EquipmentEffect, maxHPPercentage)
};

struct RegenPoints : LastingEffect {
    float percentage = 0;
    AttributePoints attributeType = AttributePoints::HeathPoints;

    void Apply(bool on) override;

    FIELDS(RegenPoints, EquipmentEffect, percentage, attributeType)
};

struct MoreKnifes : LastingEffect {
    int knifes = 0;

    void Apply(bool on) override;

    FIELDS(MoreKnifes, EquipmentEffect, knifes)
};

struct SeeCorruption : LastingEffect {
    void Apply(bool on) override;
};

struct ShowEnemiesLife : LastingEffect {
    void Apply(bool on) override;
};

class Invincibility : public LastingEffect {
public:
    void Prepare(std::function<void()> makeInvincible, std::function<void()> backToDefault);

private:
    void Apply(bool on) override { on ? playerInvincibleFunction() : playerDefaultFunction(); }

    std::function<void()> playerInvincibleFunction, playerDefaultFunction;
};

/// While it runs, its owner refuses tick damage of this type.
/// Content names its class with "$type", since its own "type" is the damage it is immune to.
class Immunity : public EquipmentEffect {
public:
    DamageType type = DamageType::Default;

    void Start() override { isFinished = false; }
    bool Update() override { return isFinished; }
    void End() override { isFinished = true; }

    FIELDS(Immunity, EquipmentEffect, type)

private:
    bool isFinished = false;
};

}  // namespace Morvaine
