#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.hpp"

namespace Morvaine {

/// What one state of the hero leaves for the next: the jumps and the dash still owed in this airtime, whether a
/// block is up, where the last hit came from.
struct PlayerBlackboard {
    bool CanAirDash = true;
    bool FirstJump = true;
    bool SecondJump = true;
    /// Extra air speed after leaving a rope, in units a second; it decays.
    float AirBoost = 0;
    bool Blocking = false;
    /// The lowest vertical speed of the fall under way, in units a second.
    float BiggerFallingVelocity = 0;
    /// Seconds of the run under way.
    float RunningTime = 0;
    bool AirActionEnabled = true;
    bool CrouchActionEnabled = false;
    /// The last hit came from behind.
    bool BackDamage = false;
    /// The blinking after an injury runs.
    bool OnInvincibleTime = false;
    /// A jump pressed just before landing is carried out on landing.
    bool ActiveJumpRemember = true;

    static constexpr const char* AttackSequenceKB = "AttackSequence";
    static constexpr const char* CoyoteTimeKB = "CoyoteTime";
    static constexpr const char* TimeToRememberJumpKB = "TimeToRememberJump";
    static constexpr const char* TimeToRememberDashKB = "TimeToRememberDash";
    static constexpr const char* TimeToRememberJumpDuringAttack = "TimeToRememberJumpDuringAttack";
    static constexpr const char* TimeToRememberDashDuringAttack = "TimeToRememberDashDuringAttack";
    static constexpr const char* TimeToRememberAttack = "TimeToRememberAttack";
    static constexpr const char* TimeToRememberShortSpell = "TimeToRememberShortSpell";
    static constexpr const char* TimeToRememberRangedSpell = "TimeToRememberRangedSpell";
    static constexpr const char* TimeToRememberDeflect = "TimeToRememberDeflect";
    static constexpr const char* ShortSpellTimeKB = "ShortSpellTime";
    static constexpr const char* DeltaTimeToThrowMeteors = "DeltaTimeToThrowMeteors";
    static constexpr const char* TimeToCorrectFlip = "TimeToCorrectFlip";
    static constexpr const char* SubWeaponCooldown = "SubWeaponCooldown";
    static constexpr const char* RangedSpellCooldown = "RangedSpellCooldown";
    static constexpr const char* RangedShootCooldown = "RangedShootCooldown";
    static constexpr const char* RangedShootStrongCooldown = "RangedShootStrongCooldown";
};

/// Named keys that live for some seconds: a press a little too early, the grace after leaving a ledge, the cooldowns.
class FacilitatorBuffer {
public:
    /// Raised with a key as it runs out; not when it is removed.
    Event<const std::string&> onBufferKeyRemoved;

    /// Adds the key, or restarts it with this time, shorter or not.
    void SendToBuffer(std::string_view key, float seconds);
    bool HasKey(std::string_view key) const;
    void RemoveKey(std::string_view key);
    /// Once a fixed step: every key loses a step, and those at 0 go.
    void UpdateBuffers();

    size_t Count() const { return keys.size(); }

private:
    struct Key {
        std::string name;
        float seconds;
    };
    std::vector<Key> keys;           // in the order they were first sent
    std::vector<std::string> names;  // of the keys, as a step walks them
};

}  // namespace Morvaine
