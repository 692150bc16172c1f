#include "input/controls.hpp"

#include "engine/content/catalogue.hpp"

namespace Morvaine {

namespace {

// Every handler reads these, so a table without them cannot be played.
constexpr std::string_view Required[] = {"Player/Jump",
                                         "Player/Dash",
                                         "Player/SwitchBuild",
                                         "Player/Rope",
                                         "Player/SubWeapon",
                                         "Player/PrimarySkill",
                                         "Player/SecondarySkill",
                                         "Player/PrimaryPotion",
                                         "Player/SecondaryPotion",
                                         "Player/GamepadArrowsDirection",
                                         "Player/GamepadLeftStickDirection",
                                         "Player/KeyboardWASDDirection",
                                         "Player/KeyboardArrowsDirection",
                                         "Camera/View",
                                         "UI/Submit",
                                         "UI/Cancel",
                                         "UI/Move",
                                         "UI/ExtraButton",
                                         "UI/Scroll",
                                         "UI/Pause",
                                         "UI/Map",
                                         "UI/SkipCutscene",
                                         "UI/SwitchWeapon",
                                         "Debug/GodMode",
                                         "Debug/LevelUp",
                                         "Debug/ToggleUI",
                                         "Debug/Statistics",
                                         "Debug/PlayerInputDebug",
                                         "Debug/DisplayQuests"};

}  // namespace

Controls::Controls() : asset(std::make_unique<ActionSet>(Table())) {
    for (const std::string_view name : Required) (*asset)[name];
}

const ActionTable& Controls::Table() { return *Catalogue::Load<ActionTable>(Address); }

std::string_view Controls::MapOf(const InputAction& action) {
    const std::string_view name = action.definition.name;
    return name.substr(0, name.find('/'));
}

bool Controls::IsEnabled(std::string_view map) const {
    if (!asset) return false;
    for (const auto& action : asset->Actions()) {
        if (MapOf(*action) == map) return action->IsEnabled();
    }
    return false;
}

}  // namespace Morvaine
