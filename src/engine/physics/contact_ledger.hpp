#pragma once

#include "engine/physics/collider.hpp"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Morvaine::inline Engine {

/// Remembers which colliders touch, and turns the difference between two steps into enter, stay and exit calls.
class ContactLedger {
public:
    /// One end of a contact. A collider gets a new serial number each time it is enabled.
    struct Party {
        std::uint32_t serial;
        Collider* collider;  ///< Withdrawn before it can die.
        /// Its body's object, when that is not its own.
        Ref<SceneObject> bodyObject;
    };

    /// Notes a touch in the step just made; the same pair may be noted again. `normal` points from first to second.
    void Note(const Party& first, const Party& second, bool trigger, Vector2 point = {0, 0}, Vector2 normal = {0, 0});
    /// Makes the step's calls, in the order of the serial numbers.
    void Report();
    /// Ends the contacts of one collider now, and drops the calls still owed for them. Safe from inside a call.
    void Withdraw(std::uint32_t serial);
    bool AreTouching(std::uint32_t first, std::uint32_t second) const;

private:
    enum class Phase { Enter, Stay, Exit };
    struct Contact {
        std::array<Party, 2> parties;
        /// Both serial numbers, the lower first: the order of the lists.
        std::uint64_t key;
        bool trigger;
        Vector2 point;
        Vector2 normal;
        bool touching = true;
        /// Whether each party has been told of the entry and not yet of the exit.
        std::array<bool, 2> inside{};
    };

    void Merge();
    static void End(Contact& contact);
    static void Tell(const Contact& contact, int side, Phase phase);

    /// All are kept for their memory; `contacts` is sorted by key.
    std::vector<Contact> contacts, noted, merged;
    /// The keys of `noted` with their places, in order.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
};

}  // namespace Morvaine::inline Engine
