/*
 * Turns a recipe into a finished clip by walking its layers as a tree. At each level a Touch is
 * copied, adjusted and handed down until a built-in source is reached, rendered and mixed into the
 * shared channels at its offset. Patches lead back into the same walk one level deeper. The whole
 * walk draws from one set of dice, so adding or reordering draws changes what comes after them.
 * Room, rumble, loop or tail, and level follow once the mix is complete.
 */
#include "mix.hpp"

#include <algorithm>

#include "mastering.hpp"
#include "score.hpp"
#include "voice.hpp"

namespace Morvaine::Synth {
namespace {

constexpr int deepestPatch = 8;

class Performance {
public:
    Performance(const Line& heading, const Library& library, int take)
        : clip(heading.Has("stereo") ? 2 : 1),
          library(library),
          dice(heading.name + std::to_string(take)),
          beatSeconds(60 / heading.Number("tempo", 60)),
          meter(heading.Number("meter", 4)) {}

    void Play(const Recipe& recipe, const Touch& touch, int depth) {
        for (const Line& layer : recipe.layers) {
            // Layers run at depths 0 to 7, so a patch that reaches itself ends as a recipe error
            // instead of exhausting the stack.
            if (depth == deepestPatch) layer.Fail("patches play one another without end");
            Repeat(layer, touch, depth);
        }
    }

    double BarSeconds() const { return meter * beatSeconds; }

    Clip clip;

private:
    void Repeat(const Line& layer, const Touch& outer, int depth) {
        const double scatter = layer.Number("scatter", 0), every = layer.Number("every", 0.1);
        for (int time = 0; time < layer.Number("times", 1); ++time) {
            Touch touch = outer;
            // The first repeat keeps its place. Later ones shift by up to 0.45 of `every`, so
            // neighbours keep their order.
            const double late = time > 0 && scatter > 0 ? 0.45 * dice.Signed() : 0;
            touch.at += (layer.Number("at", 0) + (time + late) * every) * outer.stretch;
            // The second number of `every` is a factor per repeat: `every=0.5,0.8` gives gains of
            // 1, 0.8 and 0.64.
            touch.gain *= layer.Number("gain", 1) * std::pow(layer.Number("every", 1, 1), time);
            touch.pitch *= layer.Number("pitch", 1) * Semitones(scatter * dice.Signed());
            touch.pan += layer.Number("pan", 0) + (scatter > 0 ? 0.7 * dice.Signed() : 0);
            touch.stretch *= layer.Number("stretch", 1);
            if (layer.notes.empty())
                Sound(layer, touch, depth);
            else
                PlayScore(layer, touch, depth);
        }
    }

    void PlayScore(const Line& part, const Touch& outer, int depth) {
        const auto notes = ReadScore(part, library, meter);
        // Bars count from 1. At tempo 120 and meter 4 a bar lasts 2 seconds, so `bar=1,5` plays
        // the score at 0 and 8 seconds.
        for (const double bar : part.Has("bar") ? part.Numbers("bar") : std::vector{1.0}) {
            for (const Note& note : notes) {
                Touch touch = outer;
                // No player is a machine: a few milliseconds and a little weight either way.
                touch.at += (bar - 1) * BarSeconds() + note.beat * beatSeconds + 0.006 * dice.Unit();
                touch.gain *= note.strength * (1 + 0.08 * dice.Signed());
                touch.note *= Semitones(note.semitones + part.Number("transpose", 0));
                touch.held = note.beats * beatSeconds * part.Number("ring", 1);
                Sound(part, touch, depth);
            }
        }
    }

    void Sound(const Line& layer, const Touch& touch, int depth) {
        // Sources are looked up first, so they win over a patch of the same name.
        if (IsSource(layer.name)) return Add(RenderVoice(layer, touch, dice), touch);
        const auto patch = library.patches.find(layer.name);
        if (patch == library.patches.end()) layer.Fail("\"" + layer.name + "\" is neither a source nor a patch");
        Play(patch->second, touch, depth + 1);
    }

    void Add(const Samples& samples, const Touch& touch) {
        const size_t start = Frames(touch.at);
        // Equal power: the centre gives both sides 0.707, the far left 1 and 0.
        const double angle = (std::clamp(touch.pan, -1.0, 1.0) + 1) * tau / 8;
        for (size_t side = 0; side < clip.size(); ++side) {
            const double share = clip.size() == 1 ? 1 : side == 0 ? std::cos(angle) : std::sin(angle);
            Samples& channel = clip[side];
            channel.resize(std::max(channel.size(), start + samples.size()));
            for (size_t i = 0; i < samples.size(); ++i)
                channel[start + i] += static_cast<float>(samples[i] * touch.gain * share);
        }
    }

    const Library& library;
    Dice dice;
    double beatSeconds, meter;
};

}  // namespace

Clip RenderSound(const Recipe& sound, const Library& library, int take) {
    const Line& heading = sound.heading;
    Performance performance(heading, library, take);
    // Takes 0 to 4 are shifted by 0, -0.8, +0.8, -2.4 and +1.6 semitones.
    performance.Play(sound, {.pitch = Semitones(take % 2 == 0 ? 0.4 * take : -0.8 * take)}, 0);
    Clip clip = std::move(performance.clip);
    if (clip.front().empty()) heading.Fail("the sound has no layers");

    if (heading.Has("reverb")) Reverberate(clip, heading.Number("reverb", 0), heading.Number("reverb", 1, 1));
    RemoveRumble(clip);
    // `loop` in seconds wins over `bars`; 8 bars of 4 beats at tempo 120 make 16 seconds. With
    // neither it is 0 and the tail is trimmed. The room comes before this so that its echoes are
    // folded in too.
    const double loop = heading.Number("loop", heading.Number("bars", 0) * performance.BarSeconds());
    if (loop > 0)
        FoldIntoLoop(clip, loop);
    else
        TrimTail(clip);
    SetLevel(clip, heading.Number("level", -18), loop > 0);
    return clip;
}

}  // namespace Morvaine::Synth
