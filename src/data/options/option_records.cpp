#include "data/options/option_records.hpp"

#include "core/persistence/saved_types.hpp"

namespace Morvaine::UI {

REGISTER_SAVED(AudioOptionsData, "Morvaine.UI.AudioOptionsData, Morvaine.UI");
REGISTER_SAVED(VideoOptionsData, "Morvaine.UI.VideoOptionsData, Morvaine.UI");
REGISTER_SAVED(GameplayOptionsData, "Morvaine.UI.GameplayOptionsData, Morvaine.UI");
REGISTER_SAVED(InputOptionsData, "Morvaine.UI.InputOptionsData, Morvaine.UI");
REGISTER_SAVED(ControlOptionsData, "Morvaine.UI.ControlOptionsData, Morvaine.UI");
REGISTER_SAVED(ControlOptionsData::ButtonSettings, "Morvaine.UI.ControlOptionsData+ButtonSettings, Morvaine.UI");

}  // namespace Morvaine::UI
