/*
 * Stages two rooms that follow one path: a trigger starts a cutscene, and its end starts a routine
 * that settles the room. Float21Graph keeps no state of its own and judges by two quests whether
 * its scene is due, while Float26Graph saves a state under the room's key. Each switches its own
 * object off when there is nothing left to play.
 */
#include "scripting/rooms/sky_rooms.hpp"

#include "core/achievements/achievement_data.hpp"
#include "core/persistence/quest_counter.hpp"
#include "enemies/enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/sequencer/sequencer.hpp"

namespace Morvaine {

REGISTER(Float21Graph);
REGISTER(Float26Graph);

namespace {

// Lets a room leave an object unset.
void Show(const Ref<Transform>& object, bool shown) {
    if (object) object->sceneObject->SetActive(shown);
}

}  // namespace

void Float21Graph::OnStarted() {
    // The scene is due only while the first quest is complete and the second is not; otherwise the
    // figures are hidden.
    if (!CheckQuestCompleted(*defeatBlackVirtue) || CheckQuestCompleted(*helpEranQuest)) {
        Show(puppet01, false);
        Show(puppet02, false);
        Show(eranPuppet, false);
        sceneObject->SetActive(false);
        return;
    }
    WaitUntilTrigger2D(false, *trigger->transform, [this] {
        PlayCutscene(*director, UI::FadeType::Soft, UI::FadeType::Soft, true, [this] { OnCutsceneEnd(); });
    });
}

void Float21Graph::OnCutsceneEnd() {
    // The warriors must be active before the routine starts, or its wait would find both gone at
    // once and complete the quest without a fight.
    tribalWarrior1->sceneObject->SetActive(true);
    tribalWarrior2->sceneObject->SetActive(true);
    Show(puppet01, false);
    Show(puppet02, false);
    StartRoutine(WaitForTheWarriors());
}

Routine Float21Graph::WaitForTheWarriors() {
    // The wait holds its own references, and an enemy counts as gone when its reference is null or
    // its object is inactive.
    const Ref<Enemy> first = tribalWarrior1, second = tribalWarrior2;
    co_await Until([first, second] {
        const auto gone = [](const Ref<Enemy>& enemy) { return !enemy || !enemy->sceneObject->IsActiveInHierarchy(); };
        return gone(first) && gone(second);
    });
    // Until this point the quest stays open, so a visit broken off during the fight plays the
    // scene again next time.
    CompleteQuest(*helpEranQuest);
    helpEranAchievement->Complete();
    Show(doors, false);
    Show(eranPuppet, false);
    Show(EranNpc, true);
    PlayAnimation("Idle", *EranAnimator);
    PlayAnimation("Idle", *VillagersAnimator);
}

void Float26Graph::OnStarted() {
    LoadState(true, currentState, defaultState);
    // Anything but the default counts as already played.
    if (currentState != defaultState) {
        Close();
        return;
    }
    WaitUntilTrigger2D(false, *trigger->transform, [this] {
        // A wait that comes while the room's scene is switched off is spent, and the next visit waits again.
        if (!sceneObject->IsActiveInHierarchy()) return;
        PlayCutscene(*director, UI::FadeType::Soft, UI::FadeType::Soft, true,
                     [this] { StartRoutine(AfterCutscene()); });
    });
}

Routine Float26Graph::AfterCutscene() {
    // The callback runs while the director is still reporting its stop. Waiting a frame lets the
    // other handlers finish before Close switches this object off.
    co_await NextFrame();
    currentState = AfterCutsceneState;
    SaveState(true, currentState);
    Close();
}

// Shared by the first visit and later ones, so the giant stands the same way after both.
void Float26Graph::Close() {
    Show(TribalGiant, true);
    Show(Puppet, false);
    sceneObject->SetActive(false);
}

}  // namespace Morvaine
