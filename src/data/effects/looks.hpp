#pragma once

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Morvaine {

// Each of these picks a look when its object is created.

struct AnimatorRandomizer : Component {
    Ref<Animator> animator;
    std::vector<Ref<AnimatorController>> animators;

    void OnCreated() override;

    FIELDS(AnimatorRandomizer, Component, animator, animators)
};

struct CultistOverride {
    Ref<AnimatorController> animatorOverride;
    bool isMale = false;

    FIELDS(CultistOverride, void, animatorOverride, isMale)
};

struct CultistRandomizer : Component {
    Ref<Animator> animator;
    std::vector<CultistOverride> cultists;
    bool IsMale = false;

    void OnCreated() override;

    FIELDS(CultistRandomizer, Component, animator, cultists, IsMale)
};

struct SpriteRandomizer : Component {
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Ref<Sprite>> sprites;

    void OnCreated() override;

    FIELDS(SpriteRandomizer, Component, spriteRenderer, sprites)
};

/// Pulses a sprite towards a second colour while it is enabled.
class ColorLerp : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Color secondaryColor;
    /// Seconds each way. The blend moves by one a second, so a shorter pulse is also a fainter one.
    float duration = 1;

    void Setup(Color color, float seconds);
    void OnCreated() override { defaultColor = spriteRenderer->color; }
    void OnDisabled() override;

    FIELDS(ColorLerp, Component, spriteRenderer, secondaryColor, duration)

private:
    void FixedUpdate() override;

    Color defaultColor;
    float time = 0;
};

}  // namespace Morvaine
