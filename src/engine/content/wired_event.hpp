#pragma once

#include "engine/base/event.hpp"
#include "engine/content/fields.hpp"

namespace Morvaine::inline Engine {

/// A registered method of an object or asset, called as content says: "#Door:Gate.Open" or "events/alarm.Invoke",
/// or ["#Door.SetActive", false] with an argument. Without ":Type" it is the first thing on the object that has
/// the method. A method that needs an argument and has none written takes the one given at the raise.
struct WiredCall {
    Ref<Object> target;
    std::string method;
    Value argument;

    /// Skipped when the target has been destroyed.
    void Invoke(Place given = {}) const;

    void Read(const Reader& reader);
    void CopyFrom(const WiredCall& other, const Remap& remap);
};

/// In content: one call, or a list of them.
struct WiredCalls {
    std::vector<WiredCall> calls;

    void Invoke(Place given) const;
    void Read(const Reader& reader);

    FIELDS(WiredCalls, void, calls)
};

/// An event that content wires to methods. Its run-time listeners are called after the authored ones, and Clear
/// removes only them.
template <class... Args>
class WiredEvent : public Event<Args...> {
public:
    void Invoke(Args... args) const {
        Place given;
        ((given = PlaceOfValue(args)), ...);
        authored.Invoke(given);
        Event<Args...>::Invoke(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Read(const Reader& reader) { authored.Read(reader); }

    WiredCalls authored;

    FIELDS(WiredEvent, void, authored)
};

}  // namespace Morvaine::inline Engine
