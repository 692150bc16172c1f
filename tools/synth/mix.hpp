#pragma once

#include "recipe.hpp"
#include "signal.hpp"

namespace Morvaine::Synth {

/// One or two channels of equal length.
using Clip = std::vector<Samples>;

/// Plays a sound's layers, adds its room, joins its loop and sets its level. Each `take` differs a little.
Clip RenderSound(const Recipe& sound, const Library& library, int take);

}  // namespace Morvaine::Synth
