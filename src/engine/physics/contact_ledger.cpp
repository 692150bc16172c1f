/*
 * Keeps a list of touching pairs sorted by key and compares it with the touches noted during a
 * step. Note collects, then Report merges the notes into the list and tells the listeners about
 * exits, entries and stays. Listeners may withdraw colliders in the middle of a report, so ending
 * a contact only changes its flags, and the entry itself is dropped by a later Merge.
 */
#include "engine/physics/contact_ledger.hpp"

#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace Morvaine::inline Engine {
namespace {

std::uint64_t KeyOf(std::uint32_t first, std::uint32_t second) {
    // The same key comes out for either order: 7 and 3 give 3 in the upper half and 7 in the
    // lower.
    return std::uint64_t{std::min(first, second)} << 32 | std::max(first, second);
}

}  // namespace

void ContactLedger::Note(const Party& first, const Party& second, bool trigger, Vector2 point, Vector2 normal) {
    const std::uint64_t key = KeyOf(first.serial, second.serial);
    // The party with the lower serial is stored first, and the normal is turned along with the
    // swap so that it still points from the first to the second.
    if (first.serial < second.serial)
        noted.push_back({{first, second}, key, trigger, point, normal});
    else
        noted.push_back({{second, first}, key, trigger, point, -normal});
}

void ContactLedger::Merge() {
    // A crowd notes thousands of contacts a step: their keys are sorted, not the contacts themselves. Of a pair
    // noted twice, the first note counts.
    order.clear();
    for (std::uint32_t i = 0; i < noted.size(); ++i) order.push_back({noted[i].key, i});
    // Equal keys fall back on the place in `noted`, which puts the first note in front for unique
    // to keep.
    std::ranges::sort(order);
    const auto repeats = std::ranges::unique(order, {}, &std::pair<std::uint64_t, std::uint32_t>::first);
    order.erase(repeats.begin(), repeats.end());

    merged.clear();
    auto fresh = order.begin();
    for (Contact& known : contacts) {
        if (!known.touching) continue;
        // New pairs with lower keys go in first, which keeps the merged list sorted.
        for (; fresh != order.end() && fresh->first < known.key; ++fresh) merged.push_back(noted[fresh->second]);
        Contact* same = fresh != order.end() && fresh->first == known.key ? &noted[fresh->second] : nullptr;
        // If a pair has changed between trigger and solid, the old contact ends and `fresh` stays
        // put, so the note is added as a new contact with the same key.
        known.touching = same && same->trigger == known.trigger;
        if (known.touching) {
            // Carried over so that a lasting contact is not told of its entry again.
            same->inside = known.inside;
            known = *same;
            ++fresh;
        }
        merged.push_back(known);
    }
    for (; fresh != order.end(); ++fresh) merged.push_back(noted[fresh->second]);
    contacts.swap(merged);
    noted.clear();
}

void ContactLedger::Report() {
    Merge();
    // Exits go first, so that whoever steps from one area into the next is last heard of in the new one.
    for (Contact& contact : contacts) {
        if (!contact.touching) End(contact);
    }
    for (Contact& contact : contacts) {
        for (int side = 0; side < 2 && contact.touching; ++side) {
            // The flag is set before the call, so that a withdrawal from inside it still sends
            // this side its exit. The other side, not yet told, then hears neither entry nor exit.
            if (!std::exchange(contact.inside[side], true)) Tell(contact, side, Phase::Enter);
        }
        for (int side = 0; side < 2; ++side) Tell(contact, side, Phase::Stay);
    }
}

void ContactLedger::Withdraw(std::uint32_t serial) {
    for (Contact& contact : contacts) {
        if (contact.parties[0].serial == serial || contact.parties[1].serial == serial) End(contact);
    }
}

bool ContactLedger::AreTouching(std::uint32_t first, std::uint32_t second) const {
    // One key can stand twice in the list, once for an ended contact and once for its successor.
    const auto same = std::ranges::equal_range(contacts, KeyOf(first, second), {}, &Contact::key);
    return std::ranges::any_of(same, &Contact::touching);
}

void ContactLedger::End(Contact& contact) {
    // Cleared before any exit is told, which stops the entries and stays still owed. Each `inside`
    // flag is also cleared before its call, so a nested End cannot repeat the exit.
    contact.touching = false;
    for (int side = 0; side < 2; ++side) {
        if (std::exchange(contact.inside[side], false)) Tell(contact, side, Phase::Exit);
    }
}

void ContactLedger::Tell(const Contact& contact, int side, Phase phase) {
    const auto owed = [&] { return phase == Phase::Exit || contact.touching; };
    if (!owed()) return;
    const Party& own = contact.parties[side];
    Collider& other = *contact.parties[1 - side].collider;
    // The stored normal runs from party 0 to party 1. If it is (0, 1), party 0 hears (0, -1) and
    // party 1 hears (0, 1).
    const Collision collision{other, *own.collider, contact.point, side == 0 ? -contact.normal : contact.normal};

    const auto call = [&](Component& listener) {
        // Asked again for each listener, because the one before may have ended the contact.
        if (!owed()) return;
        switch (phase) {
            case Phase::Enter:
                return contact.trigger ? listener.OnTriggerEnter(other) : listener.OnCollisionEnter(collision);
            case Phase::Stay:
                return contact.trigger ? listener.OnTriggerStay(other) : listener.OnCollisionStay(collision);
            case Phase::Exit:
                return contact.trigger ? listener.OnTriggerExit(other) : listener.OnCollisionExit(collision);
        }
    };
    const Component::ContactCall heard = [&] {
        switch (phase) {
            case Phase::Enter: return contact.trigger ? Component::TriggerEnterCall : Component::CollisionEnterCall;
            case Phase::Stay: return contact.trigger ? Component::TriggerStayCall : Component::CollisionStayCall;
            case Phase::Exit: break;
        }
        return contact.trigger ? Component::TriggerExitCall : Component::CollisionExitCall;
    }();
    own.collider->sceneObject->SendContact(heard, std::cref(call));
    if (own.bodyObject) own.bodyObject->SendContact(heard, std::cref(call));
}

}  // namespace Morvaine::inline Engine
