#pragma once

#include "core/shared/enums.hpp"
#include "core/shared/singleton.hpp"
#include "core/shared/timer.hpp"
#include "data/player_model/build_data.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/canvas/text.hpp"

namespace Morvaine::UI::Gameplay {

/// The always-visible layer over play: meters, level, what is in hand and in the four item slots, boosts, ailments
/// and the short notices for what is missing. It is no component: the player controller takes a copy of the one that
/// the HUD wires (`PlayerHud::Instance->playerUI`), initialises it, ticks it every fixed step and destroys it.
struct PlayerUI {
    Ref<SceneObject> levelUp, guardBreak, redScreen;
    Ref<Text> level;
    Ref<Slider> hpBar, mpBar, spBar, xpBar;
    /// Its value shows the share of mana that was asked for.
    Ref<Slider> lowMPNotificationBar;
    Ref<SceneObject> noWeaponNotification, noPrimaryPotionNotification, noSecondaryPotionNotification,
        noSubWeaponNotification, noArrowNotification;
    Ref<SceneObject> primaryBuildSelection, secondaryBuildSelection;
    Ref<Image> weaponIcon, shieldIcon;
    /// Each potion slot is drawn twice; both copies always agree.
    std::vector<Ref<Image>> primaryPotionIcon, primaryPotionIconMask, secondaryPotionIcon, secondaryPotionIconMask;
    Ref<Image> subWeaponIcon, arrowIcon;
    std::vector<Ref<Text>> primaryPotionCount, secondaryPotionCount;
    Ref<Text> subWeaponCount, arrowCount;
    Ref<SceneObject> attackBoostIcon, magicBoostIcon, heathBoostIcon, manaBoostIcon, staminaBoostIcon;
    Ref<SceneObject> poisonIcon, bleedIcon, burningIcon, electricIcon, darkIcon;

    OrderedMap<DamageType, Ref<SceneObject>> damageIcons;
    std::function<void()> noItemSFX, lowManaSFX;
    /// Counts down the hiding of a full stamina bar, in fixed steps.
    Timer spTimer;
    bool spTimerActive = false;

    /// Once, by the player controller as it sets up its parts.
    void Init(std::function<void()> noItemSound, std::function<void()> lowManaSound);
    /// When the player controller goes.
    void Destroy();
    /// Every fixed step.
    void Update();

    // Shares from 0 to 1.
    void UpdateHP(float percentage);
    void UpdateMP(float percentage);
    void UpdateSP(float staminaPercentage);
    void UpdateXP();
    void UpdateLevel();
    void LevelUp();
    void GuardBreak();
    void Die();

    void NotifyLowMana(float percentage);
    void NotifyNoWeapon();
    void NotifyNoPrimaryPotion();
    void NotifyNoSecondaryPotion();
    void NotifyNoSubWeapon();
    void NotifyNoArrow();
    /// The icon callback handed to a lasting damage; a type without an icon changes nothing.
    void SetActiveDamageIcon(DamageType damageType, bool enable);
    void OnUpdateArsenal();

    FIELDS(PlayerUI, void, levelUp, guardBreak, redScreen, level, hpBar, mpBar, spBar, xpBar, lowMPNotificationBar,
           noWeaponNotification, noPrimaryPotionNotification, noSecondaryPotionNotification, noSubWeaponNotification,
           noArrowNotification, primaryBuildSelection, secondaryBuildSelection, weaponIcon, shieldIcon,
           primaryPotionIcon, primaryPotionIconMask, secondaryPotionIcon, secondaryPotionIconMask, subWeaponIcon,
           arrowIcon, primaryPotionCount, secondaryPotionCount, subWeaponCount, arrowCount, attackBoostIcon,
           magicBoostIcon, heathBoostIcon, manaBoostIcon, staminaBoostIcon, poisonIcon, bleedIcon, burningIcon,
           electricIcon, darkIcon)

private:
    void OnUpdateBaseAttributes();
    void HideStamina();
    void Notify(const Ref<SceneObject>& notice);
    void UpdateSlot(const Ref<Image>& icon, const Ref<Text>& counter, SlotType slotType);

    EventBase::Token attributesToken = 0, arsenalToken = 0;
};

/// Holds the HUD's wiring, so that the player controller finds it in whichever scene it plays.
class PlayerHud : public Singleton<PlayerHud> {
public:
    PlayerUI playerUI;

    void OnDestroyed() override;

    FIELDS(PlayerHud, Component, playerUI)
};

/// The gold the player holds, while it is enabled.
class GoldCounter : public Component {
public:
    Ref<Text> goldValue;

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(GoldCounter, Component, goldValue)

private:
    void OnUpdateGold(int gold);
};

/// The ailments that one enemy shrugs off.
class ImmunityBar : public Component {
public:
    struct ImmunityIconData {
        DamageType damageType = DamageType::Default;
        Ref<SceneObject> icon;

        FIELDS(ImmunityIconData, void, damageType, icon)
    };

    std::vector<ImmunityIconData> icons;

    void DisplayBar(const std::vector<DamageType>& immunities);

    FIELDS(ImmunityBar, Component, icons)
};

}  // namespace Morvaine::UI::Gameplay
