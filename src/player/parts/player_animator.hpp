#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/animation_events.hpp"

namespace Morvaine {

struct PlayerCharacteristicData;

/// How far a requested animation has got. Standard: none asked for, or the one asked for has ended.
enum class AnimatorState { Standard, NewRequest, LoadingRequest, PlayingRequest };

/// The state names of the hero's animators. Every look's controller must hold them all.
namespace PlayerAnimations {
inline constexpr const char *Idle = "Idle", *RunStart = "Run_Start", *RunStop = "Run_Stop",
                            *LandingHard = "Landing_Hard", *LandingSoft = "Landing_Soft", *CrouchStart = "Crouch_Start",
                            *CrouchStay = "Crouch", *CrouchEnd = "Crouch_End", *JumpForward = "Air_Jump_Forward",
                            *JumpUp = "Air_Jump_Up", *FallingStart = "Air_Falling_Start", *Dodge = "Dodge",
                            *DashStart = "Dash_Start", *HyperJump = "Air_HyperJump",
                            *SwingBackward = "Rope_SwingBackward", *SwingForward = "Rope_SwingForward",
                            *Injure = "Injure", *InjureBack = "Injure_Back", *AirInjure = "Air_Injure",
                            *AirInjureBack = "Air_Injure_Back", *SpiderStun = "SpiderStun",
                            *SpiderStunShake = "SpiderStunShake", *Dying = "Death_Dying", *Dead = "Death_Dead",
                            *AirLightAttack = "Blend Air_Light_Attack", *CrouchLightAttack = "Crouch_Light_Attack",
                            *AirHeavyAttack = "Blend Air_Heavy_Attack", *CrouchHeavyAttack = "Crouch_Heavy_Attack",
                            *BlockStart = "Block_Start", *Block = "Block", *BlockWalk = "Block_Walk",
                            *AirBlockStart = "Air_Block_Start", *AirBlock = "Air_Block",
                            *CrouchBlockStart = "Crouch_Block_Start", *CrouchBlock = "Crouch_Block",
                            *StrongShoot = "Range_StrongShoot", *ShootArrow = "Range_Shoot",
                            *ChargeArrow = "Blend Range_Charge", *AirShootArrow = "Air_Range_Shoot",
                            *CrouchShootArrow = "Crouch_Range_Shoot", *ShortSpell = "Mage_ShortSpell",
                            *RangeSpell = "Mage_RangeSpell", *AirRangeSpell = "Air_Mage_RangeSpell",
                            *CrouchRangeSpell = "Crouch_Mage_RangeSpell", *Deflection = "Assassin_Deflect",
                            *AirDeflection = "Air_Assassin_Deflect", *ObliqueThrow = "Sub_ObliqueThrow",
                            *AirObliqueThrow = "Blend_Air_Sub_ObliqueThrow", *FrontThrow = "Sub_FrontalThrow",
                            *AirFrontalThrow = "Blend_Air_Sub_FrontalThrow", *SpecialSummon = "Special_Summon",
                            *SpecialThrust = "Special_Thrust", *SpecialSpin = "Special_Spin",
                            *SpecialStrike = "Special_Strike", *SpecialMultipleAttacks = "Special_Strike",
                            *SpecialMultipleArrows = "Special_MultipleArrows", *SpecialUltimate = "Special_Ultimate",
                            *LightFirstAttack = "Light_FirstAttack", *LightSecondAttack = "Light_SecondAttack",
                            *LightThirdAttack = "Light_ThirdAttack", *HeavyFirstAttack = "Heavy_FirstAttack",
                            *HeavySecondAttack = "Heavy_SecondAttack", *HeavyThirdAttack = "Heavy_ThirdAttack";
}  // namespace PlayerAnimations

/// The hero's layered animation: the body, and the weapon, shield, back weapon and cape that play states of the
/// same names. States only ask; what was asked for last in a frame plays after the frame's updates.
class PlayerAnimator {
public:
    static constexpr float MorvaineSamplesRate = 12;

    Ref<Animator> playerAnimator, primaryAnimator, secondaryAnimator, backEffectsAnimator, backAnimator, capeAnimator;
    Ref<SpriteRenderer> bodySprite, primarySprite, backSprite, secondarySprite;
    Ref<Transform> weaponPivot, shieldPivot;
    /// Whose clip events turn the shield drawing.
    Ref<ShieldAutomation> shieldAutomation;

    FIELDS(PlayerAnimator, void, playerAnimator, primaryAnimator, secondaryAnimator, backEffectsAnimator, backAnimator,
           capeAnimator, bodySprite, primarySprite, backSprite, secondarySprite, weaponPivot, shieldPivot,
           shieldAutomation)

    /// Takes the look's controller and colours. An index out of range takes the first, and says so.
    void Init(const PlayerCharacteristicData& look);

    /// Asks for a state; the shield turns to face the front as it starts.
    void Play(std::string_view state) { SetPlayRequest(state, true); }
    void SetPlayRequest(std::string_view state, bool defaultShieldPosition);
    AnimatorState State() const { return animatorState; }
    const std::string& Requested() const { return currentState; }
    /// Whether the request has played this many of its frames, at 12 a second over the speed.
    bool PassedFrames(int frames) const;
    void ResetPlayback();

    void SetVelocityBlend(float value) { SetFloat("SpeedMultiplier", value); }
    /// In the next late pass.
    void SetAirGroundBlend(float value);
    void SetFloat(std::string_view key, float value);

    void SetCurrentWeapon(AnimatorController* weaponController, Sprite* backWeapon, Material* material);
    void SetWeaponSprite(Sprite* sprite);
    void SetShield(Sprite* sprite);
    void SetShieldAutomation(Sprite* front, Sprite* side, Sprite* back);
    void ShowShield(bool active);
    // In the next late pass.
    void SetWeaponPivotPosition(Vector2 position);
    void SetWeaponPivotRotation(Quaternion rotation);
    void SetShieldPivotPosition(Vector2 position);

    /// First in the hero's fixed step.
    void FixedUpdate();
    /// After every update of the frame.
    void LateUpdate();

private:
    struct UpdateDelayed {
        std::function<void()> updateAction;
        bool HasUpdate = false;
        void SetUpdate(std::function<void()> action) {
            updateAction = std::move(action);
            HasUpdate = true;
        }
        void Run() {
            if (!HasUpdate) return;
            HasUpdate = false;
            updateAction();
        }
    };

    AnimatorState animatorState = AnimatorState::Standard;
    std::string currentState;
    float timer = 0;
    bool backWeaponWasEnabled = false;
    bool setDefaultShieldPosition = false;
    UpdateDelayed updateAirGroundBlend, updateWeaponPivot, updateWeaponRotation, updateShieldPivot;
};

}  // namespace Morvaine
