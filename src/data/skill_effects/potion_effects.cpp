/*
 * Runs two potions: a boost that lasts for a time, and a refill paid out in ticks. Both need
 * Prepare first, since their popups appear at the point it sets, and both send those popups
 * through Announce.
 */
#include "data/skill_effects/potion_effects.hpp"

#include <algorithm>

#include "core/pool/object_pool.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/base/time.hpp"

namespace Morvaine {

REGISTER(AttributeBooster);
REGISTER(RestorePoints);
RESET_ON_SHUTDOWN(OnEffectPopup);

namespace {

void Announce(const SceneObject* effect, Transform& point, const std::string& text, EffectType type) {
    if (effect) ObjectPool::SpawnPooledObject(effect, point.Position(), {}, &point);
    OnEffectPopup(point.Position(), text, type);
}

}  // namespace

void AttributeBooster::Renew() {
    using enum EffectType;
    // The modifier's index picks the popup type, so this list has to follow the order of
    // BoostModifier and grow with it.
    const EffectType type =
        std::array{PhysicBoost, MagicBoost, HealingHeal, HealingMana, StaminaBoost}[IndexOf(modifier)];
    // Only the clock and the popup are renewed here. The boost itself is added in Start and
    // removed once in End, so the two stay balanced however often this runs.
    startTime = Time::Now();
    Announce(boostFX, *effectPoint, std::to_string(value) + suffix, type);
}

void AttributeBooster::Start() {
    Renew();
    PlayerReference::Attributes->ModifyAttributeBoost(modifier, value);
}

bool AttributeBooster::Update() { return Time::Now() - startTime > duration; }

void AttributeBooster::End() { PlayerReference::Attributes->ModifyAttributeBoost(modifier, -value); }

void RestorePoints::Prepare(std::function<void(AttributePoints, int)> restore, Transform* point) {
    onRestore = std::move(restore);
    effectPoint = point;
}

// Ticks left from the first drink are replaced, not added to: with 2 of 4 done, the count starts
// over and pays 4 more, the first of them now.
void RestorePoints::Stack() {
    tickCount = 0;
    Tick();
}

bool RestorePoints::Update() {
    if (tickCount < totalTicks && timePerTick <= Time::Now() - lastTick) Tick();
    return tickCount >= totalTicks;
}

void RestorePoints::Tick() {
    using enum EffectType;
    lastTick = Time::Now();
    // Rounding is per tick and the difference isn't carried over: 25 in 4 ticks gives 6 each, 24
    // in all. The lower bound of 1 avoids a division by zero.
    const int amount = RoundToInt(static_cast<float>(restoration) / static_cast<float>(std::max(totalTicks, 1)));
    onRestore(attributeType, amount);
    ++tickCount;
    Announce(restorationFX, *effectPoint, std::to_string(amount),
             std::array{HealingHeal, HealingMana, StaminaBoost}[IndexOf(attributeType)]);
}

}  // namespace Morvaine
