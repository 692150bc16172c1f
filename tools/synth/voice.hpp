#pragma once

#include "recipe.hpp"
#include "signal.hpp"

namespace Morvaine::Synth {

/// How the lines above a layer want it played.
struct Touch {
    double at = 0;  ///< Seconds from the sound's start.
    double gain = 1;
    double pan = 0;
    double pitch = 1;    ///< Scales frequencies and filters.
    double note = 1;     ///< Scales frequencies alone; 1 is A4.
    double stretch = 1;  ///< Scales times.
    double held = 0.25;  ///< Seconds that a layer without `len` lasts.
};

/// True for the built-in sources: sine, saw, noise, pluck, bell and so on.
bool IsSource(std::string_view name);

/// One source through its filters and envelope. Its peak is 1 before the gain, and it starts and ends at zero.
Samples RenderVoice(const Line& layer, const Touch& touch, Dice& dice);

}  // namespace Morvaine::Synth
