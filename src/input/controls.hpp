#pragma once

#include <memory>
#include <string_view>

#include "engine/input/actions.hpp"

namespace Morvaine {

/// One copy of the game's whole action table, with its own switches and overrides: what one copy does never reaches
/// another. Actions are named "Map/Action", in the maps Player, Camera, UI and Debug. A copy begins disabled.
class Controls {
public:
    static constexpr std::string_view Address = "input/controls";

    Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    /// The table that every copy reads.
    static const ActionTable& Table();
    /// "Player" of "Player/Jump".
    static std::string_view MapOf(const InputAction& action);

    /// Null once disposed.
    std::unique_ptr<ActionSet> asset;

    /// By "Map/Action" or by id. Throws ContentError when absent.
    InputAction& operator[](std::string_view nameOrId) const { return (*asset)[nameOrId]; }
    void Enable() { asset->SetEnabled(true); }
    void Disable() { asset->SetEnabled(false); }
    /// Whether the actions of one map are listening.
    bool IsEnabled(std::string_view map) const;
    /// Destroys the copy's actions: nothing of them is heard afterwards. It may be called while one of them is raising.
    void Dispose() { asset.reset(); }
};

}  // namespace Morvaine
