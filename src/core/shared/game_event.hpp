#pragma once

#include "engine/base/event.hpp"
#include "engine/content/asset.hpp"

namespace Morvaine {

/// An event that is an asset, so that rooms, menus, graphs and cutscenes meet by naming the same address:
/// `onGust->Subscribe(this, &Lantern::Gutter)`, `onGust->Invoke()`. Its listeners outlast changes of scene.
struct GameEvent : Record, Event<> {
    std::string description;

    FIELDS(GameEvent, Record, description)
};

}  // namespace Morvaine
