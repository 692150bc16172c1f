#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {

/// The value of a custom event, with the type it was sent as: a listener of T hears only a value sent as exactly T.
struct EventValue {
    const Type* declared = nullptr;
    Value value;
    Ref<Object> sender;

    bool HasValue() const { return declared != nullptr; }
    template <class T>
    static EventValue Of(const T& value, Object* sender = nullptr) {
        return {&TypeOf<T>(), Value::Of(value), sender};
    }
};

/// Hands an object's custom events and trigger reports to whoever subscribed, in subscription order, within the send.
/// It is added to an object the first time something asks for it; an object without one drops its events.
class EventRouter : public Component {
public:
    static EventRouter& Of(SceneObject& object);
    static EventRouter* Find(SceneObject& object);

    /// Event names match ignoring case.
    void Send(const std::string& name, const EventValue& value = {});

    Event<const std::string&, const EventValue&> onCustomEvent;
    Event<Collider&> onTriggerEnter, onTriggerStay, onTriggerExit;
    Event<const Collision&> onCollisionEnter, onCollisionExit;

    void OnTriggerEnter(Collider& other) override { onTriggerEnter(other); }
    void OnTriggerStay(Collider& other) override { onTriggerStay(other); }
    void OnTriggerExit(Collider& other) override { onTriggerExit(other); }
    void OnCollisionEnter(const Collision& collision) override { onCollisionEnter(collision); }
    void OnCollisionExit(const Collision& collision) override { onCollisionExit(collision); }

    FIELDS(EventRouter, Component)
};

/// Ordinal comparison ignoring the case of ASCII letters.
bool SameEventName(std::string_view a, std::string_view b);

}  // namespace Morvaine::inline Engine
