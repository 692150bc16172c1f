#pragma once

#include "core/shared/game_event.hpp"
#include "engine/content/wired_event.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine {

/// Runs its wired calls whenever an event asset is raised, as long as it is enabled.
class DoActionInGameEvent : public Component {
public:
    Ref<GameEvent> gameEvent;
    WiredEvent<> action;

    void FireAction() { action.Invoke(); }
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(DoActionInGameEvent, Component, gameEvent, action)
};

/// Turns a named event of an animation into wired calls.
class AnimationEventTrigger : public Component {
public:
    struct EventReference {
        std::string eventName;
        WiredEvent<> engineEvent;

        FIELDS(EventReference, void, eventName, engineEvent)
    };
    std::vector<EventReference> eventReferences;

    /// Runs the first reference of this name; throws InvalidOperationError when there is none.
    void OnEvent(const std::string& eventName);

    FIELDS(AnimationEventTrigger, Component, eventReferences)
};

}  // namespace Morvaine
