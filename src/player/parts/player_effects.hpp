/*
 * Declares the hero's visual effects and sounds as two classes of scene references with short
 * named calls over a few shared helpers. The visual calls go through SpawnFX or SpawnFXRaycast,
 * and the sounds placed on the hero go through At. Both classes need Init first: it gives the
 * effects a host for their routines, and the sounds a node and the right voices. The fields listed
 * in FIELDS are data; the private ones are set at run time.
 */
#pragma once

#include <vector>

#include "core/audio/sound.hpp"
#include "core/shake/shake_data.hpp"
#include "data/effects/spawners.hpp"
#include "data/items/equipment.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Morvaine {

// A declaration is enough here, as the header only uses references and pointers to it.
class PlayerController;

/// The hero's dust, blood, blinking and shakes.
class PlayerVFX {
public:
    /// What ground dust sticks to.
    LayerMask scenary;
    // Init switches it off, so it shows only after SetActiveTrail(true).
    Ref<TrailGenerator> trail;
    /// Take the alpha and the red of an injury.
    std::vector<Ref<SpriteRenderer>> spritesToApplyEffect;
    // Places on the hero where effects appear. A missing one silences the effects that use it,
    // without an error.
    Ref<Transform> playerPivot, bodyCenter, airDashPoint, groundDashPoint, dodgePoint, standShieldPoint,
        crouchShieldPoint;
    // Templates for the object pool, not live objects: a spawn takes an instance and leaves the
    // template as it is.
    Ref<Template> airDashFX, groundDashFX, jumpDustFX, landingDustFX, shieldBlockFX, armBlockFX, doubleJumpDustFX,
        hyperJumpDustFX, thrustBackDust, thrustFrontDust, thrustCut, ultimateBeamPlayerFX, meteorSpecialEffect;
    Ref<Template> levelUpFX, blood, deathParticle, hpSteal, mpSteal, spiderCocoonExplode;
    // A live object, unlike the templates above, so it is switched on and off rather than spawned.
    Ref<SceneObject> spiderWeb;
    // Each may be empty, and the matching event then passes without a shake.
    Ref<ShakeData> blockShakeData, damageShakeData, deathShakeData;

    // Names every public reference above. The host, the routine handles and the last blood
    // rotation are left out, since they only mean something while the game runs.
    FIELDS(PlayerVFX, void, scenary, trail, spritesToApplyEffect, playerPivot, bodyCenter, airDashPoint,
           groundDashPoint, dodgePoint, standShieldPoint, crouchShieldPoint, airDashFX, groundDashFX, jumpDustFX,
           landingDustFX, shieldBlockFX, armBlockFX, doubleJumpDustFX, hyperJumpDustFX, thrustBackDust, thrustFrontDust,
           thrustCut, ultimateBeamPlayerFX, meteorSpecialEffect, levelUpFX, blood, deathParticle, hpSteal, mpSteal,
           spiderCocoonExplode, spiderWeb, blockShakeData, damageShakeData, deathShakeData)

    static constexpr float SmallOffset = 0.02f, SmallRaycacst = 0.05f;

    // Must come before the first injury: without a host, blood and shake still appear, but neither
    // red nor blinking starts.
    void Init(PlayerController& host);

    // Takes the point's position and rotation at this moment; the effect is given no parent and
    // does not follow the hero. Null for either argument does nothing.
    void SpawnFX(const Template* effect, const Transform* point) const;
    /// On the ground under the point, riding whatever it stands on.
    void SpawnFXRaycast(const Template* effect, const Transform* point) const;
    void AirDash() const { SpawnFX(airDashFX, airDashPoint); }
    void GroundDash() const { SpawnFX(groundDashFX, groundDashPoint); }
    // Shares the template of the ground dash but appears at the dodge point, so a change to that
    // template shows in both.
    void FrontalDust() const { SpawnFX(groundDashFX, dodgePoint); }
    // Spawned straight at the pivot, without the search for ground that Jump and Landing make, as
    // there may be none below in mid-air.
    void DoubleJumpDust() const { SpawnFX(doubleJumpDustFX, playerPivot); }
    void HyperJumpDust() const { SpawnFX(hyperJumpDustFX, playerPivot); }
    void LevelUp() const { SpawnFX(levelUpFX, playerPivot); }
    // Looks for ground so that the dust can stay with a moving floor the hero has just left.
    void Jump() const { SpawnFXRaycast(jumpDustFX, playerPivot); }
    void Landing() const { SpawnFXRaycast(landingDustFX, playerPivot); }
    /// Standing or crouched, shield or arm; with the block's shake.
    void Block(bool crouched, bool shield) const;

    // Spawns blood, shakes and restarts the red tint. The rotation is also kept for Death, so the
    // death particle turns the way of the last wound.
    void ReceiveDamage(Vector2 position, Quaternion rotation);
    // Uses the rotation of the last ReceiveDamage, or the default one if the hero was never hit.
    void Death();
    /// Blinks until called with false.
    void Flashing(bool invincible);
    // Sets the alpha of the listed sprites at once. While the hero blinks, the blinking routine
    // soon overwrites it.
    void SetAlpha(float alpha);
    void SetActiveTrail(bool active);
    void EnableSpiderWeb(bool on);
    /// The web bursts off the hero as it breaks free.
    void SpiderCocoonExplode() const;
    /// An orb that rides with the hero, and the amount regained beside it.
    void SpawnStealOrbFX(const Template* particle, EffectType kind, int amount) const;
    // The amount only feeds the number that pops up; it changes neither health nor mana.
    void StealingHP(int amount) const { SpawnStealOrbFX(hpSteal, EffectType::HealingHeal, amount); }
    void StealingMP(int amount) const { SpawnStealOrbFX(mpSteal, EffectType::HealingMana, amount); }
    /// At the feet, carried with the hero; the beam's end returns it.
    Ref<Transform> SpawnUltimateBeamVFX() const;
    /// `direction` is the facing: the template's place is mirrored with it.
    void SpecialMeteorEffect(float direction) const;

private:
    // Runs in fixed steps and finishes by itself, unlike Flash, which has to be stopped.
    Routine Redden();
    Routine Flash();

    // Null until Init; the routines are started only when it is set and active.
    PlayerController* host = nullptr;
    // One handle per routine, so a new start can stop the run before it and no two of a kind
    // overlap.
    RoutineHandle flashRoutine, reddenRoutine;
    Quaternion lastBloodRotation;
};

/// Three blows of a weapon class.
struct MeleeAttackSFX {
    // Picked by blow number: 0 the first, 1 the second, 2 the third.
    SoundReference firstAttack, secondAttack, thirdAttack;

    FIELDS(MeleeAttackSFX, void, firstAttack, secondAttack, thirdAttack)
};

/// The hero's sounds; the voice follows the look.
class PlayerSFX {
public:
    // The male and female sets match field for field, and Init points the voice pointers at one
    // set. A new voice needs a field in both, a pointer below and a line in Init.
    SoundReference maleDeath, maleInjury, maleMelee, maleStrongShoot, maleDeflection, maleSpecial, maleSpecialShort;
    SoundReference femaleDeath, femaleInjury, femaleMelee, femaleStrongShoot, femaleDeflection, femaleSpecial,
        femaleSpecialShort;
    // Shared by both voices.
    SoundReference damage, jump, doubleJump, hyperJump, landing, groundDash, airDash, dodge, rope, levelUp,
        switchWeapon, noItemNotify, lowMana, leavingSpiderStun, multiplAttacks, multipleArrows, spinAttackChains;
    // One set for each class that MeleeSFX plays; the ranged class has none and stays silent.
    MeleeAttackSFX lightMelee, heavyMelee, scourge, assassin, mage;

    FIELDS(PlayerSFX, void, maleDeath, maleInjury, maleMelee, maleStrongShoot, maleDeflection, maleSpecial,
           maleSpecialShort, femaleDeath, femaleInjury, femaleMelee, femaleStrongShoot, femaleDeflection, femaleSpecial,
           femaleSpecialShort, damage, jump, doubleJump, hyperJump, landing, groundDash, airDash, dodge, rope, levelUp,
           switchWeapon, noItemNotify, lowMana, leavingSpiderStun, multiplAttacks, multipleArrows, spinAttackChains,
           lightMelee, heavyMelee, scourge, assassin, mage)

    void Init(const Transform& node, bool male);
    // Throws for a blow outside 0 to 2, except for the ranged class, which returns first.
    void MeleeSFX(WeaponClass weaponClass, int attackIndex) const;

    void Jump() const { At(jump); }
    void DoubleJump() const { At(doubleJump); }
    void HyperJump() const { At(hyperJump); }
    void Landing() const { At(landing); }
    void GroundDash() const { At(groundDash); }
    void AirDash() const { At(airDash); }
    void Dodge() const { At(dodge); }
    void Rope() const { At(rope); }
    void MultipleArrows() const { At(multipleArrows); }
    void MultipleAttacks() const { At(multiplAttacks); }
    void SpinAttackChains() const { At(spinAttackChains); }
    // Goes through the pointer chosen in Init, so callers need not know which voice the hero has.
    void AttackVoice() const { At(*attackVoice); }
    void Deflection() const { At(*deflectionVoice); }
    void StrongShoot() const { At(*strongShootVoice); }
    void SpecialVoice() const { At(*specialVoice); }
    void SpecialVoiceShort() const { At(*specialVoiceShort); }
    void Injury() const;
    void Death() const;
    // From here to LeavingSpiderStun the sounds play without the hero's node, so they are not tied
    // to its place.
    void SwitchWeapon() const { switchWeapon.PlaySound(); }
    void LevelUp() const { levelUp.PlaySound(); }
    void NoItemNotify() const { noItemNotify.PlaySound(); }
    void LowMana() const { lowMana.PlaySound(); }
    void LeavingSpiderStun() const { leavingSpiderStun.PlaySound(); }
    /// The muffling of the game's sound while the hero dies.
    static void SetGameOverLPF(float value);

private:
    // Passes the node on as it is, which is null before Init.
    void At(const SoundReference& sound) const { sound.PlaySound(node); }

    const Transform* node = nullptr;
    // They start on the female set so that following one before Init still reaches a real field
    // and not null.
    const SoundReference *deathVoice = &femaleDeath, *injuryVoice = &femaleInjury, *attackVoice = &femaleMelee,
                         *strongShootVoice = &femaleStrongShoot, *deflectionVoice = &femaleDeflection,
                         *specialVoice = &femaleSpecial, *specialVoiceShort = &femaleSpecialShort;
};

}  // namespace Morvaine
