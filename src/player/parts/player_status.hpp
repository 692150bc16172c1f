#pragma once

#include <memory>
#include <vector>

#include "data/battle/damage.hpp"
#include "data/battle/player_damage_data.hpp"
#include "data/items/item_effects.hpp"

namespace Morvaine {

struct AchievementData;
struct EquipmentItemData;
struct GameEvent;
struct PlayerStatusSettings;
struct PotionItemData;
class PlayerAttributes;
class PlayerController;
class Projectile;
class DebugInputs;

/// The hero's health, mana and stamina: their regeneration and costs, the effects that run on the hero, and the
/// arithmetic of its hits, given and taken. The values themselves live in the shared attributes.
class PlayerStatus {
public:
    Ref<Transform> popupPoint;
    Ref<GameEvent> onGameOver;
    Ref<SceneObject> godMoveLabel;
    Ref<AchievementData> highLevelAchievement, specialMoveAchievement;

    FIELDS(PlayerStatus, void, popupPoint, onGameOver, godMoveLabel, highLevelAchievement, specialMoveAchievement)

    PlayerStatus();
    ~PlayerStatus();
    PlayerStatus(const PlayerStatus& other) : PlayerStatus() { *this = other; }
    PlayerStatus& operator=(const PlayerStatus& other);
    void Init(PlayerController& owner);
    void Destroy();
    /// Regeneration, then the effects.
    void FixedUpdate();

    PlayerAttributes& Attributes() const;
    static const PlayerStatusSettings& Settings();
    bool GodMode = false;

    /// From the first blow that kills until the hero is set on its feet again.
    bool Dead() const;
    bool HasStamina() const;
    int CurrentHP() const;
    float CurrentMP() const;
    float CurrentSP() const;
    void SetCurrentHP(int value);
    void SetCurrentMP(float value);
    void SetCurrentSP(float value);
    bool RopeAvailable() const;
    bool AirDashAvailable() const;
    bool DoubleJumpAvailable() const;

    bool HasMana(float amount, bool notify) const;
    /// More than there is takes nothing.
    void ConsumeMP(float amount);
    /// Stamina may go below zero.
    void ConsumeSP(int amount);
    void OnDashStart();
    void OnDodgeStart();
    void AddHP(int amount);
    void AddMP(int amount);
    void AddSP(int amount);
    void AddMaxHP();
    void AddMaxMP();
    void AddMaxSP();
    /// Full meters, and the poisons and bleedings gone. Nothing while dead.
    void RecoveryAllPoints();
    void UpdateAttributes();
    void Kill();
    /// Marks the hero dead from now until ResetPlayer.
    void SetDying(bool dying) { this->dying = dying; }

    bool IsShielded() const { return isShielded; }
    void SetShielded(bool shielded);
    void ActivateSpikes(bool active);
    void SetHasSpikes(bool value) { hasSpikes = value; }

    void AddXP(int xp);
    void OnLevelUP();
    void SpecialMove();
    void GameOver();
    void OnSwitchGodMode();
    void OnLevelUpDebug();

    // What the hero's blows are worth.
    SharedDamage GetDamage(const PlayerDamageData& playerDamage, bool canCritical) const;
    SharedDamage GetPhysicalDamage() const;
    SharedDamage GetMagicDamage() const;
    SharedDamage GetWeaponDamage(const PlayerDamageData& playerDamage) const;
    SharedDamage GetItemEffectDamage(const PlayerDamageData& playerDamage) const {
        return GetDamage(playerDamage, false);
    }
    int CalculateCritical(int value, bool& critical) const;

    // Effects on the hero.
    void AddEffect(const std::shared_ptr<EquipmentEffect>& effect);
    void RemoveEffect(const std::shared_ptr<EquipmentEffect>& effect);
    void OnEquip(const EquipmentItemData* item);
    void OnUnequip(const EquipmentItemData* item);
    std::vector<std::shared_ptr<EquipmentEffect>> GetEffectsWithFlag(EffectTrigger trigger) const;
    void TriggerAllEquipmentSpecialEffect(EffectTrigger trigger);
    void FinishAllEquipmentSpecialEffect(EffectTrigger trigger);
    void OnDamageDealt(const DamageInfo& info);
    void ApplyHitEffect(const DamageInfo& info, const HitEffectList& effects);
    bool CheckImmunity(DamageType type) const;
    void DrinkPotion(const PotionItemData& potion);
    void AddProjectileEffects(Projectile& projectile);
    /// Ends every effect that runs.
    void EndAllEffects();
    bool IsRunning(const SkillEffect* effect) const;
    /// What a stealing blow brings back: an `AttributePoints` and its amount.
    void Steal(int type, int amount);

    /// The meter side of a hit: what it costs, the event, and death when it kills.
    void TakeDamage(Damage& damage, bool showVFX, bool applyHitEffects);
    /// The arithmetic: difficulty, armour, the share of a block; at least 1.
    int ApplyDamage(Damage& damage);

private:
    void UpdateHeath();
    void UpdateMana();
    void UpdateStamina();
    void UpdateEffects();
    void Run(std::shared_ptr<SkillEffect> effect);
    void End(const SkillEffect* effect);
    void PrepareEquipmentEffect(EquipmentEffect& effect);
    void PrepareHitEffect(const std::shared_ptr<HitEffect>& effect, const DamageInfo& info);
    void OnRestorePoint(int type, int value);
    SharedDamage Roll(Vector2Int range, const DamageData& data, bool canCritical) const;

    PlayerController* controller = nullptr;
    std::unique_ptr<DebugInputs> inputs;
    std::vector<std::shared_ptr<SkillEffect>> modifiers;
    /// What each trigger started, so that its end finds them even after the items have changed hands.
    std::vector<std::pair<EffectTrigger, std::shared_ptr<EquipmentEffect>>> triggered;
    float hpRegenerationStack = 0;
    bool isShielded = false, hasSpikes = false, dying = false;
};

}  // namespace Morvaine
