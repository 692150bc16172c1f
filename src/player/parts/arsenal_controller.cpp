/*
 * Turns worn items and button presses into the hero's fighting. UpdateArsenal copies the
 * inventory's slots into fields here and dresses the animator; the Try methods read those fields,
 * with cooldowns, stamina, mana and ammunition, to choose a state, and answer whether one was
 * entered. The Spawn, Shoot and Throw methods then take projectiles from the pool, give them
 * attacker and damage, and pay in mana or items. Init must come first, since it stores the
 * controller through which the rest reaches inventory, status, animator and current state.
 */
#include "player/parts/arsenal_controller.hpp"

#include "core/pool/object_pool.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/effects/spawners.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/projectiles/spell_projectile.hpp"
#include "data/settings/item_settings.hpp"
#include "data/settings/player_settings.hpp"
#include "player/player_controller.hpp"
#include "player/states/state_kit.hpp"

namespace Morvaine {

// Must run before the arsenal is used. The special move controller is made before UpdateArsenal,
// because SetWeapon passes a weapon's commands on only when that controller exists; the other way
// round, a weapon worn from the start would have none until the next update.
void ArsenalController::Init(PlayerController& owner) {
    controller = &owner;
    specialMoveController = std::make_unique<SpecialMoveController>([this] { OnExecuteSpecial(); }, *owner.transform);
    if (thrustSpecial) thrustSpecial->sceneObject->SetActive(false);
    // The getter asks Status at each call instead of holding a number, so a change in the hero's
    // stats reaches the blows without setting them up again.
    const DamageGetter physical = [this] { return controller->Status().GetPhysicalDamage(); };
    for (EquippedHitbox* set : {&lightHitBox, &heavyHitBox, &mageHitBox, &assassinHitBox, &scourgeHitBox}) {
        set->SetDamageGetter(physical);
        set->SetAttacker(&owner);
        // Blows are numbered 0 to 2 and start switched off; SetActiveHitBox turns one on when its
        // attack reaches it.
        for (int blow = 0; blow < 3; ++blow) set->SetActiveHitBox(false, blow);
    }
    // The direct call takes in what is worn already; the subscription after it brings only later
    // changes.
    UpdateArsenal();
    PlayerReference::OnUpdateArsenal.Subscribe(&owner, [this] { UpdateArsenal(); });
}

// The owner is the key that Init subscribed under, so the same pointer removes the handler. That
// handler captures this object and must not outlive it. Without a prior Init there is no key, and
// nothing is unsubscribed.
void ArsenalController::Destroy() {
    if (controller) PlayerReference::OnUpdateArsenal.UnsubscribeAll(controller);
    specialMoveController.reset();
}

// Guards and parries come through here as well as blows, so they too raise PlayerAttack, and they
// raise it before the state changes.
template <class T>
void ArsenalController::SwitchState() {
    PlayerReference::PlayerAttack();
    controller->SwitchState<T>();
}

// The constant false lets a Try method show the notice and refuse the press in a single return.
bool ArsenalController::NotifyNoWeapon() {
    if (auto* hud = controller->HUD()) hud->NotifyNoWeapon();
    return false;
}

bool ArsenalController::CanUseShield() const { return controller->Inventory().WeaponWithShield(); }
bool ArsenalController::HaveStamina() const { return controller->Status().HasStamina(); }
// The cast also accepts states derived from JumpPS, and a null current state counts as not
// jumping.
bool ArsenalController::InJump() const { return dynamic_cast<JumpPS*>(controller->CurrentState()) != nullptr; }

// Works in two passes over a snapshot: the first compares each slot's worn item with the inventory
// and takes off what left, the second stores and puts on what came. Unchanged slots are skipped,
// so their effects are not applied twice.
void ArsenalController::UpdateArsenal() {
    const auto& inventory = controller->Inventory();
    struct Slot {
        SlotType type;
        Ref<EquipmentItemData> worn;
        /// Keeps the item when it is of the slot's kind, and answers what it kept.
        std::function<EquipmentItemData*(EquipmentItemData*, bool)> take;
    };
    // Builds a slot around one field, held by reference, with the field's own item type as the
    // filter. An item of another kind casts to null and is treated as an empty slot. With keep
    // false the field stays untouched, which is what lets the first pass only look.
    const auto mirror = [&](SlotType type, auto& field) {
        using T = std::remove_reference_t<decltype(*field)>;
        return Slot{type, field, [&field](EquipmentItemData* item, bool keep) -> EquipmentItemData* {
                        T* kept = dynamic_cast<T*>(item);
                        if (keep) field = kept;
                        return kept;
                    }};
    };
    Slot slots[] = {mirror(SlotType::Weapon, currentWeapon),
                    mirror(SlotType::SubWeapon, subWeapon),
                    mirror(SlotType::Arrow, arrow),
                    mirror(SlotType::Armor, armor),
                    mirror(SlotType::Shield, currentShield),
                    mirror(SlotType::PrimaryAcessory, primaryAccesory),
                    mirror(SlotType::SecondaryAcessory, secondaryAccesory),
                    mirror(SlotType::PrimaryPotion, primaryPotion),
                    mirror(SlotType::SecondaryPotion, secondaryPotion)};
    // Everything that left comes off before anything arrives, so that an item that only changed slots is worn
    // with its effects on.
    std::vector<std::pair<Slot*, EquipmentItemData*>> arriving;
    // Take a ring moved from the secondary to the primary accessory. This pass finds the primary
    // changed from null to ring, then the secondary from ring to null, and unequips the ring once;
    // the next pass equips it once. Done slot by slot, the ring would be put on first and taken
    // off after, leaving its effects off.
    for (auto& slot : slots) {
        EquipmentItemData* now = slot.take(inventory.GetEquippedItem(slot.type), false);
        if (now == slot.worn.Get()) continue;
        if (slot.worn) controller->Status().OnUnequip(slot.worn);
        // An emptied slot is recorded too, with a null item, so that the second pass clears its
        // field.
        arriving.emplace_back(&slot, now);
    }
    for (auto& [slot, item] : arriving) {
        slot->take(item, true);
        if (item) controller->Status().OnEquip(item);
    }
    // Runs even when no slot changed, and only after the fields are settled, since it reads the
    // weapon and shield from them.
    SetWeapon();
}

// Brings the animator and the special move commands in line with the mirrored fields. It can be
// called again at will, as it sets the whole look from scratch.
void ArsenalController::SetWeapon() {
    auto& animator = controller->Animator();
    // A worn shield still gets its sprites below when the weapon does not go with one; it is only
    // kept hidden.
    const bool shown = currentShield && CanUseShield();
    if (currentShield) {
        animator.SetShield(currentShield->gameSprite);
        animator.SetShieldAutomation(currentShield->gameSprite, currentShield->sideShield, currentShield->backShield);
    }
    animator.ShowShield(shown);
    // Empty hands clear the weapon's look and its commands, so that nothing of the former weapon
    // lingers.
    if (!currentWeapon) {
        animator.SetCurrentWeapon(nullptr, nullptr, nullptr);
        animator.SetWeaponSprite(nullptr);
        if (specialMoveController) specialMoveController->RemoveCommands();
        return;
    }
    if (specialMoveController) {
        if (currentWeapon->specialMove) {
            specialMoveController->SetCommands(currentWeapon->specialMove->commands);
        } else {
            // A weapon without a special move must drop the commands that the previous weapon set.
            specialMoveController->RemoveCommands();
        }
    }
    animator.SetCurrentWeapon(currentWeapon->animator, currentWeapon->backWeaponSprite, currentWeapon->weaponMaterial);
    animator.SetWeaponSprite(currentWeapon->gameSprite);
}

// The condition is an argument, so it is worked out before this runs, together with any HUD notice
// it gives, even when the answer is no.
template <class T>
bool ArsenalController::SwitchIf(bool allowed) {
    if (!allowed) return false;
    SwitchState<T>();
    return true;
}

// Only the Range class needs ammunition here. The other classes, Mage included, strike with the
// melee state, and no stamina or mana is asked for at this point.
bool ArsenalController::TryStandPrimary() {
    if (!currentWeapon) return NotifyNoWeapon();
    if (CurrentClass() == WeaponClass::Range) return SwitchIf<StandRangeShootPS>(CanShootArrow());
    return SwitchIf<StandMeleeAttackPS>(true);
}

bool ArsenalController::TryCrouchPrimary() {
    if (!currentWeapon) return NotifyNoWeapon();
    if (CurrentClass() == WeaponClass::Range) return SwitchIf<CrouchRangeShootPS>(CanShootArrow());
    return SwitchIf<CrouchMeleeAttackPS>(true);
}

bool ArsenalController::TryAirPrimary() {
    if (!currentWeapon) return NotifyNoWeapon();
    if (CurrentClass() == WeaponClass::Range) {
        if (!CanShootArrow()) return false;
        // Shots have one state for the rise and another for the fall, while the melee blow below
        // uses the same state for both.
        return InJump() ? SwitchIf<AirRangeShootJumpPS>(true) : SwitchIf<AirRangeShootFallPS>(true);
    }
    return SwitchIf<AirMeleeAttackPS>(true);
}

// The main weapon plays no part: a sub weapon can be thrown with empty hands.
bool ArsenalController::TryStandSubWeapon() { return SwitchIf<StandSubWeaponPS>(CanSubWeapon()); }

bool ArsenalController::TryAirSubWeapon() {
    if (!CanSubWeapon()) return false;
    return InJump() ? SwitchIf<JumpSubWeaponPS>(true) : SwitchIf<FallingSubWeaponPS>(true);
}

/// A guard or a parry needs stamina; without it the press does nothing.
template <class T>
bool ArsenalController::SwitchWithStamina() {
    if (!HaveStamina()) return false;
    SwitchState<T>();
    return true;
}

// Empty hands are no refusal here, unlike the primary attack: the hero guards. LightMelee,
// HeavyMelee and Scourge reach the same guard through the default case.
bool ArsenalController::TryStandSecondary() {
    if (!currentWeapon) return SwitchWithStamina<StandBlockPS>();
    switch (CurrentClass()) {
        case WeaponClass::Assassin: return SwitchWithStamina<StandDeflectionPS>();
        // The strong shot waits for both its own cooldown and the ordinary shot's, which
        // CanShootArrow checks. Its own is tested first, so a press during that cooldown gives no
        // notice about missing arrows.
        case WeaponClass::Range: return SwitchIf<StandStrongShootPS>(RangedStrongShotEnabled() && CanShootArrow());
        case WeaponClass::Mage: return SwitchIf<StandRangeSpellPS>(RangedSpellEnabled() && HasManaForMagic());
        default: return SwitchWithStamina<StandBlockPS>();
    }
}

bool ArsenalController::TryCrouchSecondary() {
    if (!currentWeapon) return SwitchWithStamina<CrouchBlockPS>();
    switch (CurrentClass()) {
        // The parry, like the strong shot below, uses its standing state from a crouch; only the
        // guard and the spell have crouched ones.
        case WeaponClass::Assassin: return SwitchWithStamina<StandDeflectionPS>();
        case WeaponClass::Range: return SwitchIf<StandStrongShootPS>(RangedStrongShotEnabled() && CanShootArrow());
        case WeaponClass::Mage: return SwitchIf<CrouchRangeSpellPS>(RangedSpellEnabled() && HasManaForMagic());
        default: return SwitchWithStamina<CrouchBlockPS>();
    }
}

// Guard, parry and spell each have a jumping and a falling state, chosen by whether the hero is in
// a jump; the strong shot has one for both.
bool ArsenalController::TryAirSecondary() {
    const bool rising = InJump();
    if (!currentWeapon) return rising ? SwitchWithStamina<JumpBlockPS>() : SwitchWithStamina<FallingBlockPS>();
    switch (CurrentClass()) {
        case WeaponClass::Assassin:
            return rising ? SwitchWithStamina<AirDeflectionJumpPS>() : SwitchWithStamina<AirDeflectionFallPS>();
        case WeaponClass::Range: return SwitchIf<AirStrongShootPS>(RangedStrongShotEnabled() && CanShootArrow());
        case WeaponClass::Mage: {
            if (!RangedSpellEnabled() || !HasManaForMagic()) return false;
            return rising ? SwitchIf<JumpRangeSpellPS>(true) : SwitchIf<FallingRangeSpellPS>(true);
        }
        default: return rising ? SwitchWithStamina<JumpBlockPS>() : SwitchWithStamina<FallingBlockPS>();
    }
}

const AttackWindow& ArsenalController::GetWindowFromWeaponClass() const {
    return GameSettings::Player().actionWindows.WindowsOf(CurrentClass());
}

// Null means that there is no blow to switch, either for want of a weapon or because the class is
// Range. Callers must check for it.
EquippedHitbox* ArsenalController::CurrentHitboxes() {
    if (!currentWeapon) return nullptr;
    switch (CurrentClass()) {
        case WeaponClass::LightMelee: return &lightHitBox;
        case WeaponClass::HeavyMelee: return &heavyHitBox;
        case WeaponClass::Mage: return &mageHitBox;
        case WeaponClass::Assassin: return &assassinHitBox;
        case WeaponClass::Scourge: return &scourgeHitBox;
        case WeaponClass::Range: return nullptr;
    }
    // The switch has no default, so this answers for a value outside the named classes.
    return nullptr;
}

// The state is remembered even when the class has no hit boxes. Only Attacking turns the blow on;
// Ready and WaitingNewState both turn it off.
void ArsenalController::SetActiveHitBox(HitBoxState state, int index) {
    hitBoxState = state;
    if (EquippedHitbox* set = CurrentHitboxes()) set->SetActiveHitBox(state == HitBoxState::Attacking, index);
}

// Finds which blow of the current weapon owns a transform: 0, 1 or 2, or -1 when none does. A null
// transform, a weapon without hit boxes and an unset blow all lead to -1 or are skipped.
int ArsenalController::ComboBlowOf(const Transform* hitBox) {
    const EquippedHitbox* set = CurrentHitboxes();
    for (int blow = 0; set && hitBox && blow < 3; ++blow) {
        if (const PlayerCombatHitbox* box = set->At(blow); box && box->transform == hitBox) return blow;
    }
    return -1;
}

// Moves the weapon's pivot to the point that suits the state. The particular shots are tested
// before the broad crouched, air and ground kinds, because a state that is both would otherwise be
// caught by the broad test.
void ArsenalController::SetWeaponPivot(const PlayerState* state) {
    auto& animator = controller->Animator();
    // The turn is undone first, even for a null state, so the tilt of a strong shot does not carry
    // over into the next one.
    animator.SetWeaponPivotRotation({});
    if (!state) return;
    const Transform* point = nullptr;
    if (dynamic_cast<const StandRangeShootPS*>(state)) {
        point = standRangeShotPivotPoint;
    } else if (dynamic_cast<const AirRangeShootJumpPS*>(state) || dynamic_cast<const AirRangeShootFallPS*>(state)) {
        point = airRangeShotPivotPoint;
    } else if (dynamic_cast<const CrouchRangeShootPS*>(state)) {
        point = crouchRangeShotPivotPoint;
    } else if (dynamic_cast<const StandStrongShootPS*>(state) || dynamic_cast<const AirStrongShootPS*>(state)) {
        point = strongShootRangePivotPoint;
        // The bow tilts for the strong shot, turning about the depth axis.
        animator.SetWeaponPivotRotation(
            Quaternion::AngleAxis(GameSettings::Player().physics.strongShootRotationDegrees, {0, 0, 1}));
    } else if (dynamic_cast<const MultipleArrowsPS*>(state)) {
        point = specialMultipleArrowsPivotPoint;
    } else if (dynamic_cast<const CrouchedSPS*>(state)) {
        point = crouchPrimaryPivotPoint;
    } else if (dynamic_cast<const AirSPS*>(state)) {
        point = airPrimaryPivotPoint;
    } else if (dynamic_cast<const GroundSPS*>(state)) {
        point = standPrimaryPivotPoint;
    }
    // A state that matches nothing, or whose point is unset, leaves the weapon at its last
    // position.
    if (point) animator.SetWeaponPivotPosition(point->LocalPosition());
}

void ArsenalController::SetShieldPivot(const PlayerState* state) {
    // A crouched state keeps the shield where it was. The test stands ahead of the others so that
    // it wins even if the state is also a ground one.
    if (!state || dynamic_cast<const CrouchedSPS*>(state)) return;
    const Transform* point = nullptr;
    if (dynamic_cast<const AirSPS*>(state)) {
        point = airSecondaryPivotPoint;
    } else if (dynamic_cast<const GroundSPS*>(state) || dynamic_cast<const SlightInjuryPS*>(state) ||
               dynamic_cast<const CriticalInjuryPS*>(state)) {
        point = standSecondaryPivotPoint;
    }
    if (point) controller->Animator().SetShieldPivotPosition(point->LocalPosition());
}

void ArsenalController::SetActiveShield(bool active) {
    if (shield) shield->Active(active, CurrentShieldClass());
}

bool ArsenalController::HasManaForMagic() const {
    return currentWeapon && controller->Status().HasMana(currentWeapon->magic.manaCost, true);
}
// The presence of the key in the buffer is the cooldown itself, here and in the three ranged
// checks below; nothing is timed in this class.
bool ArsenalController::SubWeaponEnabled() const {
    return !controller->Buffer().HasKey(PlayerBlackboard::SubWeaponCooldown);
}
bool ArsenalController::RangedSpellEnabled() const {
    return !controller->Buffer().HasKey(PlayerBlackboard::RangedSpellCooldown);
}
bool ArsenalController::RangedShotEnabled() const {
    return !controller->Buffer().HasKey(PlayerBlackboard::RangedShootCooldown);
}
bool ArsenalController::RangedStrongShotEnabled() const {
    return !controller->Buffer().HasKey(PlayerBlackboard::RangedShootStrongCooldown);
}
// The slot can still hold an arrow type whose count has run out, so both are checked.
bool ArsenalController::HaveArrow() const { return arrow && controller->Inventory().GetQuantityOfItem(arrow) > 0; }

// Not a plain question: it notifies the HUD when arrows are lacking, so ask once per press. During
// the cooldown it refuses silently.
bool ArsenalController::CanShootArrow() const {
    if (!RangedShotEnabled()) return false;
    if (HaveArrow()) return true;
    if (auto* hud = controller->HUD()) hud->NotifyNoArrow();
    return false;
}

bool ArsenalController::CanSubWeapon() const {
    if (!SubWeaponEnabled()) return false;
    if (subWeapon) return true;
    if (auto* hud = controller->HUD()) hud->NotifyNoSubWeapon();
    return false;
}

// The stored reference alone proves nothing, since a pooled arrow may have been switched off or
// moved elsewhere. It counts as nocked only while it is active and still a child of the weapon
// pivot.
bool ArsenalController::ArrowNocked() const {
    return arrowInstance && arrowInstance->sceneObject->IsActiveSelf() && weaponPivot &&
           arrowInstance->transform->Parent() == weaponPivot.Get();
}

// Chooses the point that SpawnSpell will read later, so it has to be called before the spell
// leaves. An unmatched state keeps the last choice.
void ArsenalController::SetSpellPivotPoint(const PlayerState* state) {
    if (!state) return;
    if (dynamic_cast<const CrouchedSPS*>(state)) {
        spellThrowPoint = crouchSpellPivotPoint;
    } else if (dynamic_cast<const AirSPS*>(state)) {
        spellThrowPoint = airSpellPivotPoint;
    } else if (dynamic_cast<const GroundSPS*>(state) || dynamic_cast<const SlightInjuryPS*>(state) ||
               dynamic_cast<const CriticalInjuryPS*>(state)) {
        spellThrowPoint = standSpellPivotPoint;
    }
}

// Puts an arrow on the string, or answers true at once if one is there, so repeated calls do not
// stack arrows. No arrow leaves the inventory here; ShootArrow takes it, and a nocked arrow put
// away again costs nothing.
bool ArsenalController::SpawnArrow() {
    if (ArrowNocked()) return true;
    // A reference that is no longer nocked is only forgotten, not returned to the pool, because
    // the arrow is not on this string any more.
    arrowInstance = nullptr;
    if (!HaveArrow() || !arrow->prefab || !weaponPivot) return false;
    // Parenting it to the weapon pivot makes it follow the bow, and is also what ArrowNocked looks
    // for.
    arrowInstance =
        ObjectPool::SpawnPooledObject(arrow->prefab, weaponPivot->Position(), weaponPivot->Rotation(), weaponPivot);
    const auto& items = GameSettings::Item();
    arrowInstance->Init(items.stuckArrowRandomRotationRange, items.stuckArrowTimeToDispawn,
                        items.arrowShootGravityScale);
    controller->Status().AddProjectileEffects(*arrowInstance);
    return true;
}

void ArsenalController::DispawnArrow() {
    if (ArrowNocked()) ObjectPool::ReturnToPool(arrowInstance);
    arrowInstance = nullptr;
}

// Looses the nocked arrow, nocking one first if need be. If the weapon has changed to another
// class meanwhile, the arrow is put away instead; a failed spawn ends the shot with nothing spent.
void ArsenalController::ShootArrow(bool strong) {
    if (!currentWeapon || CurrentClass() != WeaponClass::Range) {
        DispawnArrow();
        return;
    }
    if (!SpawnArrow()) return;
    Vector2 velocity = GameSettings::Item().arrowShootVelocity;
    if (strong) {
        const float angle = GameSettings::Player().physics.strongShootRotationDegrees * DegreesToRadians;
        // Keeps the speed and replaces the direction. For example, a setting of (3, 4) has length
        // 5; at 30 degrees it becomes about (4.33, 2.5), and a facing of -1 then makes it (-4.33,
        // 2.5).
        velocity = Vector2{std::cos(angle), std::sin(angle)} * velocity.Length();
    }
    const Ref<ArrowProjectile> shot = arrowInstance;
    // The field is emptied before the arrow flies, so DispawnArrow no longer has it to return and
    // the next SpawnArrow takes another.
    arrowInstance = nullptr;
    shot->SetAttacker(controller);
    shot->PrepareToShoot();
    // The facing alone turns it: a tilted bow keeps the arrow's speed.
    const float facing = controller->Physics().Direction();
    shot->ShootExplicitVelocity(controller->Status().GetPhysicalDamage(), {velocity.x * facing, velocity.y});
    controller->Inventory().RemoveItem(arrow, 1);
}

// Spends the mana without checking it: the Try methods ask beforehand. A weapon with no spell
// projectile returns before the cost.
void ArsenalController::SpawnSpell() {
    if (!currentWeapon || !currentWeapon->magic.spellProjectile) return;
    const Magic& magic = currentWeapon->magic;
    controller->Status().ConsumeMP(magic.manaCost);
    // Until SetSpellPivotPoint has chosen a point, the spell leaves from the weapon pivot. The
    // point gives only the position; the rotation comes from the body, so the spell goes the way
    // the hero faces.
    const Transform* from = spellThrowPoint ? spellThrowPoint.Get() : weaponPivot.Get();
    const auto spell = ObjectPool::SpawnPooledObject(magic.spellProjectile, from->Position(),
                                                     controller->Physics().Transform().Rotation());
    spell->SetupLifetimeProjectile(magic.duration);
    spell->SetAttacker(controller);
    controller->Status().AddProjectileEffects(*spell);
    spell->Shoot(controller->Status().GetMagicDamage(), magic.speed);
}

// The mana is paid as soon as there is a weapon. The visual and the hit are independent after
// that: either may be unset, and they appear at different points.
void ArsenalController::SpawnShortSpell() {
    if (!currentWeapon) return;
    const Magic& magic = currentWeapon->magic;
    controller->Status().ConsumeMP(magic.manaCost);
    const Quaternion facing = controller->Physics().Transform().Rotation();
    if (magic.shortSpellVFX && weaponPivot) {
        ObjectPool::SpawnPooledObject(magic.shortSpellVFX.Get(), weaponPivot->Position(), facing);
    }
    if (!magic.shortSpell || !shortSpellThrowPoint) return;
    const auto hit = ObjectPool::SpawnPooledObject(magic.shortSpell, shortSpellThrowPoint->Position(), facing);
    hit->SetDamage(controller->Status().GetMagicDamage());
    hit->SetAttacker(controller);
    // The pool keeps the last time; the burst lasts as long as the template says.
    const auto life = hit->GetComponent<Lifetime>(), original = magic.shortSpell->GetComponent<Lifetime>();
    if (life && original) life->SetLifeTime(original->lifeTime);
}

void ArsenalController::ThrowSubWeapon() {
    if (!subWeapon || !subWeapon->prefab) return;
    // Any animation type other than FrontThrow uses the oblique point. If the chosen point is
    // unset, the throw ends before an item is spent.
    const Transform* point =
        subWeapon->animationType == SubWeaponType::FrontThrow ? frontThrowPoint.Get() : obliqueThrowPoint.Get();
    if (!point) return;
    // This copy is captured by the damage getter below, so a projectile in flight keeps the damage
    // of the weapon it was thrown as, even after another is put in the slot.
    const Ref<SubWeaponItemData> thrown = subWeapon;
    const auto projectile = ObjectPool::SpawnPooledObject(thrown->prefab, point->Position(), point->Rotation());
    // Trail and lifetime are optional parts of the prefab. Where present they are set at each
    // throw, since a pooled projectile may still carry the values of its last use.
    if (const auto trail = projectile->template GetComponent<TrailGenerator>()) trail->Init(thrown->trailData);
    if (const auto lifetime = projectile->template GetComponent<Lifetime>())
        lifetime->SetLifeTime(thrown->maximumLifetime);
    projectile->SetGravityScale(thrown->gravityScale);
    projectile->SetAttacker(controller);
    controller->Status().AddProjectileEffects(*projectile);
    projectile->Shoot(controller->Status().GetDamage(thrown->playerDamage, true), thrown->velocity);
    // Every later hit rolls anew.
    projectile->SetDamageGetter([this, thrown] { return controller->Status().GetDamage(thrown->playerDamage, true); });
    controller->Inventory().RemoveItem(thrown, 1);
}

SharedDamage ArsenalController::GetSpecialDamage(const PlayerDamageData& damage) const {
    return controller->Status().GetWeaponDamage(damage);
}

// Called by the special move controller that Init made. It needs a weapon with a move and a ground
// state that is not itself a special, so one special cannot cut into another, and then enough
// mana.
void ArsenalController::OnExecuteSpecial() {
    const SpecialMove* move = currentWeapon ? currentWeapon->specialMove.get() : nullptr;
    PlayerState* current = controller->CurrentState();
    if (!move || !current || !dynamic_cast<GroundSPS*>(current) || dynamic_cast<SpecialMoveSPS*>(current)) return;
    if (!controller->Status().HasMana(static_cast<float>(move->manaCost), true)) return;
    controller->Status().SpecialMove();
    // The concrete type of the move picks the state; a type not listed here leaves the current
    // state as it is.
    if (dynamic_cast<const MultipleAttacks*>(move)) {
        SwitchState<MultipleAttacksPS>();
    } else if (dynamic_cast<const ThrustSpecial*>(move)) {
        SwitchState<ImpalingDashPS>();
    } else if (dynamic_cast<const SpinAttack*>(move)) {
        SwitchState<SpinAttackPS>();
    } else if (dynamic_cast<const MagicShield*>(move)) {
        SwitchState<MagicShieldPS>();
    } else if (dynamic_cast<const MeteorStorm*>(move)) {
        SwitchState<MeteorStormSPS>();
    } else if (dynamic_cast<const UltimateBeam*>(move)) {
        SwitchState<UltimateBeamSPS>();
    } else if (dynamic_cast<const MultiplesArrows*>(move)) {
        SwitchState<MultipleArrowsPS>();
    }
}

void ArsenalController::OnSwitchBuild() {
    // In combat the press is dropped before both the switch and its sound.
    if (PlayerReference::PlayerInCombat) return;
    controller->Inventory().SwitchBuild();
    controller->SFX().SwitchWeapon();
}

// Any slot other than PrimaryPotion is treated as the secondary one. A potion type with none left
// gets the same notice as an empty slot.
void ArsenalController::DrinkQuickPotion(SlotType slot) {
    const Ref<PotionItemData>& potion = slot == SlotType::PrimaryPotion ? primaryPotion : secondaryPotion;
    auto& inventory = controller->Inventory();
    if (!potion || inventory.GetQuantityOfItem(potion) <= 0) {
        if (auto* hud = controller->HUD()) {
            slot == SlotType::PrimaryPotion ? hud->NotifyNoPrimaryPotion() : hud->NotifyNoSecondaryPotion();
        }
        return;
    }
    // The potion is a reference to the field itself, which UpdateArsenal may rewrite, so it is
    // drunk before the inventory is touched.
    controller->Status().DrinkPotion(*potion);
    inventory.RemoveItem(potion, 1);
}

void ArsenalController::OnPrimaryPotionDown() { DrinkQuickPotion(SlotType::PrimaryPotion); }
void ArsenalController::OnSecondaryPotionDown() { DrinkQuickPotion(SlotType::SecondaryPotion); }

}  // namespace Morvaine
