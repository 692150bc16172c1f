/*
 * Keeps the gargoyles' HUD in step with the fight. Enabling it fills the health bars, subscribes
 * to the hits of each gargoyle present and shows the shared immunities; disabling it drops the
 * subscriptions, so that enabling it again does not double them. The countdown stands apart and
 * changes only when ShowCountdown is called.
 */
#include "enemies/parts/companions.hpp"

#include "core/utils/string_utils.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/settings/game_settings.hpp"
#include "enemies/enemy.hpp"
#include "enemies/hit_feedback.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/canvas/text.hpp"
#include "ui/hud/player_ui.hpp"

namespace Morvaine {

REGISTER(TripleGargoyleHUD);
REGISTER(Gargoyle);
REGISTER(BigEye);
REGISTER(ManaDrain);

const std::vector<DamageType>& TripleGargoyleHUD::ImmunityTypes() {
    return GameSettings::Areas().city->gargoyle->hitEffectImmunity;
}

void TripleGargoyleHUD::OnEnabled() {
    const std::pair<Ref<Enemy>, Ref<Slider>> pairs[] = {
        {leftGargoyle, leftHealthBar}, {centerGargoyle, centerHealthBar}, {rightGargoyle, rightHealthBar}};
    for (const auto& [gargoyle, bar] : pairs) {
        if (bar) bar->SetValue(1);
        if (!gargoyle) continue;
        // The references are captured by value because `pairs` ends with this call, and both are
        // tested again when a hit comes.
        hits.Add(gargoyle->OnTakeDamage, this, [gargoyle, bar](const DamageInfo&) {
            if (gargoyle && bar) bar->SetValue(gargoyle->HealthPercentage());
        });
    }
    for (const auto& bar : {leftImmunityBar, centerImmunityBar, rightImmunityBar}) {
        if (bar) HitFeedback::ShowImmunities(*bar, ImmunityTypes());
    }
}

void TripleGargoyleHUD::OnDisabled() { hits.Clear(); }

void TripleGargoyleHUD::ShowCountdown(float secondsLeft) {
    if (countdown) countdown->sceneObject->SetActive(secondsLeft >= 0);
    if (secondsLeft < 0) return;
    if (timer) timer->SetText(StringFormaterExtensions::FormatToStopwatch(secondsLeft));
    // With a triggerTime of 5, 2 seconds left fill 0.4 of the bar.
    if (timerBar && triggerTime > 0) timerBar->SetValue(std::clamp(secondsLeft / triggerTime, 0.f, 1.f));
}

}  // namespace Morvaine
