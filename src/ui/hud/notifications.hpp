#pragma once

#include "core/audio/sound.hpp"
#include "core/shared/game_event.hpp"
#include "core/shared/singleton.hpp"
#include "engine/animation/animator.hpp"
#include "ui/hud/player_ui.hpp"

namespace Morvaine {
struct EnemyData;
struct ItemData;
}  // namespace Morvaine

namespace Morvaine::UI::Gameplay {

/// The short-lived notices over the HUD: what was picked up or hit, the gold gathered, unspent points, an area's
/// title and a boss's health. Its waits are in game time, so they stand still in the pause menu.
class Notifications : public Singleton<Notifications> {
public:
    static constexpr std::string_view FadeIn = "FadeIn", FadeOut = "FadeOut";

    Ref<SceneObject> levelUp;
    Ref<Text> attributePoints;
    Ref<Animator> canvasAnimator;
    Ref<SceneObject> titleBox;
    Ref<Text> title;
    /// Fades out on its bool "FadeOut".
    Ref<Animator> bossStatus;
    Ref<Slider> bossHealth;
    Ref<Text> bossName;
    Ref<ImmunityBar> immunityBar;
    Ref<SceneObject> goldBox;
    Ref<Text> goldValue;
    Ref<SceneObject> infoBox;
    Ref<Text> infoText;
    SoundReference titleSound;
    Ref<GameEvent> onCutsceneStart, onCutsceneEnd;

    /// Opens the boss bar. It hears the caller's event, current health over maximum, until the caller replaces it.
    void DisplayHealth(const LocalizedString& enemyName, const std::vector<DamageType>& immunities,
                       Event<float>& onUpdateHeathPercentage);
    /// The bar lingers a moment on a fallen boss, empty, before it fades.
    void HideHealth();
    /// Names the enemy last struck, `enemy`, until the notice's time is up or that enemy falls.
    void DisplayEnemyInfo(const EnemyData& enemyData, Transform& enemy);
    /// Takes the name away at once if it is `enemy`'s.
    void HideEnemyInfo(const Transform& enemy);
    /// Gone at once: the hero has left the room of the boss it followed.
    void ClearHealth();
    /// A line of its own in the notices' box, such as a journey that could not be saved.
    void DisplayNotice(const LocalizedString& notice) { DisplayInfo(notice.ToString()); }
    /// After the welcome delay, or else the shorter one for a defeat.
    void DisplayTitle(const LocalizedString& newTitle, bool welcomeDelay);

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    FIELDS(Notifications, Component, levelUp, attributePoints, canvasAnimator, titleBox, title, bossStatus, bossHealth,
           bossName, immunityBar, goldBox, goldValue, infoBox, infoText, titleSound, onCutsceneStart, onCutsceneEnd)

private:
    void DisplayInfo(const std::string& text);
    void DisplayTitle(const SoundReference& sfx, const LocalizedString& sceneryTitle, float titleDelay);
    void UpdateHeathPercentage(float percentage);
    void OnUpdateAttributes();
    void OnLevelUp();
    void OnAddGold(int gold);
    void OnCollectItem(ItemData* item);
    void OnCutsceneStart();
    void OnCutsceneEnd();
    Routine InfoText();
    Routine InfoGold();
    Routine HideBossStatus();
    Routine ShowTitle(SoundReference sfx, float delayDuration);

    RoutineHandle infoCoroutine, goldCoroutine, titleCoroutine, bossHealthCoroutine;
    int goldCounter = 0;
    bool titleStarted = false;
    /// The enemy whose name the info box shows; empty for any other notice.
    Ref<Transform> namedEnemy;
};

}  // namespace Morvaine::UI::Gameplay
