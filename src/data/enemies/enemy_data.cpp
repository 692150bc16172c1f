#include "data/enemies/enemy_data.hpp"

#include "engine/host/preferences.hpp"

namespace Morvaine {
namespace {
constexpr float Steep = 1.7320508f;  // the slope of 60 degrees
}

REGISTER(EnemyData);

int EnemyData::MaxHealth() const {
    const int difficulty = Preferences::GetInt("difficulty");
    const float factor = difficulty == 1 ? 1.0f : difficulty == 0 ? 0.75f : 0.5f;
    return CeilToInt(factor * static_cast<float>(maxHealth));
}

Curve MoveCurves::EarlyRush() { return {{{0, 0}, {0.4f, 0.5f, Steep, Steep}, {1, 1}}}; }
Curve MoveCurves::LateRush() { return {{{0, 0}, {0.6f, 0.5f, Steep, Steep}, {1, 1}}}; }
Curve MoveCurves::EaseOut() { return {{{0, 0, Steep, Steep}, {1, 1}}}; }
Curve MoveCurves::SlowMiddle() { return {{{0, 0, Steep, Steep}, {1, 1, Steep, Steep}}}; }
Curve MoveCurves::EaseInOut() { return {{{0, 0}, {1, 1}}}; }

}  // namespace Morvaine
