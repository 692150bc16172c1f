/*
 * Holds the tuning values of the special moves that a weapon can carry. The base class has what
 * they share, the mana cost and the command sequence, and a derived class adds the timings,
 * prefabs and damage of one move. Code that has only a SpecialMove reads the damage through
 * PlayerDamage(), whichever field the move keeps it in.
 */
#pragma once

#include "data/battle/player_damage_data.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine {

// Declared directly in Morvaine, not in the inline Engine namespace, because they are the game's
// own types.
class HitBox;
class LifetimeProjectile;

/// Right is forward and Left is backward, whichever way the player faces.
enum class SpecialCommand { Up, Down, Left, Right, None };

/// A weapon's move that follows a sequence of directions and the primary skill.
struct SpecialMove {
    int manaCost = 0;
    // Relative to the way the player faces, so one sequence serves both sides.
    std::vector<SpecialCommand> commands;

    // Lets a move be destroyed correctly through a pointer to the base.
    virtual ~SpecialMove() = default;
    /// Null for a move that does no harm.
    virtual const PlayerDamageData* PlayerDamage() const = 0;
    /// Its class's name, as words.
    std::string Title() const;

    FIELDS(SpecialMove, void, manaCost, commands)
};

struct MagicShield : SpecialMove {
    int framesTillMagicShieldSpawn = 7;
    int manaLossPerSecond = 50;
    Ref<SceneObject> shieldEffectPrefab, summonEffectPrefab;

    // The only move here that returns null, so a caller must test the pointer before reading the
    // damage.
    const PlayerDamageData* PlayerDamage() const override { return nullptr; }

    FIELDS(MagicShield, SpecialMove, framesTillMagicShieldSpawn, manaLossPerSecond, shieldEffectPrefab,
           summonEffectPrefab)
};

// The default positions lie in a row, 3 units apart at a height of 5.
struct MeteorStorm : SpecialMove {
    float Frequency = 1;
    float Duration = 0.2f;
    Vector2 Direction;
    float Velocity = 0.2f;
    float offset = 0;
    float deltaTimeToThrow = 0.2f;
    /// From the player.
    Vector2 firstMeteorPosition{1, 5}, secondMeteorPosition{4, 5}, thirdMeteorPosition{7, 5};
    Ref<LifetimeProjectile> meteor;
    PlayerDamageData playerDamage;

    // Points into this object, so the pointer is valid only as long as the move lives.
    const PlayerDamageData* PlayerDamage() const override { return &playerDamage; }

    FIELDS(MeteorStorm, SpecialMove, Frequency, Duration, Direction, Velocity, offset, deltaTimeToThrow,
           firstMeteorPosition, secondMeteorPosition, thirdMeteorPosition, meteor, playerDamage)
};

struct MultipleAttacks : SpecialMove {
    float duration = 1;
    float strikeFrequency = 0.2f;
    Ref<HitBox> attackPrefab;
    Ref<SceneObject> dustEffect;
    PlayerDamageData damageData;

    // The field has another name here than in the other moves; callers don't notice, as they go
    // through this method.
    const PlayerDamageData* PlayerDamage() const override { return &damageData; }

    FIELDS(MultipleAttacks, SpecialMove, duration, strikeFrequency, attackPrefab, dustEffect, damageData)
};

// Unlike in the other moves, the timings and the velocity start at 0, so a usable move needs them
// set in its data.
struct MultiplesArrows : SpecialMove {
    float Frequency = 0;
    float Duration = 0;
    float Velocity = 0;
    Ref<HitBox> Arrow;
    Ref<SceneObject> effects;
    PlayerDamageData playerDamage;

    const PlayerDamageData* PlayerDamage() const override { return &playerDamage; }

    FIELDS(MultiplesArrows, SpecialMove, Frequency, Duration, Velocity, Arrow, effects, playerDamage)
};

struct SpinAttack : SpecialMove {
    float duration = 1;
    float damageCooldown = 0.3f;
    Ref<HitBox> attackPrefab;
    Ref<SceneObject> dustEffect;
    PlayerDamageData playerDamage;

    const PlayerDamageData* PlayerDamage() const override { return &playerDamage; }

    FIELDS(SpinAttack, SpecialMove, duration, damageCooldown, attackPrefab, dustEffect, playerDamage)
};

struct ThrustSpecial : SpecialMove {
    PlayerDamageData playerDamage;
    float dashSpeed = 15;
    float delayAfterStop = 0.3f;
    float damageFrequency = 0.3f;

    const PlayerDamageData* PlayerDamage() const override { return &playerDamage; }

    FIELDS(ThrustSpecial, SpecialMove, playerDamage, dashSpeed, delayAfterStop, damageFrequency)
};

struct UltimateBeam : SpecialMove {
    float Duration = 1.75f;
    Ref<HitBox> beamPrefab;
    PlayerDamageData playerDamage;

    const PlayerDamageData* PlayerDamage() const override { return &playerDamage; }

    FIELDS(UltimateBeam, SpecialMove, Duration, beamPrefab, playerDamage)
};

}  // namespace Morvaine
