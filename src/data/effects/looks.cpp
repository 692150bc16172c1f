/*
 * Gives objects a random controller, cultist or sprite, and pulses a sprite's colour.
 */
#include "data/effects/looks.hpp"

#include "core/utils/collection_utils.hpp"
#include "engine/engine.hpp"

namespace Morvaine {

using CollectionExtensions::GetRandom;

REGISTER(AnimatorRandomizer);
REGISTER(CultistRandomizer);
REGISTER(SpriteRandomizer);
REGISTER(ColorLerp);

void AnimatorRandomizer::OnCreated() { animator->SetController(GetRandom(animators)); }

void CultistRandomizer::OnCreated() {
    // One pick supplies both the controller and IsMale, so the two agree.
    const CultistOverride cultist = GetRandom(cultists);
    animator->SetController(cultist.animatorOverride);
    IsMale = cultist.isMale;
}

void SpriteRandomizer::OnCreated() { spriteRenderer->sprite = GetRandom(sprites); }

void ColorLerp::Setup(Color color, float seconds) {
    secondaryColor = color;
    duration = seconds;
}

void ColorLerp::FixedUpdate() {
    time += Time::FixedDelta;
    // A triangle wave: with a duration of 0.5 the blend is 0 at 0 s, 0.5 at 0.5 s and 0 again at 1
    // s.
    spriteRenderer->color =
        Lerp(defaultColor, secondaryColor, duration - std::abs(Repeat(time, 2 * duration) - duration));
}

void ColorLerp::OnDisabled() {
    // The renderer may already be gone when this runs.
    if (spriteRenderer) spriteRenderer->color = defaultColor;
}

}  // namespace Morvaine
