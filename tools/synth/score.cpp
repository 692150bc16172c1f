/*
 * Turns the words after a line's colon into notes timed in beats. One clock runs through the line
 * and the phrases it quotes, so a quoted phrase moves the line onward by its own length. Bar marks
 * are checked against that clock, and chords either sound together or are broken into steps.
 */
#include "score.hpp"

#include <cmath>
#include <sstream>

namespace Morvaine::Synth {
namespace {

constexpr int deepestQuote = 8;

class ScoreReader {
public:
    ScoreReader(const Line& part, const Library& library, double meter)
        : library(library), meter(meter), arpeggio(part.Numbers("arpeggio")), step(part.Number("step", 0.5)) {
        // A step of zero would keep the loop in Add from ending.
        if (step <= 0) part.Fail("step must be above zero");
    }

    void Read(const Line& line, int depth) {
        // A length lasts until the next one: in `C4:2 D4` both take 2 beats. Each quoted phrase
        // starts again from 1 without disturbing the line that quotes it.
        double beats = 1;
        for (const std::string& word : line.notes) {
            if (word == "|") {
                // The remainder is the distance to the nearest bar line. With meter 4, beat 7.995
                // passes, while beat 7 fails as bar 2.
                if (std::abs(std::remainder(now, meter)) > 0.01)
                    line.Fail("bar " + std::to_string(std::lround(now / meter)) + " is not whole");
            } else if (word.starts_with('$')) {
                const auto phrase = library.phrases.find(word.substr(1));
                if (phrase == library.phrases.end() || depth == deepestQuote) line.Fail("cannot quote " + word);
                Read(phrase->second, depth + 1);
            } else {
                const size_t colon = word.find(':');
                if (colon != std::string::npos) beats = line.ToNumber(word.substr(colon + 1));
                Add(line, word.substr(0, colon), beats);
                now += beats;
            }
        }
    }

    std::vector<Note> notes;

private:
    /// "C#4" or "Bb2" as semitones from A4.
    static double Pitch(const Line& line, const std::string& name) {
        // A letter's position in this string is its semitones above C: D is 2, F is 5, B is 11.
        const size_t degree = name.empty() ? std::string::npos : std::string_view("C D EF G A B").find(name[0]);
        if (degree == std::string::npos || name.size() < 2) line.Fail("\"" + name + "\" is not a note");
        const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
        const double octave = line.ToNumber(name.substr(accidental == 0 ? 1 : 2));
        // "C#4" gives 0 + 1 - 9 = -8, and "Bb2" gives 11 - 1 - 9 - 24 = -23.
        return static_cast<double>(degree) + accidental - 9 + 12 * (octave - 4);
    }

    void Add(const Line& line, const std::string& word, double beats) {
        if (word == ".") return;
        // Hits sit at 0 semitones, which leaves a layer's own frequency unchanged.
        if (word == "X" || word == "x") {
            notes.push_back({now, beats, 0, word == "X" ? 1 : 0.45});
            return;
        }
        std::vector<double> chord;
        std::istringstream names(word);
        for (std::string name; std::getline(names, name, '+');) chord.push_back(Pitch(line, name));
        if (chord.empty()) line.Fail("a note is missing before its length");
        if (arpeggio.empty()) {
            for (const double pitch : chord) notes.push_back({now, beats, pitch, 1});
            return;
        }
        // The margin stops a rounded step from adding a note at the very end: with step 0.3333 and
        // 1 beat, 0.9999 is left out.
        for (size_t i = 0; static_cast<double>(i) * step < beats - 0.001; ++i) {
            // Entries count chord notes from 1, and zero or less is a rest. In a chord of three, 4
            // wraps round to the first.
            const size_t place = static_cast<size_t>(std::max(0.0, arpeggio[i % arpeggio.size()]));
            if (place == 0) continue;
            const double strength = i == 0 ? 1 : i % 2 == 0 ? 0.8 : 0.66;
            notes.push_back({now + static_cast<double>(i) * step, step, chord[(place - 1) % chord.size()], strength});
        }
    }

    const Library& library;
    double meter;
    std::vector<double> arpeggio;
    double step;
    double now = 0;
};

}  // namespace

std::vector<Note> ReadScore(const Line& line, const Library& library, double meter) {
    ScoreReader reader(line, library, meter);
    reader.Read(line, 0);
    return reader.notes;
}

}  // namespace Morvaine::Synth
