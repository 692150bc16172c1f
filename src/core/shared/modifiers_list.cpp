/*
 * Keeps a list of distinct holders and reports when it starts or stops being empty.
 */
#include "core/shared/modifiers_list.hpp"

#include <algorithm>

namespace Morvaine {

void ModifiersList::AddModifier(Holder modifier) {
    if (std::ranges::find(modifierList, modifier) != modifierList.end()) return;
    modifierList.push_back(modifier);
    // Checked after the push, so a size of 1 means the list was empty before.
    if (modifierList.size() == 1) OnChangeState(true);
}

void ModifiersList::RemoveModifier(Holder modifier) {
    // Without the count, removing an unknown holder from an empty list would raise false again.
    if (std::erase(modifierList, modifier) > 0 && modifierList.empty()) OnChangeState(false);
}

void ModifiersList::HandleModifier(Holder modifier, bool include) {
    include ? AddModifier(modifier) : RemoveModifier(modifier);
}

void ModifiersList::Clear() {
    modifierList.clear();
    OnChangeState(false);
}

}  // namespace Morvaine
