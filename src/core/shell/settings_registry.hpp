#pragma once

#include "engine/content/asset.hpp"

namespace Morvaine {

/// The record behind all the game's tuning, as the launch sees it.
struct SettingsRegistry : Record {
    /// Makes this the registry that the game reads.
    virtual void Initialize() = 0;

    FIELDS(SettingsRegistry, Record)
};

}  // namespace Morvaine
