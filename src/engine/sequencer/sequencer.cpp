/*
 * Turns a sequence into running state and steps it through time. Play builds one run per unmuted
 * track; Update then moves the time on through Advance, which fires the markers it crosses and
 * evaluates the tracks, and calls Stop at the end. The runs last from Build to TearDown. Callbacks
 * may stop the director midway, so Advance and Evaluate test the state before each track.
 */
#include "engine/sequencer/sequencer.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/base/time.hpp"
#include "engine/content/reader.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::inline Engine {

// The lower ease wins, so a clip shorter than its two eases together never reaches 1. With start
// 2, duration 4, easeIn 1 and easeOut 2, the weight is 0.25 at 2.25 and 0.5 at 5.
float Clip::WeightAt(double at) const {
    if (at < start || at > End()) return 0;
    double weight = 1;
    if (easeIn > 0) weight = std::min(weight, (at - start) / easeIn);
    if (easeOut > 0) weight = std::min(weight, (End() - at) / easeOut);
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

int Mixer::CurrentInput(std::span<const MixerInput> inputs) {
    for (int i = static_cast<int>(inputs.size()) - 1; i >= 0; --i)
        if (inputs[static_cast<size_t>(i)].weight > 0) return i;
    return -1;
}

// Muted tracks count too. With no duration written, a clip from 3 lasting 2 and a marker at 6 give
// 6.
double Sequence::Duration() const {
    if (duration > 0) return duration;
    double end = 0;
    for (const auto& track : tracks) {
        for (const Clip& clip : track->clips) end = std::max(end, clip.End());
        for (const auto& marker : track->markers) end = std::max(end, marker->time);
    }
    return end;
}

void Sequence::OnValidate() {
    for (const auto& track : tracks) {
        if (!track) throw ContentError(Describe() + ": a track is empty");
        for (const Clip& clip : track->clips) {
            if (!clip.asset) throw ContentError(Describe() + ": a clip of " + track->name + " has no asset");
            // EvaluateTrack clamps the local time between 0 and the duration, and std::clamp needs
            // an upper bound that is not below the lower.
            if (clip.duration < 0) throw ContentError(Describe() + ": a clip of " + track->name + " lasts less than 0");
        }
    }
}

void Director::SetBinding(const std::string& trackName, Object* object) { bindings[trackName] = object; }

Object* Director::Resolve(const std::string& referenceName) const {
    const Ref<Object>* found = references.Find(referenceName);
    return found ? found->AsObject() : nullptr;
}

Object* Director::Bound(const TrackAsset& track) const {
    const Ref<Object>* found = bindings.Find(track.name);
    return found ? found->AsObject() : nullptr;
}

void Director::OnStarted() {
    if (playOnAwake) Play();
}

void Director::OnDisabled() {
    if (state != State::Stopped) Stop();
}

void Director::Build() {
    runs.clear();
    if (!sequence) return;
    for (const auto& track : sequence->tracks) {
        if (track->muted) continue;
        TrackRun& run = runs.emplace_back();
        run.track = track.get();
        for (size_t i = 0; i < track->clips.size(); ++i) run.order.push_back(i);
        // Equal starts fall back to the index, because this sort is not stable and mixers read
        // their inputs in this order.
        std::ranges::sort(run.order, [&](size_t a, size_t b) {
            const double sa = track->clips[a].start, sb = track->clips[b].start;
            return sa != sb ? sa < sb : a < b;
        });
        run.clips.resize(track->clips.size());
        // A clip or track that cannot be built is reported and left out; the rest plays, and stops as it should.
        for (size_t i = 0; i < track->clips.size(); ++i)
            Guarded(this, [&] { run.clips[i].behaviour = track->clips[i].asset->CreateBehaviour(*this); });
        Guarded(this, [&] { run.mixer = track->CreateMixer(*this); });
    }
    // A second pass, so that no OnGraphStart runs before the behaviours and mixers of all tracks
    // have been made.
    for (TrackRun& run : runs) {
        if (run.mixer) Guarded(this, [&] { run.mixer->OnGraphStart(*this); });
        for (ClipRun& clip : run.clips)
            if (clip.behaviour) Guarded(this, [&] { clip.behaviour->OnGraphStart(*this); });
    }
}

void Director::TearDown() {
    // Moved out first, so a callback that reaches back into the director finds no runs to
    // evaluate. Each mixer is stopped after its clips.
    auto torn = std::move(runs);
    runs.clear();
    for (TrackRun& run : torn) {
        const ClipFrame frame{this, Bound(*run.track)};
        for (ClipRun& clip : run.clips) {
            if (!clip.behaviour) continue;
            if (clip.active) Guarded(this, [&] { clip.behaviour->OnPause(frame); });
            Guarded(this, [&] { clip.behaviour->OnGraphStop(*this); });
        }
        if (run.mixer) {
            Guarded(this, [&] { run.mixer->OnGraphStop(*this); });
            Guarded(this, [&] { run.mixer->OnDestroy(*this); });
        }
    }
}

void Director::Play() {
    if (state == State::Playing) return;
    if (state == State::Stopped) {
        time = 0;
        Build();
        state = State::Playing;
        Evaluate(0);
        // Advance takes only markers later than the time it leaves, so those at 0 have to fire
        // here.
        for (TrackRun& run : runs)
            for (const auto& marker : run.track->markers)
                if (marker->time <= 0) Guarded(this, [&] { marker->Fire(*this, Bound(*run.track)); });
        return;
    }
    // Pause cleared the active flags, so the next evaluation calls OnPlay again for the clips then
    // in play.
    state = State::Playing;
}

void Director::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    for (TrackRun& run : runs) {
        const ClipFrame frame{this, Bound(*run.track)};
        for (ClipRun& clip : run.clips)
            if (clip.active && clip.behaviour) {
                clip.active = false;
                Guarded(this, [&] { clip.behaviour->OnPause(frame); });
            }
        if (run.mixer) Guarded(this, [&] { run.mixer->OnPause(*this); });
    }
}

void Director::Stop() {
    if (state == State::Stopped) return;
    // Changed before the teardown, so a nested Stop returns at once and a listener of `stopped`
    // can call Play.
    state = State::Stopped;
    TearDown();
    stopped.Invoke(*this);
}

void Director::SetTime(double seconds) {
    if (state == State::Stopped) {
        time = seconds;
        return;
    }
    Advance(seconds);
}

void Director::Update() {
    if (state != State::Playing) return;
    const double end = Duration();
    // Clamped so that the last evaluation lands on the end: from 9.9 with a step of 0.2 and an end
    // of 10, time becomes 10.
    Advance(std::min(time + Time::Delta(), end));
    if (state == State::Playing && time >= end) Stop();
}

void Director::Advance(double to) {
    const double from = time;
    time = to;
    for (size_t t = 0; t < runs.size() && state != State::Stopped; ++t) {
        TrackRun& run = runs[t];
        // Open at `from` and closed at `to`: a marker at 1.5 fires on the step from 1.4 to 1.5,
        // not again on the next. A jump backwards fires none.
        for (const auto& marker : run.track->markers)
            if (marker->time > from && marker->time <= to)
                Guarded(this, [&] { marker->Fire(*this, Bound(*run.track)); });
        // A clip that a jump passed over whole still has its end, or a walk would stop halfway.
        for (size_t i : run.order) {
            const Clip& clip = run.track->clips[i];
            // A jump from 0 to 10 over a clip from 2 to 4 evaluates the track at 4, which calls
            // OnPlay and ProcessFrame; the evaluation at 10 then calls OnPause. An end equal to
            // `to` is left to that last evaluation.
            if (from < to && clip.End() > from && clip.End() < to) EvaluateTrack(run, clip.End());
        }
    }
    if (state != State::Stopped) Evaluate(to);
}

void Director::Evaluate(double at) {
    for (size_t t = 0; t < runs.size() && state != State::Stopped; ++t) EvaluateTrack(runs[t], at);
}

void Director::EvaluateTrack(TrackRun& run, double at) {
    Object* bound = Bound(*run.track);
    std::vector<MixerInput> inputs;
    inputs.reserve(run.order.size());
    for (size_t i : run.order) {
        const Clip& clip = run.track->clips[i];
        ClipRun& clipRun = run.clips[i];
        MixerInput input{&clip, clipRun.behaviour.get(), clip.WeightAt(at),
                         std::clamp(at - clip.start, 0.0, clip.duration)};
        const ClipFrame frame{this, bound, input.weight, input.localTime, clip.duration};
        // Weight alone is not enough: with an ease in, it is 0 at the very start although the clip
        // has begun.
        const bool active = input.weight > 0 || (at >= clip.start && at <= clip.End() && clip.duration > 0);
        if (clipRun.behaviour) {
            if (active && !clipRun.active) Guarded(this, [&] { clipRun.behaviour->OnPlay(frame); });
            if (active) Guarded(this, [&] { clipRun.behaviour->ProcessFrame(frame); });
            if (!active && clipRun.active) Guarded(this, [&] { clipRun.behaviour->OnPause(frame); });
        }
        clipRun.active = active;
        inputs.push_back(input);
    }
    if (run.mixer) Guarded(this, [&] { run.mixer->ProcessFrame(*this, bound, inputs); });
}

REGISTER(Director, &Director::Play, &Director::Pause, &Director::Stop);
REGISTER(Sequence);

}  // namespace Morvaine::inline Engine
