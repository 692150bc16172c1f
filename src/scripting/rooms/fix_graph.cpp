/*
 * Gives scripted rooms short steps that mostly pass straight on to the engine's and the game's
 * services. Loading and saving build their key in one place, so a room finds its state again as
 * long as it passes the same `keyWithRoom` to both. PlayCutscene and WaitUntilTrigger2D return at
 * once and report later through a handler that removes itself after its first call.
 */
#include "scripting/rooms/fix_graph.hpp"

#include "core/audio/audio_controller.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/persistence/quest_counter.hpp"
#include "core/shake/shaker.hpp"
#include "enemies/sight.hpp"
#include "engine/animation/animator.hpp"
#include "engine/graph/event_router.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "ui/hud/notifications.hpp"
#include "ui/ui_manager.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine {

REGISTER(FixGraph);

bool FixGraph::CheckView(ViewCollider& trigger) {
    // The target found is dropped, as callers need just the yes or no.
    Ref<Transform> target;
    return trigger.FindTargetInsideRange(target);
}

// Without the room, objects that share a name share one saved state. With it, the key is built
// from the room that is current at the time of the call, so saving after a change of room would
// use another key.
std::string FixGraph::StateKey(bool keyWithRoom) const {
    if (!keyWithRoom) return sceneObject->name;
    return PersistenceManager::GetTypeKey(Level::LevelManager::CurrentRoomInfo.PrefabName, *sceneObject);
}

void FixGraph::LoadState(bool keyWithRoom, std::string& currentState, const std::string& defaultState) const {
    currentState = PersistenceManager::Load(StateKey(keyWithRoom), defaultState);
}

void FixGraph::SaveState(bool keyWithRoom, const std::string& currentState) const {
    PersistenceManager::Save(StateKey(keyWithRoom), currentState);
}

// The instance joins the pause list in either case. With `changeRoomStopSound` false it is left
// off the auto-stop list, as with the crack of the gargoyles' hall.
SoundInstance FixGraph::PlaySound(const SoundReference& sound, const Transform* source, bool changeRoomStopSound) {
    const SoundInstance instance = sound.PlaySound(source);
    AudioController::AddToPauseSoundsList(instance);
    if (changeRoomStopSound) AudioController::AddToAutoStopList(instance);
    return instance;
}

void FixGraph::SetMusic(const SoundReference& music) { AudioController::SetCurrentMusic(music); }

void FixGraph::PlayAnimation(std::string_view stateName, Animator& animator) { animator.Play(stateName); }

void FixGraph::ShakeCamera(const ShakeData& shake) { Shaker::RequestShake(shake); }

void FixGraph::PlayCutscene(Director& director, UI::FadeType fadeIn, UI::FadeType fadeOut, bool waitUntilFinish,
                            std::function<void()> onEnd) {
    // Without `waitUntilFinish` nothing subscribes, and `onEnd` is dropped uncalled.
    if (waitUntilFinish) {
        // Ours is added before the cutscene player's, so the room acts before the hero is let go. It goes with us.
        auto token = std::make_shared<EventBase::Token>(0);
        *token = director.stopped.Subscribe(this, [&director, token, onEnd = std::move(onEnd)](Director&) {
            // Unsubscribing comes first, so a replay of the same director started from `onEnd`
            // doesn't call this handler again. The token is shared because its value is known only
            // after Subscribe returns, when the handler already holds its copy.
            director.stopped.Unsubscribe(*token);
            if (onEnd) onEnd();
        });
    }
    UI::UIManager::CutsceneManager().PlayCutscene({.director = &director, .fadeIn = fadeIn, .fadeOut = fadeOut});
}

void FixGraph::DisplayTitle(const LocalizedString& title, bool defeatDelay) {
    Gameplay::GameplayController::Notifications()->DisplayTitle(title, defeatDelay);
}

bool FixGraph::CheckQuestCompleted(const QuestCounter& quest) { return quest.QuestIsCompleted(); }

void FixGraph::CompleteQuest(QuestCounter& quest) { quest.Tick(); }

// The handler doesn't look at which collider made the contact, so the trigger's own set-up has to
// decide what can touch it.
void FixGraph::WaitUntilTrigger2D(bool triggerExit, Transform& collider, std::function<void()> onEnd) {
    EventRouter& router = EventRouter::Of(*collider.sceneObject);
    // Listening for staying rather than entering lets something already inside set it off.
    Event<Collider&>& event = triggerExit ? router.onTriggerExit : router.onTriggerStay;
    auto token = std::make_shared<EventBase::Token>(0);
    *token = event.Subscribe(this, [&event, token, onEnd = std::move(onEnd)](Collider&) {
        event.Unsubscribe(*token);
        if (onEnd) onEnd();
    });
}

}  // namespace Morvaine
