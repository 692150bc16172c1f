/*
 * Keeps the hero's health, mana and stamina, and runs the effects that equipment, potions and hits
 * put on it. The points live in the shared PlayerReference::Attributes, and the setters here write
 * them and refresh the HUD when there is one. Each effect is prepared with callbacks into this
 * object, started by Run, updated in FixedUpdate and taken out by End, with the modifiers list as
 * the record of what is running. Damage comes in through TakeDamage, which may start effects and,
 * at zero health, ends them all. The GetDamage family rolls the damage the hero deals.
 */
#include "player/parts/player_status.hpp"

#include <cmath>

#include "core/achievements/achievement_data.hpp"
#include "core/shared/game_event.hpp"
#include "core/utils/vector_utils.hpp"
#include "data/items/equipment.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/projectiles/projectile.hpp"
#include "data/settings/general_settings.hpp"
#include "data/settings/player_settings.hpp"
#include "data/skill_effects/blade_effects.hpp"
#include "data/skill_effects/chain_lighting.hpp"
#include "data/skill_effects/hit_effects.hpp"
#include "data/skill_effects/magic_trail.hpp"
#include "data/skill_effects/passive_effects.hpp"
#include "data/skill_effects/potion_effects.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/base/time.hpp"
#include "engine/host/preferences.hpp"
#include "input/input_handlers.hpp"
#include "player/player_controller.hpp"
#include "world/analytics/analytics_manager.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/gameplay/gameplay_references.hpp"
#include "world/scene_objects/interactables.hpp"

namespace Morvaine {

namespace {

bool HasFlag(EffectTrigger set, EffectTrigger flag) {
    // Every bit of the flag must be in the set: 5 contains 4, but not 6, because 5 & 6 is 4.
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// To the nearest, ties to even, and no further than an int reaches.
int RoundHalfToEven(double value) { return RoundToInt(value); }

}  // namespace

PlayerAttributes& PlayerStatus::Attributes() const { return *PlayerReference::Attributes; }
const PlayerStatusSettings& PlayerStatus::Settings() { return GameSettings::Player().status; }

PlayerStatus::PlayerStatus() = default;
PlayerStatus::~PlayerStatus() = default;

// Copies just the configured references. The controller, the running effects and the debug inputs
// belong to the living object and stay as they are.
PlayerStatus& PlayerStatus::operator=(const PlayerStatus& other) {
    popupPoint = other.popupPoint;
    onGameOver = other.onGameOver;
    godMoveLabel = other.godMoveLabel;
    highLevelAchievement = other.highLevelAchievement;
    specialMoveAchievement = other.specialMoveAchievement;
    return *this;
}

void PlayerStatus::Init(PlayerController& owner) {
    controller = &owner;
    Attributes().CalculateNextLevelXP();
    // The HUD can be absent, so each use of it in this class is guarded.
    if (auto* hud = controller->HUD()) {
        hud->UpdateXP();
        hud->UpdateLevel();
    }
    UpdateAttributes();
    // Refilling goes up to the current maxima, so it follows the update that feeds the inventory
    // into the attributes.
    RecoveryAllPoints();
    // These events outlive the hero, and the lambdas hold this object's address. The owner is the
    // key under which Destroy removes them.
    PlayerReference::OnUpdateArsenal.Subscribe(&owner, [this] { UpdateAttributes(); });
    PlayerReference::OnGiveXP.Subscribe(&owner, [this](int xp) { AddXP(xp); });
    PlayerReference::OnLevelUp.Subscribe(&owner, [this] { OnLevelUP(); });
    PlayerReference::OnDrainMana.Subscribe(&owner, [this](float amount) { ConsumeMP(amount); });
    SceneObjects::SavePoint::OnRestSave.Subscribe(&owner, [this] { RecoveryAllPoints(); });
    inputs = std::make_unique<DebugInputs>(true);
    inputs->OnGodModeDown.Subscribe(&owner, [this] { OnSwitchGodMode(); });
    inputs->OnLevelUpDown.Subscribe(&owner, [this] { OnLevelUpDebug(); });
}

void PlayerStatus::Destroy() {
    if (inputs) inputs->Dispose();
    // Effects end while the controller and the player references are still in place, since their
    // callbacks reach into both.
    EndAllEffects();
    PlayerReference::Reset();
    for (EventBase* event : std::initializer_list<EventBase*>{
             &PlayerReference::OnUpdateArsenal, &PlayerReference::OnGiveXP, &PlayerReference::OnLevelUp,
             &PlayerReference::OnDrainMana, &SceneObjects::SavePoint::OnRestSave}) {
        event->UnsubscribeAll(controller);
    }
}

void PlayerStatus::FixedUpdate() {
    UpdateHeath();
    UpdateMana();
    UpdateStamina();
    UpdateEffects();
}

// Health can reach zero before the dying flag is up, so either one counts as dead.
bool PlayerStatus::Dead() const { return dying || CurrentHP() <= 0; }
bool PlayerStatus::HasStamina() const { return CurrentSP() > 0; }
int PlayerStatus::CurrentHP() const { return Attributes().CurrentHP; }
float PlayerStatus::CurrentMP() const { return Attributes().CurrentMP; }
float PlayerStatus::CurrentSP() const { return Attributes().CurrentSP; }
// Stores the value without clamping. Callers keep it within the maximum, and TakeDamage brings a
// negative result back to zero.
void PlayerStatus::SetCurrentHP(int value) {
    Attributes().CurrentHP = value;
    if (auto* hud = controller->HUD()) hud->UpdateHP(Attributes().HPPercentage());
}
void PlayerStatus::SetCurrentMP(float value) {
    Attributes().CurrentMP = value;
    if (auto* hud = controller->HUD()) hud->UpdateMP(Attributes().MPPercentage());
}
void PlayerStatus::SetCurrentSP(float value) {
    Attributes().CurrentSP = value;
    if (auto* hud = controller->HUD()) hud->UpdateSP(Attributes().SPPercentage());
}

bool PlayerStatus::RopeAvailable() const { return GodMode || controller->Inventory().HasRope(); }
bool PlayerStatus::AirDashAvailable() const {
    // Any stamina above zero is enough. The cost may then take it below zero, as in ConsumeSP.
    return GodMode || (controller->Inventory().HasAirDash() && HasStamina());
}
bool PlayerStatus::DoubleJumpAvailable() const { return GodMode || controller->Inventory().HasDoubleJump(); }

bool PlayerStatus::HasMana(float amount, bool notify) const {
    // God mode passes whatever the amount. Otherwise an amount equal to what is left is still
    // affordable.
    if (GodMode || amount <= CurrentMP()) return true;
    if (auto* hud = controller->HUD(); hud && notify)
        hud->NotifyLowMana(amount / static_cast<float>(Attributes().MaxMP()));
    return false;
}

void PlayerStatus::ConsumeMP(float amount) {
    // A cost that cannot be met in full takes nothing, so mana does not go below zero here.
    if (amount > CurrentMP()) return;
    SetCurrentMP(CurrentMP() - amount);
}

// Unlike mana, stamina may go into debt: 5 less a cost of 20 leaves -15. HasStamina then fails,
// and UpdateStamina uses the low rate until the debt is paid.
void PlayerStatus::ConsumeSP(int amount) { SetCurrentSP(CurrentSP() - static_cast<float>(amount)); }
void PlayerStatus::OnDashStart() { ConsumeSP(Settings().dashCost); }
void PlayerStatus::OnDodgeStart() { ConsumeSP(Settings().dodgeCost); }

void PlayerStatus::AddHP(int amount) {
    if (dying) return;
    // The sum is made in double, so a large amount cannot overflow an int before the maximum cuts
    // it down.
    SetCurrentHP(std::min(TruncateToInt(static_cast<double>(CurrentHP()) + amount), Attributes().MaxHP()));
}
void PlayerStatus::AddMP(int amount) {
    SetCurrentMP(std::min(CurrentMP() + static_cast<float>(amount), static_cast<float>(Attributes().MaxMP())));
}
void PlayerStatus::AddSP(int amount) {
    SetCurrentSP(std::min(CurrentSP() + static_cast<float>(amount), static_cast<float>(Attributes().MaxSP())));
}
void PlayerStatus::AddMaxHP() {
    if (!dying) SetCurrentHP(Attributes().MaxHP());
}
void PlayerStatus::AddMaxMP() { SetCurrentMP(static_cast<float>(Attributes().MaxMP())); }
void PlayerStatus::AddMaxSP() { SetCurrentSP(static_cast<float>(Attributes().MaxSP())); }

void PlayerStatus::RecoveryAllPoints() {
    // A dead hero gets nothing back until it is set on its feet.
    if (dying) return;
    AddMaxHP();
    AddMaxMP();
    AddMaxSP();
    // Ending an effect changes modifiers, so the loop walks a copy. Only damage over time is
    // ended, and other effects run on.
    const auto running = modifiers;
    for (const auto& effect : running) {
        if (dynamic_cast<TickDamage*>(effect.get())) End(effect.get());
    }
}

void PlayerStatus::UpdateAttributes() { Attributes().UpdateArsenal(controller->Inventory()); }

void PlayerStatus::Kill() { SetCurrentHP(0); }

void PlayerStatus::SetShielded(bool shielded) {
    isShielded = shielded;
    // Lowering the shield puts the spikes away too. Raising it does not bring them out, which
    // takes a call of its own.
    if (!shielded) ActivateSpikes(false);
}

void PlayerStatus::ActivateSpikes(bool active) {
    if (hasSpikes && controller->Arsenal().shieldSpikes) controller->Arsenal().shieldSpikes->SetActive(active);
}

void PlayerStatus::AddXP(int xp) {
    Attributes().AddXP(xp);
    if (auto* hud = controller->HUD()) hud->UpdateXP();
}

void PlayerStatus::OnLevelUP() {
    RecoveryAllPoints();
    if (auto* hud = controller->HUD()) {
        hud->UpdateXP();
        hud->LevelUp();
    }
    controller->VFX().LevelUp();
    controller->SFX().LevelUp();
    // The test is "at least", so a hero already past the level still completes the achievement on
    // its next level up.
    if (highLevelAchievement && Attributes().Level >= GameSettings::General().highLevel)
        highLevelAchievement->Complete();
}

void PlayerStatus::SpecialMove() {
    if (specialMoveAchievement) specialMoveAchievement->Complete();
}

void PlayerStatus::GameOver() {
    if (onGameOver) onGameOver->Invoke();
}

void PlayerStatus::OnSwitchGodMode() {
    // The platform's settings must allow this, otherwise the key does nothing.
    if (!GameSettings::Platform().godMode) return;
    GodMode = !GodMode;
    if (godMoveLabel) godMoveLabel->SetActive(GodMode);
}

void PlayerStatus::OnLevelUpDebug() {
    if (!GameSettings::Platform().levelUP) return;
    // Gives exactly what is missing: with 220 of 300 XP, it adds 80. Going through AddXP keeps to
    // the ordinary way of gaining XP.
    AddXP(Attributes().NextLevelXP - Attributes().CurrentXP);
}

void PlayerStatus::UpdateHeath() {
    if (Dead()) return;
    // Health is whole points, so fractions gather here. With a step of 0.02 seconds and a
    // regeneration of 2, each step adds 0.04, and a point comes about every 25 steps.
    hpRegenerationStack += Time::FixedDelta * Attributes().BonusHPRegen;
    if (hpRegenerationStack >= 1) {
        // Taking off 1 instead of clearing keeps the remainder. It is spent at full health as
        // well, so whole points are not saved up for the next wound.
        hpRegenerationStack -= 1;
        if (CurrentHP() < Attributes().MaxHP()) SetCurrentHP(CurrentHP() + 1);
    }
}

void PlayerStatus::UpdateMana() {
    const auto max = static_cast<float>(Attributes().MaxMP());
    if (GodMode) {
        // Refilled on each step, so whatever god mode spends is back by the next one.
        SetCurrentMP(max);
        return;
    }
    if (Dead() || CurrentMP() >= max) return;
    // The rate is a share of the maximum per second: a maximum of 200 at a rate of 0.05 and a
    // bonus of 1 gives 10 a second, whatever the step length.
    SetCurrentMP(std::min(
        max, CurrentMP() + Time::FixedDelta * max * Settings().defaultManaRegeneration * Attributes().BonusMPRegen));
}

void PlayerStatus::UpdateStamina() {
    const auto max = static_cast<float>(Attributes().MaxSP());
    if (GodMode) {
        SetCurrentSP(max);
        return;
    }
    // Blocking halts recovery altogether, but not the god mode refill above.
    if (Dead() || CurrentSP() >= max || controller->Blackboard().Blocking) return;
    // The slower or faster rate depends on the debt that ConsumeSP may leave. At exactly zero the
    // default rate already applies.
    const float rate = CurrentSP() < 0 ? Settings().lowStaminaRegeneration : Settings().defaultStaminaRegeneration;
    SetCurrentSP(std::min(max, CurrentSP() + rate * (Time::FixedDelta * max) * Attributes().BonusSPRegen));
}

// Compares addresses, not kinds: two effects of the same class are different entries.
bool PlayerStatus::IsRunning(const SkillEffect* effect) const {
    return std::ranges::any_of(modifiers, [&](const auto& running) { return running.get() == effect; });
}

void PlayerStatus::Run(std::shared_ptr<SkillEffect> effect) {
    // Listed before it starts, so anything that Start calls back into already finds it running.
    // The effect must have been prepared by now.
    modifiers.push_back(effect);
    effect->Start();
}

void PlayerStatus::End(const SkillEffect* effect) {
    const auto found = std::ranges::find_if(modifiers, [&](const auto& running) { return running.get() == effect; });
    if (found == modifiers.end()) return;
    // Taken out first: ending may reach back in here.
    const auto ending = *found;
    modifiers.erase(found);
    ending->End();
}

void PlayerStatus::UpdateEffects() {
    // Updates may start or end effects, which would upset a loop over modifiers itself. The copy
    // keeps each one alive, and one started during this pass gets its first update in the next
    // step.
    const auto running = modifiers;
    for (const auto& effect : running) {
        // An earlier one may have ended this one, or all of them.
        if (!IsRunning(effect.get())) continue;
        if (effect->Update()) End(effect.get());
    }
}

void PlayerStatus::EndAllEffects() {
    while (!modifiers.empty()) End(modifiers.back().get());
}

void PlayerStatus::AddEffect(const std::shared_ptr<EquipmentEffect>& effect) {
    // An effect already running is neither prepared nor started again, so its state is not reset
    // by a second call.
    if (!effect || IsRunning(effect.get())) return;
    PrepareEquipmentEffect(*effect);
    Run(effect);
}

void PlayerStatus::RemoveEffect(const std::shared_ptr<EquipmentEffect>& effect) {
    if (effect) End(effect.get());
}

void PlayerStatus::OnEquip(const EquipmentItemData* item) {
    if (!item) return;
    for (const auto& effect : item->equipmentEffects) {
        // Effects with other triggers wait for TriggerAllEquipmentSpecialEffect or OnDamageDealt.
        if (HasFlag(effect->effectTrigger, EffectTrigger::Equip)) AddEffect(effect);
    }
}

void PlayerStatus::OnUnequip(const EquipmentItemData* item) {
    if (!item) return;
    for (const auto& effect : item->equipmentEffects) {
        // A dodge's or a strong shot's effect ends with its state, not here.
        if (HasFlag(effect->effectTrigger, EffectTrigger::Equip) ||
            HasFlag(effect->effectTrigger, EffectTrigger::Dash)) {
            RemoveEffect(effect);
        }
    }
}

std::vector<std::shared_ptr<EquipmentEffect>> PlayerStatus::GetEffectsWithFlag(EffectTrigger trigger) const {
    std::vector<std::shared_ptr<EquipmentEffect>> found;
    // Reads what is worn at the moment of the call, so a change of equipment between two calls
    // changes the answer.
    for (const auto& item : controller->Inventory().GetAllEquippedItems()) {
        if (!item) continue;
        for (const auto& effect : item->equipmentEffects) {
            if (HasFlag(effect->effectTrigger, trigger)) found.push_back(effect);
        }
    }
    return found;
}

void PlayerStatus::TriggerAllEquipmentSpecialEffect(EffectTrigger trigger) {
    for (const auto& effect : GetEffectsWithFlag(trigger)) {
        // Skipped here instead of leaving it to AddEffect, so that triggered records just what
        // this call started.
        if (IsRunning(effect.get())) continue;
        AddEffect(effect);
        triggered.emplace_back(trigger, effect);
    }
}

void PlayerStatus::FinishAllEquipmentSpecialEffect(EffectTrigger trigger) {
    // What this trigger started ends, even when its item was taken off meanwhile (a change of build in a dodge).
    auto ending = GetEffectsWithFlag(trigger);
    std::erase_if(triggered, [&](const auto& started) {
        if (started.first != trigger) return false;
        ending.push_back(started.second);
        return true;
    });
    // Ending waits until the list is complete, because an End may reach back into triggered. An
    // effect found both ways appears twice, and its second removal finds nothing to do.
    for (const auto& effect : ending) RemoveEffect(effect);
}

// Gives each kind of effect what it needs before it starts. The lambdas hold this object's
// address, so effects must not outlive it while running. A kind not named here starts without
// preparation.
void PlayerStatus::PrepareEquipmentEffect(EquipmentEffect& effect) {
    const PlayerDamageGetter itemDamage = [this](const PlayerDamageData& data) { return GetItemEffectDamage(data); };
    const PlayerDamageGetter weaponDamage = [this](const PlayerDamageData& data) { return GetWeaponDamage(data); };
    Transform* pivot = PlayerReference::PlayerPivot.Get();
    auto& arsenal = controller->Arsenal();
    if (auto* saw = dynamic_cast<MagicSaw*>(&effect)) {
        saw->Prepare(pivot, itemDamage);
    } else if (auto* cutter = dynamic_cast<SkyCutter*>(&effect)) {
        cutter->Prepare(pivot, weaponDamage);
    } else if (auto* spikes = dynamic_cast<ImpactSpikes*>(&effect)) {
        spikes->Prepare([this](bool on) { SetHasSpikes(on); }, arsenal.shieldSpikes, itemDamage);
    } else if (auto* body = dynamic_cast<BodySpike*>(&effect)) {
        body->Prepare(arsenal.bodySpikesHitBox, itemDamage);
    } else if (auto* invincibility = dynamic_cast<Invincibility*>(&effect)) {
        auto& physics = controller->Physics();
        // The effect itself is the holder, so its end leaves alone an invincibility held by an
        // injury or by another effect.
        invincibility->Prepare([&physics, holder = invincibility] { physics.HoldInvincible(holder, true); },
                               [&physics, holder = invincibility] { physics.HoldInvincible(holder, false); });
    }
}

void PlayerStatus::OnDamageDealt(const DamageInfo& info) {
    ApplyHitEffect(info, info.SenderEffects);
    for (const auto& effect : GetEffectsWithFlag(EffectTrigger::DealtDamage)) {
        // One still running from an earlier hit is left to finish, not started over with the new
        // one.
        if (IsRunning(effect.get())) continue;
        auto* chain = dynamic_cast<ChainLighting*>(effect.get());
        if (!chain) {
            // Through a reference to a polymorphic type, typeid gives the effect's actual class,
            // so the error names that and not the base.
            const SkillEffect& named = *effect;
            throw NotImplementedError(ShortTypeName(typeid(named)));
        }
        chain->Prepare(info, [this](const PlayerDamageData& data) { return GetWeaponDamage(data); });
        // Started directly, since it has just been prepared with the hit, which AddEffect does not
        // know.
        Run(effect);
    }
}

// Immunity keeps off damage over time of its type, in ApplyHitEffect. The direct damage of a hit
// does not consult it.
bool PlayerStatus::CheckImmunity(DamageType type) const {
    return std::ranges::any_of(modifiers, [&](const auto& effect) {
        const auto* immunity = dynamic_cast<const Immunity*>(effect.get());
        return immunity && immunity->type == type;
    });
}

void PlayerStatus::ApplyHitEffect(const DamageInfo& info, const HitEffectList& effects) {
    for (const auto& effect : effects) {
        if (!effect) continue;
        if (dynamic_cast<TickDamage*>(effect.get()) && CheckImmunity(info.Damage.DamageType)) continue;
        // A second hit of a kind replaces the first.
        const auto same = std::ranges::find_if(modifiers, [&](const auto& running) {
            const SkillEffect &a = *running, &b = *effect;
            // The kind is the exact class, so a TickDamage gives way to another TickDamage even if
            // their damage types differ.
            return typeid(a) == typeid(b);
        });
        // The old one ends before the new one is prepared. This matters when both are the same
        // object, which would otherwise be set up while still running and then ended.
        if (same != modifiers.end()) End(same->get());
        PrepareHitEffect(effect, info);
    }
}

void PlayerStatus::PrepareHitEffect(const std::shared_ptr<HitEffect>& effect, const DamageInfo& info) {
    Log::Info("Damage");
    if (auto* tick = dynamic_cast<TickDamage*>(effect.get())) {
        UI::Gameplay::PlayerUI* hud = controller->HUD();
        // Each tick comes back through TakeDamage, so it can kill, and can end this very effect
        // while it is being updated.
        tick->Prepare(
            [this](Damage& damage, bool showVFX, bool apply) { TakeDamage(damage, showVFX, apply); }, info,
            hud ? TickDamage::IconSwitch([hud](DamageType type, bool shown) { hud->SetActiveDamageIcon(type, shown); })
                : TickDamage::IconSwitch());
    } else if (auto* steal = dynamic_cast<Morvaine::Steal*>(effect.get())) {
        steal->Prepare(info, PlayerReference::PlayerCenter.Get(),
                       [this](AttributePoints type, int amount) { Steal(static_cast<int>(type), amount); });
    }
    Run(effect);
}

void PlayerStatus::DrinkPotion(const PotionItemData& potion) {
    Transform* center = controller->VFX().bodyCenter.Get();
    for (const auto& effect : potion.drinkEffects) {
        if (!effect) continue;
        // Drinking again while the effect runs extends what is there: a restore stacks and a
        // booster renews. Neither is prepared or started a second time.
        if (IsRunning(effect.get())) {
            if (auto* restore = dynamic_cast<RestorePoints*>(effect.get())) restore->Stack();
            if (auto* booster = dynamic_cast<AttributeBooster*>(effect.get())) booster->Renew();
            continue;
        }
        if (auto* restore = dynamic_cast<RestorePoints*>(effect.get())) {
            restore->Prepare([this](AttributePoints type, int value) { OnRestorePoint(static_cast<int>(type), value); },
                             center);
        } else if (auto* booster = dynamic_cast<AttributeBooster*>(effect.get())) {
            booster->Prepare(center);
        }
        Run(effect);
    }
}

void PlayerStatus::OnRestorePoint(int type, int value) {
    switch (static_cast<AttributePoints>(type)) {
        case AttributePoints::HeathPoints: AddHP(value); return;
        case AttributePoints::ManaPoints: AddMP(value); return;
        case AttributePoints::StaminaPoints: AddSP(value); return;
    }
    // A value outside the three kinds of points is an error, not a silent loss.
    throw NotImplementedError(std::to_string(type));
}

void PlayerStatus::Steal(int type, int amount) {
    switch (static_cast<AttributePoints>(type)) {
        case AttributePoints::StaminaPoints: AddSP(amount); return;
        case AttributePoints::ManaPoints:
            AddMP(amount);
            // The effect is given the amount stolen, even when the maximum let less of it through.
            controller->VFX().StealingMP(amount);
            return;
        case AttributePoints::HeathPoints:
            // A fallen hero regains nothing, and is shown nothing regained.
            if (dying) return;
            AddHP(amount);
            controller->VFX().StealingHP(amount);
            return;
    }
    throw NotImplementedError(std::to_string(type));
}

void PlayerStatus::AddProjectileEffects(Projectile& projectile) {
    for (const auto& effect : modifiers) {
        if (auto* trail = dynamic_cast<MagicTrail*>(effect.get())) {
            // Each projectile gets its own roll, and trail damage is never critical.
            trail->Setup(projectile.transform, GetDamage(trail->playerDamageData, false));
        }
    }
}

int PlayerStatus::CalculateCritical(int value, bool& critical) const {
    critical = false;
    const float chance = Attributes().TotalCriticalChance();
    // A chance of 25 is critical when the draw is 25 or lower. Zero is kept out beforehand, since
    // a draw of exactly 0 would otherwise pass.
    if (chance > 0) critical = chance >= Random::Range(0.f, 100.f);
    // With a multiplier of 1.5, a value of 5 gives 7.5 and becomes 8, while 3 gives 4.5 and
    // becomes 4.
    if (critical) value = RoundHalfToEven(Settings().criticalDamageMultiplier * static_cast<float>(value));
    return value;
}

SharedDamage PlayerStatus::GetDamage(const PlayerDamageData& playerDamage, bool canCritical) const {
    // The attribute part is fixed and the weapon part is random. A critical multiplies their sum,
    // not just the roll.
    int value =
        Attributes().GetAttributeDamage(playerDamage) + VectorExtensions::RandomRange(playerDamage.damage.Value);
    bool critical = false;
    if (canCritical) value = CalculateCritical(value, critical);
    return std::make_shared<Damage>(playerDamage.damage, controller, value, critical);
}

// The range comes separately from the damage data, because the inventory works it out, while the
// data goes into the Damage with the result.
SharedDamage PlayerStatus::Roll(Vector2Int range, const DamageData& data, bool canCritical) const {
    bool critical = false;
    int value = VectorExtensions::RandomRange(range);
    if (canCritical) value = CalculateCritical(value, critical);
    return std::make_shared<Damage>(data, controller, value, critical);
}

SharedDamage PlayerStatus::GetPhysicalDamage() const {
    DamageData data;
    const Vector2Int range = controller->Inventory().GetPhysicalDamage(data);
    return Roll(range, data, true);
}

SharedDamage PlayerStatus::GetMagicDamage() const {
    DamageData data;
    const Vector2Int range = controller->Inventory().GetMagicDamage(data);
    return Roll(range, data, true);
}

SharedDamage PlayerStatus::GetWeaponDamage(const PlayerDamageData& playerDamage) const {
    return Roll(controller->Inventory().GetWeaponDamage(playerDamage), playerDamage.damage, true);
}

void PlayerStatus::TakeDamage(Damage& damage, bool /*showVFX*/, bool applyHitEffects) {
    // From the first blow that kills until the hero is set on its feet, nothing more reaches it: not even a tick.
    if (dying) return;
    // Effects that answer a hit start before health is taken, so they are running when the
    // attributes are read for the loss.
    TriggerAllEquipmentSpecialEffect(EffectTrigger::TakeHit);
    ApplyDamage(damage);
    const DamageInfo info(damage, controller);
    controller->InvokeTakeDamage(info);
    // This comes before the check for death, so a killing blow also starts its effects.
    // EndAllEffects below then clears them.
    if (applyHitEffects) ApplyHitEffect(info, info.ReceiverEffects);
    if (CurrentHP() > 0) return;
    // The loss may have overshot: 5 health less 12 is -7, shown and stored as 0.
    SetCurrentHP(0);
    controller->Die();
    Analytics::AnalyticsManager::PlayerDeath(damage.SenderName());
    EndAllEffects();
}

int PlayerStatus::ApplyDamage(Damage& damage) {
    // When no difficulty has been stored it counts as 0, which scales damage by 0.75.
    const int difficulty = Preferences::GetInt("difficulty", 0);
    const float factor = difficulty == 1 ? 1.f : difficulty == 0 ? 0.75f : 0.5f;
    // Armour gives diminishing returns: a multiplier of 2 and a defense of 50 make 100 / 200, half
    // the damage. A hit of 40 at a factor of 0.75 is 30, and so becomes 15.
    const float x = (factor * static_cast<float>(damage.Value)) *
                    (100.f / (Settings().armorMultiplier * static_cast<float>(Attributes().Defense()) + 100.f));
    int loss = RoundHalfToEven(static_cast<double>(x));
    if (controller->Blackboard().Blocking) {
        // The setting is a percentage of what gets through: at 30, a loss of 15 gives 4.5 and
        // rounds to 4.
        loss = RoundHalfToEven(static_cast<double>(Settings().handBlockDamageTaken * static_cast<float>(loss) / 100.f));
    }
    // A hit costs at least one point, however strong the armour or the block.
    if (loss <= 0) loss = 1;
    // Coming after armour and block, this makes a lethal hit take all the health that is left, and
    // more if the hit was worth more.
    if (damage.Lethal) loss = std::max(loss, CurrentHP());
    SetCurrentHP(TruncateToInt(static_cast<double>(CurrentHP()) - loss));
    if (const auto references = Gameplay::GameplayController::GameplayReferences()) {
        // The popup shows the whole loss, even where it exceeds the health that was left.
        if (popupPoint) references->PlayerDamagePopup(popupPoint->Position(), loss, damage.DamageType);
        if (controller->centerPoint) references->AddTickDamageEffect(*controller->centerPoint, damage.DamageType);
    }
    return loss;
}

}  // namespace Morvaine
