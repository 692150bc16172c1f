#pragma once

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/object.hpp"

namespace Morvaine::inline Engine {

/// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    /// Names one subscription, for handlers that are not a method.
    using Token = uint64_t;

    EventBase() = default;
    EventBase(const EventBase& other) { *this = other; }
    EventBase& operator=(const EventBase& other);

    void Unsubscribe(Token token);
    /// Removes every handler that this owner has subscribed.
    void UnsubscribeAll(const Object* owner);
    void Clear();
    /// The handlers whose owner still lives.
    int Count() const;

protected:
    struct Handler {
        ObjectId owner;  // none for a handler that lasts as long as the event
        void* target = nullptr;
        unsigned char function[2 * sizeof(void*)] = {};
        void (*call)() = nullptr;
        std::shared_ptr<void> closure;
        Token token = 0;

        bool IsAlive() const { return owner.index == 0 || owner.IsAlive(); }
    };
    using Handlers = std::vector<Handler>;

    Token Add(Handler handler);
    void RemoveLast(const Handler& like);
    std::shared_ptr<const Handlers> Snapshot() const { return state ? state->handlers : nullptr; }

private:
    friend class Subscriptions;
    struct State {
        std::shared_ptr<Handlers> handlers;  // shared with every raise under way, so copied before it is edited

        Handlers& Edit();
        void Remove(Token token);
    };
    std::shared_ptr<State> state;
};

/// Calls its handlers in the order of subscription, over the list as it stood when the raise began. Duplicates
/// count, and a handler whose owner has died is skipped. A handler takes the event's arguments, or none.
template <class... Args>
class Event : public EventBase {
public:
    /// A method of the owner, or a lambda that lasts as long as the owner.
    template <class Owner, class Function>
    Token Subscribe(Owner* owner, Function function) {
        return Add(Bind(owner, owner->Id(), std::move(function)));
    }
    /// A function or lambda without an owner.
    template <class Function>
    Token Subscribe(Function function) {
        return Add(Bind(static_cast<Object*>(nullptr), {}, std::move(function)));
    }

    using EventBase::Unsubscribe;
    /// Removes the last subscription of this method; harmless when there is none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Owner* owner, Method method) {
        RemoveLast(Bind(owner, owner->Id(), method));
    }
    template <class Result, class... Parameters>
    void Unsubscribe(Result (*function)(Parameters...)) {
        RemoveLast(Bind(static_cast<Object*>(nullptr), {}, function));
    }

    void Invoke(Args... args) const {
        const auto handlers = Snapshot();
        if (!handlers) return;
        for (const Handler& handler : *handlers) {
            if (handler.IsAlive()) reinterpret_cast<Call>(handler.call)(handler, args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Call = void (*)(const Handler&, Args&...);

    template <class Owner, class Function>
    static Handler Bind(Owner* owner, ObjectId id, Function function) {
        Handler handler;
        handler.owner = id;
        handler.target = owner;
        handler.call = reinterpret_cast<void (*)()>(&CallHandler<Owner, Function>);
        if constexpr (std::is_class_v<Function>) {
            handler.closure = std::shared_ptr<void>(new Function(std::move(function)));
        } else {
            std::memcpy(handler.function, &function, sizeof function);
        }
        return handler;
    }

    template <class Owner, class Function>
    static void CallHandler(const Handler& handler, Args&... args) {
        if constexpr (std::is_class_v<Function>) {
            CallFunction(*static_cast<Function*>(handler.closure.get()), args...);
        } else {
            Function function;
            std::memcpy(&function, handler.function, sizeof function);
            [[maybe_unused]] auto* owner = static_cast<Owner*>(handler.target);
            if constexpr (std::is_pointer_v<Function>) {
                CallFunction(function, args...);
            } else if constexpr (std::is_invocable_v<Function, Owner*, Args&...>) {
                (void)(owner->*function)(args...);
            } else {
                (void)(owner->*function)();
            }
        }
    }

    template <class Function>
    static void CallFunction(Function& function, Args&... args) {
        if constexpr (std::is_invocable_v<Function&, Args&...>) {
            (void)function(args...);
        } else {
            (void)function();
        }
    }
};

/// Subscriptions that end together, as a state's do when it is left. The events may die first.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class... Args, class Owner, class Function>
    void Add(Event<Args...>& event, Owner* owner, Function function) {
        Keep(event, event.Subscribe(owner, std::move(function)));
    }
    void Clear();
    bool IsEmpty() const { return entries.empty(); }

private:
    void Keep(EventBase& event, EventBase::Token token);

    std::vector<std::pair<std::weak_ptr<EventBase::State>, EventBase::Token>> entries;
};

}  // namespace Morvaine::inline Engine
