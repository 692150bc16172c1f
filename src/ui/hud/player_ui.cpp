/*
 * Draws the player's state on the HUD and keeps it current. The player controller pushes the
 * fast-changing values through the Update and Notify methods, while attribute and arsenal changes
 * arrive by events subscribed in Init. Init must come before Destroy, and it needs the player's
 * inventory to be set, since it draws the arsenal at once. The stamina bar alone has a timed life,
 * shared between UpdateSP, which shows it and arms the timer, and Update, which ticks it. Two
 * small components draw the gold total and an enemy's immunities.
 */
#include "ui/hud/player_ui.hpp"

#include <fmt/format.h>

#include "core/utils/string_utils.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/player_settings.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(PlayerHud);
REGISTER(GoldCounter);
REGISTER(ImmunityBar);

namespace {

// This and the three helpers below skip an element that is not wired, so a HUD may leave parts
// out.
void Show(const Ref<SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

// Switches the whole scene object that carries the element, not just the element.
template <class T>
void ShowOwner(const Ref<T>& element, bool visible) {
    if (element) element->sceneObject->SetActive(visible);
}

void SetBar(const Ref<Slider>& bar, float value) {
    if (bar) bar->SetValue(value);
}

void Write(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void PlayerUI::Init(std::function<void()> noItemSound, std::function<void()> lowManaSound) {
    noItemSFX = std::move(noItemSound);
    lowManaSFX = std::move(lowManaSound);
    OnUpdateArsenal();
    // The three handlers capture this object's address, so it must not be moved or copied
    // elsewhere once Init has run, and Destroy must run before it goes.
    spTimer.OnCompleted.Subscribe([this] { HideStamina(); });
    attributesToken = PlayerReference::OnUpdateBaseAttributes.Subscribe([this] { OnUpdateBaseAttributes(); });
    arsenalToken = PlayerReference::OnUpdateArsenal.Subscribe([this] { OnUpdateArsenal(); });
    damageIcons = {{DamageType::Poison, poisonIcon},
                   {DamageType::Bleed, bleedIcon},
                   {DamageType::Burning, burningIcon},
                   {DamageType::Electric, electricIcon},
                   {DamageType::Dark, darkIcon}};
}

// The exchange zeroes each token as it is used, so a second call cannot pass on a stale one.
void PlayerUI::Destroy() {
    PlayerReference::OnUpdateBaseAttributes.Unsubscribe(std::exchange(attributesToken, 0));
    PlayerReference::OnUpdateArsenal.Unsubscribe(std::exchange(arsenalToken, 0));
}

void PlayerUI::Update() {
    if (spTimerActive) spTimer.FixedTick();
}

void PlayerUI::UpdateHP(float percentage) {
    SetBar(hpBar, percentage);
    // The setting is in percent while the argument is a share from 0 to 1, hence the division. At
    // exactly 0 the red screen goes off again.
    const float threshold = GameSettings::Player().visual.lowHealthPercentage / 100;
    Show(redScreen, percentage <= threshold && percentage != 0);
}

void PlayerUI::UpdateMP(float percentage) { SetBar(mpBar, percentage); }

// Any change shows the bar and cancels a pending hide; reaching full starts the countdown. With
// reports of 0.4, 1 and 1, the first shows the bar, the second arms the timer, and the third
// returns early, so repeated full reports do not keep restarting the countdown.
void PlayerUI::UpdateSP(float staminaPercentage) {
    if (!spBar) return;
    // A full bar that was hidden stays hidden.
    if (staminaPercentage == 1 && spBar->GetValue() == 1) return;
    spTimerActive = false;
    spBar->sceneObject->SetActive(true);
    spBar->SetValue(staminaPercentage);
    if (spBar->GetValue() == 1) {
        spTimerActive = true;
        spTimer.Set(GameSettings::Player().visual.timeToHideStamina);
    }
}

void PlayerUI::UpdateXP() { SetBar(xpBar, PlayerReference::Attributes->XPPercentage()); }

void PlayerUI::UpdateLevel() { Write(level, fmt::format("Lv. {}", PlayerReference::Attributes->Level)); }

void PlayerUI::LevelUp() {
    UpdateLevel();
    if (!levelUp) return;
    // Back to its parent's origin, so that each level-up notice starts from the same place
    // wherever the last one ended.
    levelUp->transform->SetLocalPosition({});
    levelUp->SetActive(true);
}

void PlayerUI::GuardBreak() { Show(guardBreak, true); }

// Takes the bar away at once instead of waiting for the timer.
void PlayerUI::Die() { HideStamina(); }

// The bar and the sound are independent: either may be missing and the other still works.
void PlayerUI::NotifyLowMana(float percentage) {
    if (lowMPNotificationBar) {
        lowMPNotificationBar->SetValue(percentage);
        lowMPNotificationBar->sceneObject->SetActive(true);
    }
    if (lowManaSFX) lowManaSFX();
}

// Shared by the five notices for something missing, so they all sound alike.
void PlayerUI::Notify(const Ref<SceneObject>& notice) {
    Show(notice, true);
    if (noItemSFX) noItemSFX();
}

void PlayerUI::NotifyNoWeapon() { Notify(noWeaponNotification); }
void PlayerUI::NotifyNoPrimaryPotion() { Notify(noPrimaryPotionNotification); }
void PlayerUI::NotifyNoSecondaryPotion() { Notify(noSecondaryPotionNotification); }
void PlayerUI::NotifyNoSubWeapon() { Notify(noSubWeaponNotification); }
void PlayerUI::NotifyNoArrow() { Notify(noArrowNotification); }

void PlayerUI::SetActiveDamageIcon(DamageType damageType, bool enable) {
    if (const Ref<SceneObject>* icon = damageIcons.Find(damageType)) Show(*icon, enable);
}

void PlayerUI::OnUpdateArsenal() {
    const InventoryController& inventory = *PlayerReference::Inventory;
    // Weapon and shield have no counter or mask, so they need only this. The old sprite stays on
    // an emptied icon, which is hidden anyway.
    const auto drawHeld = [&](const Ref<Image>& icon, SlotType slot) {
        if (!icon) return;
        const Ref<EquipmentItemData> item = inventory.GetEquippedItem(slot);
        icon->sceneObject->SetActive(item.IsSet());
        if (item) icon->sprite = item->IconSprite();
    };
    drawHeld(weaponIcon, SlotType::Weapon);
    drawHeld(shieldIcon, SlotType::Shield);
    Show(primaryBuildSelection, inventory.UsingPrimaryBuild());
    Show(secondaryBuildSelection, !inventory.UsingPrimaryBuild());
    // Draws both copies of the slot. An index beyond a list becomes an empty reference, which
    // UpdateSlot skips: with one icon and two counters wired, the second pass writes only the
    // count.
    for (size_t i = 0; i < 2; ++i) {
        UpdateSlot(i < primaryPotionIcon.size() ? primaryPotionIcon[i] : Ref<Image>(),
                   i < primaryPotionCount.size() ? primaryPotionCount[i] : Ref<Text>(), SlotType::PrimaryPotion);
    }
    for (size_t i = 0; i < 2; ++i) {
        UpdateSlot(i < secondaryPotionIcon.size() ? secondaryPotionIcon[i] : Ref<Image>(),
                   i < secondaryPotionCount.size() ? secondaryPotionCount[i] : Ref<Text>(), SlotType::SecondaryPotion);
    }
    UpdateSlot(subWeaponIcon, subWeaponCount, SlotType::SubWeapon);
    UpdateSlot(arrowIcon, arrowCount, SlotType::Arrow);
}

void PlayerUI::UpdateSlot(const Ref<Image>& icon, const Ref<Text>& counter, SlotType slotType) {
    const InventoryController& inventory = *PlayerReference::Inventory;
    const Ref<EquipmentItemData> item = inventory.GetEquippedItem(slotType);
    ShowOwner(icon, item.IsSet());
    // The masks are the opposite of the icon: visible exactly while the slot is empty. Each call
    // sets all masks of its potion type, not just the one beside this icon.
    const auto showMasks = [&](const std::vector<Ref<Image>>& masks) {
        for (const Ref<Image>& mask : masks) ShowOwner(mask, !item);
    };
    if (slotType == SlotType::PrimaryPotion) showMasks(primaryPotionIconMask);
    if (slotType == SlotType::SecondaryPotion) showMasks(secondaryPotionIconMask);
    if (item) {
        if (icon) icon->sprite = item->IconSprite();
        Write(counter, std::to_string(inventory.GetQuantityOfItem(item)));
    } else {
        // An empty potion slot reads "0", while an empty sub-weapon or arrow slot has no text. An
        // equipped item whose quantity is 0 also reads "0", but keeps its icon.
        const bool potion = slotType == SlotType::PrimaryPotion || slotType == SlotType::SecondaryPotion;
        Write(counter, potion ? "0" : "");
    }
}

// Writes the stamina value without showing the bar or touching its timer; that is left to
// UpdateSP. The boosts compare with 1 because that is their neutral value, the bonuses with 0.
void PlayerUI::OnUpdateBaseAttributes() {
    const PlayerAttributes& attributes = *PlayerReference::Attributes;
    SetBar(hpBar, attributes.HPPercentage());
    SetBar(mpBar, attributes.MPPercentage());
    SetBar(spBar, attributes.SPPercentage());
    Show(attackBoostIcon, attributes.PhysicalBoost > 1);
    Show(magicBoostIcon, attributes.MagicBoost > 1);
    Show(heathBoostIcon, attributes.BonusHP > 0);
    Show(manaBoostIcon, attributes.BonusMP > 0);
    Show(staminaBoostIcon, attributes.BonusSP > 0);
}

void PlayerUI::HideStamina() { ShowOwner(spBar, false); }

// Acts on the HUD's own copy; the player controller destroys the one it took.
void PlayerHud::OnDestroyed() { playerUI.Destroy(); }

void GoldCounter::OnEnabled() {
    // Draws the current amount first, because changes made while the counter was disabled were not
    // heard.
    if (PlayerReference::Inventory) OnUpdateGold(PlayerReference::Inventory->Gold());
    PlayerReference::OnUpdateGold.Subscribe(this, &GoldCounter::OnUpdateGold);
}

void GoldCounter::OnDisabled() { PlayerReference::OnUpdateGold.Unsubscribe(this, &GoldCounter::OnUpdateGold); }

void GoldCounter::OnUpdateGold(int gold) {
    if (goldValue) goldValue->SetText(StringFormaterExtensions::FormatToThousands(gold));
}

void ImmunityBar::DisplayBar(const std::vector<DamageType>& immunities) {
    // Sets every icon on or off, so those of the previous enemy do not linger; an empty list hides
    // them all.
    for (const ImmunityIconData& entry : icons) {
        Show(entry.icon, std::ranges::find(immunities, entry.damageType) != immunities.end());
    }
}

}  // namespace Morvaine::UI::Gameplay
