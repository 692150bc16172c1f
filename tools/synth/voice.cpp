/*
 * Renders one layer as mono samples: a source makes the raw wave, then drive, vowel, filters and
 * envelope work on it in place. Glides are lists of points stretched over the length of the voice,
 * so a longer note moves through them more slowly. The sources draw from the caller's dice, which
 * ties their result to everything rendered before. Levels may run freely between the stages
 * because the result is normalised at the end.
 */
#include "voice.hpp"

#include <algorithm>
#include <array>

namespace Morvaine::Synth {
namespace {

constexpr size_t controlFrames = 16;  // Filters are retuned this often.

/// A layer with the length that it is played at.
struct Voice {
    // The references are borrowed from RenderVoice's caller, so a Voice must not outlive that
    // call.
    const Line& layer;
    const Touch& touch;
    Dice& dice;
    size_t frames;

    // Runs from 0 to just under 1. RenderVoice rejects a length of zero before this can divide by
    // it.
    double Progress(size_t frame) const { return static_cast<double>(frame) / static_cast<double>(frames); }
};

double Seconds(size_t frame) { return static_cast<double>(frame) / sampleRate; }

/// The value at `progress` of evenly spaced points.
double Along(const std::vector<double>& points, double progress) {
    // Needs at least one point. With three points, progress 0.75 gives position 1.5, halfway
    // between the second and third.
    const double position = progress * static_cast<double>(points.size() - 1);
    const size_t index = static_cast<size_t>(position);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - std::floor(position));
}

/// Frequencies as octaves, since the ear hears a glide by ratios.
std::vector<double> Octaves(const Line& layer, std::string_view key, double scale) {
    std::vector<double> points = layer.Has(key) ? layer.Numbers(key) : std::vector{440.0};
    if (points.empty() || std::ranges::min(points) <= 0) layer.Fail(std::string(key) + " needs values above zero");
    // Halfway through `440>880` this gives 622 Hz, where a straight line would give 660. The
    // logarithm is why values must be above zero.
    for (double& point : points) point = std::log2(point * scale);
    return points;
}

/// Cycles per frame, with the glide, the vibrato and the roughness of a throat.
std::vector<double> PitchTrack(const Voice& voice) {
    const auto glide = Octaves(voice.layer, "freq", voice.touch.pitch * voice.touch.note);
    // `vibrato` takes cycles per second, then depth in semitones.
    const double rate = voice.layer.Number("vibrato", 0), depth = voice.layer.Number("vibrato", 0.2, 1);
    const double rough = voice.layer.Number("rough", 0), start = voice.dice.Unit();
    double wander = 0;
    std::vector<double> track(voice.frames);
    for (size_t i = 0; i < voice.frames; ++i) {
        // A new random offset of up to `rough` semitones every 96 frames, or 3 milliseconds.
        if (rough > 0 && i % 96 == 0) wander = voice.dice.Signed() * rough;
        const double vibrato = rate > 0 ? depth * std::sin(tau * (start + rate * Seconds(i))) : 0;
        // The cap of 0.45 cycles a frame, 14400 Hz, stays under the limit of half a cycle.
        track[i] = std::min(std::exp2(Along(glide, voice.Progress(i)) + (vibrato + wander) / 12) / sampleRate, 0.45);
    }
    return track;
}

/// A sawtooth whose jump is rounded off so that it does not alias.
double Saw(double phase, double step) {
    phase -= std::floor(phase);
    const double ramp = 2 * phase - 1;
    // `step` is the phase covered by one frame. The curves on both sides of the jump meet at 0:
    // just after it -1 + 1, just before it 1 - 1.
    if (phase < step) return ramp + std::pow(phase / step - 1, 2);
    if (phase > 1 - step) return ramp - std::pow((phase - 1) / step + 1, 2);
    return ramp;
}

// Two saws half a cycle apart cancel each other's ramps and leave the steps: -1 at phase 0.25 and
// 1 at 0.75.
double Square(double phase, double step) { return Saw(phase, step) - Saw(phase + 0.5, step); }

double Sine(double phase, double) { return std::sin(tau * phase); }

double Triangle(double phase, double) { return 4 * std::abs(phase - std::floor(phase) - 0.5) - 1; }

template <double (*wave)(double, double)>
Samples Oscillator(const Voice& voice) {
    const int copies = static_cast<int>(voice.layer.Number("unison", 1));
    const double spread = voice.layer.Number("unison", 0.1, 1);
    // The depth is given in radians and divided by tau, since phases here count cycles.
    const double fmRatio = voice.layer.Number("fm", 0), fmDepth = voice.layer.Number("fm", 0, 1) / tau;
    Samples out(voice.frames);
    for (int copy = 0; copy < copies; ++copy) {
        // Tracked anew for each copy, so vibrato and roughness differ between them.
        const auto track = PitchTrack(voice);
        // `unison=3,0.1` tunes the copies to -0.1, 0 and +0.1 semitones. A single copy is kept
        // apart because copies - 1 would divide by zero.
        const double detune = copies > 1 ? Semitones(spread * (2.0 * copy / (copies - 1) - 1)) : 1;
        double phase = copies > 1 ? voice.dice.Unit() : 0;
        for (size_t i = 0; i < voice.frames; ++i) {
            // The modulator runs off the carrier's own phase and so follows its glide; its depth
            // fades towards zero at the end.
            const double bend = fmDepth > 0 ? fmDepth * (1 - voice.Progress(i)) * std::sin(tau * phase * fmRatio) : 0;
            out[i] += static_cast<float>(wave(phase + bend, track[i] * detune));
            phase += track[i] * detune;
        }
    }
    return out;
}

Samples Noise(const Voice& voice) {
    Samples out(voice.frames);
    for (float& sample : out) sample = static_cast<float>(voice.dice.Signed());
    return out;
}

/// Grains of noise at random moments: fire, gravel, splinters.
Samples Crackle(const Voice& voice) {
    // The chance per frame: the default of 60 gives about 60 grains a second.
    const double chance = voice.layer.Number("rate", 60) / sampleRate;
    Samples out = Noise(voice);
    double grain = 0.7;
    for (float& sample : out) {
        // A new grain starts at a strength between 0.2 and 1, then halves about every 46 frames,
        // or 1.4 milliseconds.
        grain = voice.dice.Unit() < chance ? 0.2 + 0.8 * voice.dice.Unit() : grain * 0.985;
        sample *= static_cast<float>(grain);
    }
    return out;
}

struct Partial {
    double ratio, gain;
};

/// Something struck: the higher a partial, the sooner it dies.
Samples Struck(const Voice& voice, const std::vector<Partial>& partials) {
    const auto track = PitchTrack(voice);
    const double highest = std::ranges::max(track);
    Samples out(voice.frames);
    for (const Partial& partial : partials) {
        // Judged by the highest point of the glide, so a partial that would pass the limit
        // anywhere is left out entirely: 6.79 times 2200 Hz is 14938, above 14400.
        if (partial.ratio * highest > 0.45) continue;
        // Over the whole length a partial at ratio 2 falls to e^-1.6, about 0.2. Ratio 1 does not
        // decay here and is left to the envelope.
        const double decay = std::exp(-1.6 * std::max(0.0, partial.ratio - 1) / static_cast<double>(voice.frames));
        double phase = 0, gain = partial.gain;
        for (size_t i = 0; i < voice.frames && gain > 1e-4; ++i) {
            out[i] += static_cast<float>(gain * std::sin(tau * phase));
            phase += track[i] * partial.ratio;
            gain *= decay;
        }
    }
    return out;
}

Samples Pluck(const Voice& voice) {
    std::vector<Partial> partials;
    for (double n = 1; n <= 14; ++n) partials.push_back({n, std::sin(n * 0.72) / std::pow(n, 1.45)});
    return Struck(voice, partials);
}

Samples Bell(const Voice& voice) {
    // The pair 1 and 1.003 beats slowly, about 1.3 times a second at 440 Hz.
    return Struck(voice, {{1, 1}, {1.003, 0.4}, {2, 0.45}, {3.01, 0.22}, {4.17, 0.2}, {5.43, 0.12}, {6.79, 0.07}});
}

Samples Metal(const Voice& voice) {
    return Struck(voice, {{1, 1}, {1.48, 0.8}, {2.09, 0.9}, {2.76, 0.8}, {3.43, 0.6}, {4.31, 0.6}, {5.4, 0.5}});
}

Samples Wood(const Voice& voice) { return Struck(voice, {{1, 1}, {1.59, 0.6}, {2.3, 0.45}, {3.93, 0.4}}); }

// The names that recipes can use as sources. The transparent comparison allows lookup by
// string_view.
const std::map<std::string, Samples (*)(const Voice&), std::less<>> sources = {
    {"sine", Oscillator<Sine>}, {"triangle", Oscillator<Triangle>},
    {"saw", Oscillator<Saw>},   {"square", Oscillator<Square>},
    {"noise", Noise},           {"crackle", Crackle},
    {"pluck", Pluck},           {"bell", Bell},
    {"metal", Metal},           {"wood", Wood}};

void Normalise(Samples& samples) {
    // Starting just above zero keeps silence from being divided by zero.
    float peak = 1e-9f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample /= peak;
}

/// The three resonances of a mouth that moves through the letters of `vowel`.
void Speak(const Voice& voice, Samples& samples) {
    static const std::map<char, std::array<double, 3>> mouths = {{'a', {730, 1150, 2500}},
                                                                 {'e', {530, 1800, 2500}},
                                                                 {'i', {300, 2250, 3000}},
                                                                 {'o', {480, 820, 2450}},
                                                                 {'u', {330, 750, 2300}}};
    constexpr double strengths[] = {1, -0.7, 0.35};
    Samples out(samples.size());
    for (size_t formant = 0; formant < 3; ++formant) {
        std::vector<double> path;
        for (const char letter : voice.layer.Text("vowel")) {
            if (!mouths.contains(letter)) voice.layer.Fail("vowel takes the letters a, e, i, o and u");
            // Scaled by `pitch` but not by `note`, so a melody leaves the mouth's shape alone. For
            // `vowel=ao` the first resonance moves from 730 to 480.
            path.push_back(mouths.at(letter)[formant] * voice.touch.pitch);
        }
        Filter filter;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (i % controlFrames == 0)
                filter.Tune(Along(path, voice.Progress(i)), 5.0 + 3.0 * static_cast<double>(formant));
            // The three filters run side by side on the untouched input and add into `out`;
            // writing back to `samples` would feed one into the next.
            out[i] += static_cast<float>(strengths[formant] * filter.Step(samples[i]).band);
        }
    }
    samples = std::move(out);
}

void Sweep(const Voice& voice, Samples& samples, std::string_view key, double Filter::Outputs::* output) {
    if (!voice.layer.Has(key)) return;
    const auto glide = Octaves(voice.layer, key, voice.touch.pitch);
    // One `q` serves whichever of the three filters the layer uses; the defaults differ for the
    // band.
    const double resonance = voice.layer.Number("q", key == "bp" ? 1.5 : 0.7);
    Filter filter;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % controlFrames == 0) filter.Tune(std::exp2(Along(glide, voice.Progress(i))), resonance);
        samples[i] = static_cast<float>(filter.Step(samples[i]).*output);
    }
}

/// Rises over `attack`, then follows `env`, or holds until its `release`, or else dies away.
void Shape(const Voice& voice, Samples& samples) {
    const Line& layer = voice.layer;
    const auto drawn = layer.Numbers("env");
    const double length = Seconds(voice.frames);
    // At least 2 milliseconds, so that the start does not click. The inner maximum keeps the
    // clamp's bounds in order for a voice shorter than that.
    const double attack = std::clamp(layer.Number("attack", 0) * voice.touch.stretch, 0.002, std::max(0.002, length));
    const double release = std::max(0.008, layer.Number("release", 0) * voice.touch.stretch);
    const double tremoloRate = layer.Number("tremolo", 0), tremoloDepth = layer.Number("tremolo", 0.6, 1);
    const bool dies = drawn.empty() && !layer.Has("release");
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = Seconds(i), left = length - time;
        // Halfway through the attack the level is 0.5.
        double level = std::pow(std::sin(tau / 4 * std::min(1.0, time / attack)), 2);
        // Applies to all three shapes; with half of the release left the level is 0.25.
        level *= std::pow(std::min(1.0, left / release), 2);
        if (!drawn.empty()) level *= Along(drawn, voice.Progress(i));
        // Midway between attack and end this leaves 0.125. If the attack fills the voice, `time`
        // does not pass it, so the division by zero is not reached.
        if (dies && time > attack) level *= std::pow(left / (length - attack), 3);
        // Starts at full level; a depth of 0.6 dips to 0.4.
        if (tremoloRate > 0) level *= 1 - tremoloDepth * (0.5 - 0.5 * std::cos(tau * tremoloRate * time));
        samples[i] *= static_cast<float>(level);
    }
}

}  // namespace

bool IsSource(std::string_view name) { return sources.contains(name); }

Samples RenderVoice(const Line& layer, const Touch& touch, Dice& dice) {
    // `len` is stretched here, while `held` is already in seconds. The release is added after
    // either, so a note rings on past its written length.
    const double body = layer.Has("len") ? layer.Number("len", 0) * touch.stretch : touch.held;
    const Voice voice{layer, touch, dice, Frames(body + layer.Number("release", 0) * touch.stretch)};
    if (voice.frames == 0) layer.Fail("the layer has no length");

    Samples samples = sources.at(layer.name)(voice);
    if (const double drive = layer.Number("drive", 0); drive > 0) {
        // Levelled first, so that a given `drive` bends one voice or many unison copies from the
        // same peak.
        Normalise(samples);
        for (float& sample : samples) sample = static_cast<float>(std::tanh(drive * sample));
    }
    if (layer.Has("vowel")) Speak(voice, samples);
    Sweep(voice, samples, "lp", &Filter::Outputs::low);
    Sweep(voice, samples, "bp", &Filter::Outputs::band);
    Sweep(voice, samples, "hp", &Filter::Outputs::high);
    // The envelope follows the filters so that it also closes over their ringing.
    Shape(voice, samples);
    Normalise(samples);
    return samples;
}

}  // namespace Morvaine::Synth
