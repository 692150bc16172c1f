#pragma once

#include "mix.hpp"

namespace Morvaine::Synth {

/// Adds a room whose echoes are `wet` times as strong as the sound and die in `seconds`.
void Reverberate(Clip& clip, double wet, double seconds);

/// Takes out what is too low to hear, which would only cost headroom.
void RemoveRumble(Clip& clip);

/// Lays whatever rings on after `seconds` over the beginning, so that the end runs into the start.
void FoldIntoLoop(Clip& clip, double seconds);

/// Cuts the inaudible end and fades into the cut.
void TrimTail(Clip& clip);

/// Brings the loudest tenth of a second (the whole, for a loop) to `decibels` below full scale and rounds off peaks.
void SetLevel(Clip& clip, double decibels, bool loops);

}  // namespace Morvaine::Synth
