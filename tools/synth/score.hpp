#pragma once

#include "recipe.hpp"

namespace Morvaine::Synth {

struct Note {
    double beat, beats;
    double semitones;  ///< From A4.
    double strength;
};

/// The notes after a line's colon, with phrases quoted and chords broken by its `arpeggio`.
/// A bar line that does not fall on a multiple of `meter` beats is an error.
std::vector<Note> ReadScore(const Line& line, const Library& library, double meter);

}  // namespace Morvaine::Synth
