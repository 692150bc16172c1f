/*
 * Helpers for filling a task's parameters by name: Names splits the text of a FIELDS list,
 * RecordField finds each name in the record, and Arm gives a hit box its damage.
 */
#include "enemies/tasks/init_enemy.hpp"

#include <cctype>

namespace Morvaine::StartUp {

Place RecordField(Place record, std::string_view name, const Type& wanted) {
    // An empty name has no first letter to switch below.
    if (name.empty()) return {};
    Place field = record.Field(name);
    if (!field) {
        std::string other(name);
        other[0] = static_cast<char>(std::isupper(other[0]) ? std::tolower(other[0]) : std::toupper(other[0]));
        field = record.Field(other);
    }
    // A parameter of another type than its namesake is derived, by the task's own code.
    return field && field.type == &wanted ? field : Place{};
}

std::vector<std::string_view> Names(std::string_view listed) {
    std::vector<std::string_view> names;
    while (!listed.empty()) {
        const size_t comma = listed.find(',');
        std::string_view name = listed.substr(0, comma);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
        // Kept even when empty, because CopyMatching pairs names with fields by position.
        names.push_back(name);
        if (comma == std::string_view::npos) break;
        listed.remove_prefix(comma + 1);
    }
    return names;
}

// Setup runs first, so the hit box receives damage that already knows its sender.
void Arm(HitBox& hitBox, const DamageData& damage, Transform* sender) { hitBox.SetDamage(damage.Setup(sender), false); }

}  // namespace Morvaine::StartUp
