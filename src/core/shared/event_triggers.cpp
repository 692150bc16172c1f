/*
 * Connects events to wired calls: one component subscribes its action to an event asset while
 * enabled, the other finds the calls by an animation event's name.
 */
#include "core/shared/event_triggers.hpp"

#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(GameEvent, &GameEvent::Invoke);
REGISTER(DoActionInGameEvent, &DoActionInGameEvent::FireAction);
REGISTER(AnimationEventTrigger, &AnimationEventTrigger::OnEvent);

void DoActionInGameEvent::OnEnabled() { gameEvent->Subscribe(this, &DoActionInGameEvent::FireAction); }

void DoActionInGameEvent::OnDisabled() { gameEvent->Unsubscribe(this, &DoActionInGameEvent::FireAction); }

void AnimationEventTrigger::OnEvent(const std::string& eventName) {
    for (const EventReference& reference : eventReferences) {
        // The match is exact, and returning here skips both later references of the same name and
        // the throw below.
        if (reference.eventName == eventName) return reference.engineEvent.Invoke();
    }
    throw InvalidOperationError(fmt::format("No event reference is named \"{}\"", eventName));
}

}  // namespace Morvaine
