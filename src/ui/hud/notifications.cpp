/*
 * Turns game events into short notices over the HUD. Player events arrive through handlers
 * subscribed at creation, while item names, enemy names and other lines share one info box, so a
 * newer line replaces the older. The timed notices follow one pattern: show the element, stop the
 * routine still waiting from last time, then start a new one that waits in its place. The boss bar
 * and the area title are driven by direct calls instead and keep routines of their own.
 */
#include "ui/hud/notifications.hpp"

#include <fmt/format.h>

#include "data/enemies/enemy_data.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/ui_settings.hpp"
#include "ui/popups/popup.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(Notifications);

void Notifications::OnCreated() {
    Singleton::OnCreated();
    PlayerReference::OnUpdateBaseAttributes.Subscribe(this, &Notifications::OnUpdateAttributes);
    PlayerReference::OnLevelUp.Subscribe(this, &Notifications::OnLevelUp);
    PlayerReference::OnAddGold.Subscribe(this, &Notifications::OnAddGold);
    PlayerReference::OnCollectItem.Subscribe(this, &Notifications::OnCollectItem);
    // The cutscene events are optional references, so a scene without them simply never fades this
    // canvas.
    if (onCutsceneStart) onCutsceneStart->Subscribe(this, &Notifications::OnCutsceneStart);
    if (onCutsceneEnd) onCutsceneEnd->Subscribe(this, &Notifications::OnCutsceneEnd);
}

void Notifications::OnDestroyed() {
    PlayerReference::OnUpdateBaseAttributes.Unsubscribe(this, &Notifications::OnUpdateAttributes);
    PlayerReference::OnLevelUp.Unsubscribe(this, &Notifications::OnLevelUp);
    PlayerReference::OnAddGold.Unsubscribe(this, &Notifications::OnAddGold);
    PlayerReference::OnCollectItem.Unsubscribe(this, &Notifications::OnCollectItem);
    if (onCutsceneStart) onCutsceneStart->Unsubscribe(this, &Notifications::OnCutsceneStart);
    if (onCutsceneEnd) onCutsceneEnd->Unsubscribe(this, &Notifications::OnCutsceneEnd);
}

void Notifications::OnStarted() {
    // A loaded game with points to spend says so at once.
    if (PlayerReference::Attributes && PlayerReference::Attributes->AttributePoints > 0) OnLevelUp();
}

// Shows the notice without looking at the count, so callers must know that there are points;
// OnStarted checks first. Attributes must be set by then.
void Notifications::OnLevelUp() {
    attributePoints->SetText(std::to_string(PlayerReference::Attributes->AttributePoints));
    levelUp->SetActive(true);
}

// The counterpart that can also take the notice away: spending the last point brings the count to
// 0 and hides it.
void Notifications::OnUpdateAttributes() {
    const int points = PlayerReference::Attributes->AttributePoints;
    attributePoints->SetText(std::to_string(points));
    levelUp->SetActive(points > 0);
}

void Notifications::DisplayInfo(const std::string& text) {
    // Forgets the named enemy first, so that a later HideEnemyInfo cannot close a box that now
    // shows something else.
    namedEnemy = {};
    infoText->SetText(text);
    infoBox->SetActive(true);
    // Without this stop, the wait begun for the previous text would run out early and hide the new
    // one.
    infoCoroutine.Stop();
    infoCoroutine = StartRoutine(InfoText());
}

Routine Notifications::InfoText() {
    co_await Seconds(GameSettings::UI().notificationDuration);
    infoBox->SetActive(false);
}

void Notifications::OnCollectItem(ItemData* item) {
    if (!item) return;
    // A relic gets the full popup as well as the line in the info box; other items get the line
    // alone.
    if (dynamic_cast<RelicItemData*>(item) && UIManager::Instance) UIManager::FullPopup().RequestMessage(*item);
    DisplayInfo(item->itemName.ToString());
}

void Notifications::DisplayEnemyInfo(const EnemyData& enemyData, Transform& enemy) {
    DisplayInfo(enemyData.enemyName.ToString());
    // Must follow DisplayInfo, which clears this field.
    namedEnemy = &enemy;
}

void Notifications::HideEnemyInfo(const Transform& enemy) {
    if (namedEnemy.Get() != &enemy) return;
    namedEnemy = {};
    infoCoroutine.Stop();
    infoBox->SetActive(false);
}

void Notifications::OnAddGold(int gold) {
    // Gold gathered while the box is still open adds up: 30 and then 20 shows "+30", then "+50",
    // and the wait starts again. InfoGold resets the sum once the box closes.
    goldCounter += gold;
    goldValue->SetText(fmt::format("+{}", goldCounter));
    goldBox->SetActive(true);
    goldCoroutine.Stop();
    goldCoroutine = StartRoutine(InfoGold());
}

Routine Notifications::InfoGold() {
    co_await Seconds(GameSettings::UI().notificationDuration);
    goldBox->SetActive(false);
    goldCounter = 0;
}

void Notifications::DisplayHealth(const LocalizedString& enemyName, const std::vector<DamageType>& immunities,
                                  Event<float>& onUpdateHeathPercentage) {
    // A fade still pending from an earlier boss would otherwise close the bar just opened.
    bossHealthCoroutine.Stop();
    immunityBar->DisplayBar(immunities);
    bossName->SetTerm(enemyName);
    // The caller owns the event and drops this handler by replacing it; it also ends with this component.
    onUpdateHeathPercentage.Subscribe(this, &Notifications::UpdateHeathPercentage);
    bossHealth->SetValue(1);
    bossStatus->sceneObject->SetActive(true);
    // Undoes the bool that HideBossStatus may have left set.
    bossStatus->SetBool("FadeOut", false);
}

void Notifications::UpdateHeathPercentage(float percentage) { bossHealth->SetValue(percentage); }

void Notifications::HideHealth() {
    if (!bossStatus->sceneObject->IsActiveSelf()) return;
    bossHealthCoroutine.Stop();
    bossHealthCoroutine = StartRoutine(HideBossStatus());
}

void Notifications::ClearHealth() {
    bossHealthCoroutine.Stop();
    bossStatus->sceneObject->SetActive(false);
}

Routine Notifications::HideBossStatus() {
    co_await Seconds(GameSettings::UI().delayToHideBossLife);
    bossStatus->SetBool("FadeOut", true);
}

void Notifications::DisplayTitle(const LocalizedString& newTitle, bool welcomeDelay) {
    const UISettings& settings = GameSettings::UI();
    DisplayTitle(titleSound, newTitle, welcomeDelay ? settings.delayForWelcomeMessage : settings.delayForDefeatMessage);
}

// The text changes at once, but the box opens only after the delay. A title that is waiting or
// showing is stopped and hidden first, so the new one gets its full delay. The flag is never
// cleared, so this happens for each title after the first.
void Notifications::DisplayTitle(const SoundReference& sfx, const LocalizedString& sceneryTitle, float titleDelay) {
    title->SetTerm(sceneryTitle);
    if (titleStarted) {
        titleCoroutine.Stop();
        titleBox->SetActive(false);
    }
    titleStarted = true;
    titleCoroutine = StartRoutine(ShowTitle(sfx, titleDelay));
}

// Takes the sound by value because the routine outlives the call that started it; a reference
// could dangle by the time the wait ends.
Routine Notifications::ShowTitle(SoundReference sfx, float delayDuration) {
    co_await Seconds(delayDuration);
    titleBox->SetActive(true);
    sfx.PlaySound();
}

void Notifications::OnCutsceneStart() { canvasAnimator->Play(FadeOut); }

void Notifications::OnCutsceneEnd() { canvasAnimator->Play(FadeIn); }

}  // namespace Morvaine::UI::Gameplay
