/*
 * Runs the hall as a state machine that Update advances frame by frame. The saved `currentState`
 * carries it across visits, while the unsaved flags `inCutscene`, `inFight` and `inWin` order the
 * steps inside the big-cracked state. A hall left in mid-fight therefore loads as big-cracked and
 * stages the fight again. Win saves the last state, and the next Update passes it to Finish, which
 * switches the hall off. A small graph task at the end hands out the same trigger time.
 */
#include "scripting/rooms/cathedral_rooms.hpp"

#include "core/achievements/achievement_data.hpp"
#include "core/shake/shake_data.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "enemies/enemy.hpp"
#include "enemies/parts/companions.hpp"
#include "enemies/sight.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/time.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/graph/task.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "engine/text/localization.hpp"

namespace Morvaine {

REGISTER(Cat49Graph);

void Cat49Graph::OnStarted() {
    // The setting replaces the default of `timePerTrigger`, which is not among the FIELDS.
    timePerTrigger = GameSettings::General().tripleGargoyleTriggerTime;
    LoadState(true, currentState, defaultState);
    if (currentState == defeatedState) {
        // Returns before the music is cleared below, so the end music that Finish sets keeps
        // playing.
        Finish();
        return;
    }
    SetMusic({});
}

void Cat49Graph::Update() {
    // Frame time: the hall stands still while the game is paused.
    if (currentState == defeatedState) {
        Finish();
    } else if (currentState == defaultState) {
        // The first crack has no countdown: one frame of sight is enough.
        if (CheckView(*trigger)) Crack(smallCrackedState, "Cracked_Small");
    } else if (currentState == smallCrackedState) {
        if (Watched()) Crack(bigCrackedState, "Cracked_Big");
    } else if (currentState == bigCrackedState) {
        // Without this the countdown, already spent, would start the fight again during the scene.
        if (inCutscene) return;
        if (!inFight) {
            if (Watched()) StartFight();
        } else if (!inWin) {
            // An unset gargoyle counts as down. The music stops as soon as all three have no
            // health left, while the win waits until their objects are inactive as well.
            const auto down = [](const Ref<Enemy>& gargoyle) { return !gargoyle || gargoyle->CurrentHealth() <= 0; };
            if (down(leftGargoyle) && down(centerGargoyle) && down(rightGargoyle)) {
                SetMusic({});
                inWin = true;
            }
        } else {
            const auto standing = [](const Ref<Enemy>& gargoyle) {
                return gargoyle && gargoyle->sceneObject->IsActiveInHierarchy();
            };
            if (!standing(leftGargoyle) && !standing(centerGargoyle) && !standing(rightGargoyle)) Win();
        }
    }
}

// Time runs only in frames with the hero in sight, because the `&&` skips the subtraction
// otherwise. Looking away pauses the count and doesn't refill it: of 5 seconds, 3 seen now leave 2
// for later. The display is clamped at 0, so the -1 from StartFight stays distinct from a
// countdown that has run out.
bool Cat49Graph::Watched() {
    const bool spent = CheckView(*trigger) && (currentTime -= Time::Delta()) <= 0;
    if (hud) hud->ShowCountdown(std::max(currentTime, 0.f));
    return spent;
}

void Cat49Graph::Crack(const char* state, std::string_view animation) {
    currentState = state;
    SaveState(true, currentState);
    PlaySound(CrackSFX, centerTankAnimator->transform, false);
    if (CrackShake) ShakeCamera(*CrackShake);
    PlayAnimation(animation, *centerTankAnimator);
    // Refills the countdown, so the next step needs its full time in sight.
    currentTime = timePerTrigger;
}

void Cat49Graph::StartFight() {
    if (hud) hud->ShowCountdown(-1);
    CameraRigTripleGargoyleBattle->follow = PlayerReference::PlayerCameraTarget;
    CameraRigTripleGargoyleBattle->sceneObject->SetActive(true);
    // Set before the scene starts, so that it can't overwrite the reset made by the callback.
    inCutscene = true;
    PlayCutscene(*TL_TripleGargoyle, UI::FadeType::Soft, UI::FadeType::Soft, true, [this] {
        puppets->sceneObject->SetActive(false);
        doors->sceneObject->SetActive(true);
        TripleGargoyle->sceneObject->SetActive(true);
        SetMusic(bossFightMusic);
        // Both flags change together, so the next Update goes straight to the health check.
        inFight = true;
        inCutscene = false;
    });
}

void Cat49Graph::Win() {
    TripleGargoyle->sceneObject->SetActive(false);
    if (tripleGargoyleAchieve) tripleGargoyleAchieve->Complete();
    DisplayTitle(onWinTitle, true);
    CameraRigTripleGargoyleBattle->sceneObject->SetActive(false);
    if (leftDoor) leftDoor->Stop();
    if (rightDoor) rightDoor->Stop();
    // The gates that shut the hall for the fight open again: the hero goes on the way it came or the way ahead.
    doors->sceneObject->SetActive(false);
    // Moving to this state keeps Win from running twice and leaves the closing steps to Finish.
    currentState = defeatedState;
    SaveState(true, currentState);
}

// Reached from a fresh win and from loading a hall already won, so both end up looking the same.
void Cat49Graph::Finish() {
    PlayAnimation("Broken", *leftTankAnimator);
    PlayAnimation("Broken", *centerTankAnimator);
    PlayAnimation("Broken", *rightTankAnimator);
    SetMusic(endStateMusic);
    sceneObject->SetActive(false);
}

}  // namespace Morvaine

namespace Morvaine::Graphs::Rituals::Arena {

/// Hands the graph the seconds of sight that each step of the triple gargoyle's hall waits.
struct TripleGargoyleInit : ActionTask {
    Param<float> triggerTime;
    void OnExecute() override {
        triggerTime = GameSettings::General().tripleGargoyleTriggerTime;
        EndAction(true);
    }
    FIELDS(TripleGargoyleInit, ActionTask, triggerTime)
};

}  // namespace Morvaine::Graphs::Rituals::Arena

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.Rituals.Arena.TripleGargoyleInit", Graphs::Rituals::Arena::TripleGargoyleInit);

}  // namespace Morvaine
