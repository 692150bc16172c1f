#pragma once

#include <vector>

#include "data/battle/damage.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine {

/// Something to strike, that counts what it takes: a target for the hero's blows, or a stand-in for the hero that
/// an enemy's blows hurt.
struct StrikeTarget : Component, IDamageable {
    int health = 1000;
    std::vector<int> blows;

    Ref<Transform> Pivot() const override { return transform; }
    Ref<Transform> Center() const override { return transform; }
    int MaxHealth() const override { return 1000; }
    int CurrentHealth() const override { return health; }
    void TakeDamage(Damage& damage) override {
        health -= damage.Value;
        blows.push_back(damage.Value);
        OnTakeDamage(DamageInfo(damage, this));
    }
};

}  // namespace Morvaine
