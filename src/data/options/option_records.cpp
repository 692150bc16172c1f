/*
 * Registers the option records for saving and implements the two less simple methods of the touch
 * layout. One fetches the record from the global file or creates it, the other maps an editor
 * index to a button.
 */
#include "data/options/option_records.hpp"

#include "core/persistence/persistence_manager.hpp"
#include "core/persistence/saved_types.hpp"

namespace Morvaine::UI {

REGISTER_SAVED(AudioOptionsData, "Morvaine.UI.AudioOptionsData, Morvaine.UI");
REGISTER_SAVED(VideoOptionsData, "Morvaine.UI.VideoOptionsData, Morvaine.UI");
REGISTER_SAVED(GameplayOptionsData, "Morvaine.UI.GameplayOptionsData, Morvaine.UI");
REGISTER_SAVED(InputOptionsData, "Morvaine.UI.InputOptionsData, Morvaine.UI");
REGISTER_SAVED(ControlOptionsData, "Morvaine.UI.ControlOptionsData, Morvaine.UI");
// The plus sign joins a nested type to its outer one, as in .NET type names.
REGISTER_SAVED(ControlOptionsData::ButtonSettings, "Morvaine.UI.ControlOptionsData+ButtonSettings, Morvaine.UI");

ControlOptionsData ControlOptionsData::LoadOrCreate() {
    if (PersistenceManager::ContainsGlobalFile<ControlOptionsData>()) {
        return PersistenceManager::LoadGlobalFile<ControlOptionsData>();
    }
    const ControlOptionsData made;
    // Saved before it is returned, so the next call finds a record and takes the first branch.
    PersistenceManager::SaveGlobalFile(made);
    return made;
}

ControlOptionsData::ButtonSettings& ControlOptionsData::Slot(int index) {
    // Pointers to members, in the editor's order. The index must be from 0 to 7: 4 gives potion1,
    // for example. The const overload also comes through here, so this method must not change
    // anything.
    static constexpr ButtonSettings ControlOptionsData::* slots[SlotCount] = {
        &ControlOptionsData::north, &ControlOptionsData::west,    &ControlOptionsData::east,
        &ControlOptionsData::south, &ControlOptionsData::potion1, &ControlOptionsData::potion2,
        &ControlOptionsData::rope,  &ControlOptionsData::sw};
    return this->*slots[index];
}

}  // namespace Morvaine::UI
