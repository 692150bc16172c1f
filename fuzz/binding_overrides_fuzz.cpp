// Feeds any bytes to the game as the stored rebinding text, as the options file would hold it after damage or a
// hand edit. The settings read it at launch: the text is repaired or ignored, the overrides reach every handler and
// glyph, and the player's presses then go through the overridden bindings. Nothing may crash, hang or corrupt
// memory, and whatever was taken must save and read back as the same overrides.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/persistence/persistence_manager.hpp"
#include "data/options/option_records.hpp"
#include "engine/base/log.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/scene/scene.hpp"
#include "fuzz_game.hpp"
#include "input/input_manager.hpp"
#include "ui/settings/controls_settings.hpp"

using namespace Morvaine;

namespace {

/// A few presses of each family, so that overridden paths are looked up among the real devices.
void Press(Fuzz::FuzzGame& game) {
    for (const char* control : {"space", "k", "escape", "pad/buttonSouth", "pad/dpad/up", "mouse/leftButton"}) {
        SimulatedInput::Hold(control);
        game.Frames(1);
        SimulatedInput::Release(control);
    }
    game.Frames(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Fuzz::FuzzGame game;
    static const Ref<UI::ControlsSettings> settings = Scenes::FindComponent<UI::ControlsSettings>(Inactive::Include);
    if (!settings) {
        Log::Error("The first scene has no controls settings to read the stored bindings");
        std::abort();
    }

    PersistenceManager::SaveGlobalFile(
        UI::InputOptionsData{std::string(reinterpret_cast<const char*>(bytes), size)});
    settings->LoadInputSettings();
    Press(game);

    // What was taken saves and reads back unchanged.
    ActionSet& controls = *InputManager::Controls().asset;
    const std::string taken = controls.SaveOverrides();
    if (!controls.LoadOverrides(taken) || controls.SaveOverrides() != taken) {
        Log::Error("The overrides taken from the stored text do not read back: {}", taken);
        std::abort();
    }
    return 0;
}
