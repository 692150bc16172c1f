/*
 * Registers the input records under their saved type names and lets the on-screen action buttons
 * be reached by number.
 */
#include "input/options_data.hpp"

#include "core/persistence/saved_types.hpp"

namespace Morvaine::UI {

REGISTER_SAVED(ControlOptionsData, "Morvaine.UI.ControlOptionsData, Morvaine.UI");
REGISTER_SAVED(ControlOptionsData::ButtonSettings, "Morvaine.UI.ControlOptionsData+ButtonSettings, Morvaine.UI");
REGISTER_SAVED(InputOptionsData, "Morvaine.UI.InputOptionsData, Morvaine.UI");

ControlOptionsData::ButtonSettings& ControlOptionsData::Slot(int index) {
    // The order here is the slot number: 0 is north, 7 is sw. The index is not checked, so callers
    // keep it below SlotCount.
    static constexpr ButtonSettings ControlOptionsData::* slots[SlotCount] = {
        &ControlOptionsData::north, &ControlOptionsData::west,    &ControlOptionsData::east,
        &ControlOptionsData::south, &ControlOptionsData::potion1, &ControlOptionsData::potion2,
        &ControlOptionsData::rope,  &ControlOptionsData::sw};
    return this->*slots[index];
}

}  // namespace Morvaine::UI
