/*
 * Holds the table that pairs saved types with the names they are stored under, and searches it by
 * name or by type. Registrations reach it through Add, and both searches walk it from the front,
 * so the earliest of several matches wins.
 */
#include "core/persistence/saved_types.hpp"

#include <algorithm>
#include <deque>

#include "engine/base/curve.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/layers.hpp"

namespace Morvaine {

REGISTER_SAVED(Vector2Data, "Morvaine.Persistence.Converters.Vector2Data, Morvaine.Persistence");

// What a graph may store. Outside a record, a list needs its name here as well.
REGISTER_SAVED(Vector2, "Vector2");
REGISTER_SAVED(Vector2Int, "Vector2Int");
REGISTER_SAVED(Vector3, "Vector3");
REGISTER_SAVED(Vector4, "Vector4");
REGISTER_SAVED(Quaternion, "Quaternion");
REGISTER_SAVED(Color, "Color");
REGISTER_SAVED(Rect, "Rect");
REGISTER_SAVED(Bounds, "Bounds");
REGISTER_SAVED(LayerMask, "LayerMask");
REGISTER_SAVED(Keyframe, "Keyframe");
REGISTER_SAVED(Ray, "Ray");
REGISTER_SAVED(RaycastHit, "RaycastHit2D");
REGISTER_SAVED(ContactPoint2D, "ContactPoint2D");
REGISTER_SAVED(std::vector<std::string>, "List<String>");

namespace {

std::deque<SavedTypes::Entry>& Entries() {
    // Built on the first call, so Add works however early it runs. Adding at the end of a deque
    // does not move its elements, so pointers handed out by Find stay valid as the table grows.
    static std::deque<SavedTypes::Entry> entries;
    return entries;
}

}  // namespace

void SavedTypes::Add(Entry entry) { Entries().push_back(std::move(entry)); }

const SavedTypes::Entry* SavedTypes::Find(std::string_view name) {
    const auto found = std::ranges::find(Entries(), name, &Entry::name);
    return found == Entries().end() ? nullptr : &*found;
}

const SavedTypes::Entry* SavedTypes::Find(const Type& type) {
    // Types are compared by address: a match needs the very same Type object, not an equal one.
    const auto found = std::ranges::find_if(Entries(), [&](const Entry& entry) { return &entry.type() == &type; });
    return found == Entries().end() ? nullptr : &*found;
}

}  // namespace Morvaine
