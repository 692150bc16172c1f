/*
 * Keeps an event's handlers in a list that is copied on write. A raise holds a snapshot of the
 * list, and every change goes through Edit, so handlers may subscribe or unsubscribe in the middle
 * of a raise without disturbing it.
 */
#include "engine/base/event.hpp"

#include <algorithm>

namespace Morvaine::inline Engine {

EventBase::Handlers& EventBase::State::Edit() {
    if (!handlers) handlers = std::make_shared<Handlers>();
    // Another holder is a raise under way or a copy of the event, and must not see the edit.
    if (handlers.use_count() > 1) handlers = std::make_shared<Handlers>(*handlers);
    return *handlers;
}

void EventBase::State::Remove(Token token) {
    std::erase_if(Edit(), [token](const Handler& handler) { return handler.token == token; });
}

EventBase& EventBase::operator=(const EventBase& other) {
    // The copy gets a State of its own but shares the list until either side edits it.
    // Subscriptions kept for the original do not reach the copy.
    if (this != &other) state = other.state ? std::make_shared<State>(*other.state) : nullptr;
    return *this;
}

EventBase::Token EventBase::Add(Handler handler) {
    static Token lastToken = 0;
    if (!state) state = std::make_shared<State>();
    Handlers& handlers = state->Edit();
    // Handlers of dead owners are dropped only when the list is full, just before it would have to
    // grow.
    if (handlers.size() == handlers.capacity()) std::erase_if(handlers, [](const Handler& h) { return !h.IsAlive(); });
    handler.token = ++lastToken;
    handlers.push_back(std::move(handler));
    return lastToken;
}

void EventBase::RemoveLast(const Handler& like) {
    if (!state || !state->handlers) return;
    const auto found = std::find_if(state->handlers->rbegin(), state->handlers->rend(), [&](const Handler& handler) {
        // Handlers with a closure never match here, so a lambda object can be removed only by
        // token, by owner or by Clear.
        return handler.owner == like.owner && !handler.closure && std::ranges::equal(handler.function, like.function);
    });
    if (found != state->handlers->rend()) state->Remove(found->token);
}

void EventBase::Unsubscribe(Token token) {
    if (state) state->Remove(token);
}

void EventBase::UnsubscribeAll(const Object* owner) {
    if (state) std::erase_if(state->Edit(), [owner](const Handler& handler) { return handler.owner == owner->Id(); });
}

void EventBase::Clear() {
    if (state) state->Edit().clear();
}

int EventBase::Count() const {
    const auto handlers = Snapshot();
    return handlers ? static_cast<int>(std::ranges::count_if(*handlers, &Handler::IsAlive)) : 0;
}

void Subscriptions::Keep(EventBase& event, EventBase::Token token) { entries.emplace_back(event.state, token); }

void Subscriptions::Clear() {
    for (const auto& [event, token] : entries) {
        // The lock fails when the event has died first, and then there is nothing left to remove.
        if (const auto state = event.lock()) state->Remove(token);
    }
    entries.clear();
}

}  // namespace Morvaine::inline Engine
