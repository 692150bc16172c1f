/*
 * Runs a boss fight from the hero's entry to the kill. At the start the gates open, and the arena
 * either puts a beaten boss away or listens for its death. Entering the trigger shuts the gates;
 * the kill opens them, saves the victory, ticks the quest and shows the defeat title.
 */
#include "enemies/boss_arena.hpp"

#include "core/persistence/persistent_state.hpp"
#include "core/persistence/quest_counter.hpp"
#include "enemies/enemy.hpp"
#include "ui/hud/notifications.hpp"
#include "world/gameplay/gameplay_controller.hpp"

namespace Morvaine {

REGISTER(BossArena);

namespace {

void ShowTitle(const LocalizedString& term, bool welcome) {
    if (term.IsEmpty()) return;
    if (const auto notices = Gameplay::GameplayController::Notifications()) notices->DisplayTitle(term, welcome);
}

}  // namespace

void BossArena::OnStarted() {
    // The state would load in its own start, which may come after this one.
    if (victory) victory->LoadState();
    Shut(false);
    if (victory && victory->CurrentState) {
        // Switching off the parent also hides whatever else is grouped under it with the boss.
        if (boss && boss->transform->Parent()) boss->transform->Parent()->sceneObject->SetActive(false);
        return;
    }
    if (boss) killed.Add(boss->OnKillEnemy, this, [this] { OnBossKilled(); });
}

void BossArena::OnTriggerEnter(Collider&) {
    // The trigger may fire again during the fight or after it, and must not shut the gates then.
    if (fighting || !boss || boss->IsDead() || (victory && victory->CurrentState)) return;
    fighting = true;
    Shut(true);
    ShowTitle(title, true);
}

void BossArena::OnBossKilled() {
    fighting = false;
    Shut(false);
    if (victory) {
        victory->CurrentState = true;
        victory->SaveState();
    }
    if (quest) quest->Tick();
    ShowTitle(defeatTitle, false);
}

void BossArena::Shut(bool shut) {
    for (const auto& gate : gates) {
        if (gate) gate->SetActive(shut);
    }
}

}  // namespace Morvaine
