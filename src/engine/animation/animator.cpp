/*
 * Runs a controller's state machine and hands the resulting poses to a Poser. Each frame UpdateAll
 * calls Advance, which follows an open transition and then lets Run move time on, show the pose
 * and raise the clip's events, again and again while states give way to one another. Events can
 * call back into Play, SetController or a deactivation in the middle of this, so `entries` counts
 * state changes and the running methods compare it to know when to stop. Prepare loads the
 * controller on demand, so most public methods work before the first enable.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <utility>

#include "engine/animation/poser.hpp"
#include "engine/base/live_list.hpp"
#include "engine/engine.hpp"

namespace Morvaine::inline Engine {

REGISTER(Animator, &Animator::SetController);

namespace {

constexpr int None = AnimatorController::None;
/// Ends a frame's work when states hand over to each other in a ring.
constexpr int MostStatesInFrame = 8;

// Holds the enabled animators: OnEnabled adds to it and OnDisabled removes.
LiveList<Animator> animators;

// Turns a position in lengths into a time within the clip. At 2.25 lengths, a 2-second clip is at
// 0.5 s if it loops and at its end, 2 s, if not.
float SecondsInto(const AnimationClip& clip, double position) {
    return static_cast<float>(clip.loops ? position - std::floor(position) : Clamp(position, 0.0, 1.0)) * clip.length;
}

}  // namespace

void Animator::UpdateAll() {
    animators.ForEach([](Animator& animator) {
        Guarded(&animator, [&] { animator.Advance(animator.unscaled ? Time::UnscaledDelta() : Time::Delta()); });
    });
}

Animator::Animator() = default;
Animator::~Animator() = default;

/// False without a controller.
bool Animator::Prepare() const {
    // Values set before the first enable survive it, because nothing is reset while `playing` is
    // filled. OnDisabled and SetController empty it to force a fresh start.
    if (playing) return true;
    playing = controller.Get();
    if (!playing) return false;
    current = playing->defaultState;
    values.clear();
    // Runs parallel to the controller's parameters, so an index from FindParameter fits both
    // lists.
    for (const auto& parameter : playing->parameters) values.push_back(parameter.initial);
    return true;
}

Poser& Animator::GetPoser() {
    if (!poser) poser = std::make_unique<Poser>(*sceneObject);
    return *poser;
}

// All at once, so that a misspelt property shows before its state is ever played.
void Animator::BindClips() {
    for (const AnimationClip* clip : playing->constants) GetPoser().Bind(*clip);
    for (const AnimationClip* clip : playing->Clips()) GetPoser().Bind(*clip);
}

void Animator::OnEnabled() {
    // Joins the list even without a controller, so one that is set later plays without a new
    // enable.
    animators.Add(this);
    if (!Prepare()) return;
    BindClips();
    // Puts the pose in place at once, ahead of the next UpdateAll.
    Show();
}

void Animator::OnDisabled() {
    animators.Remove(this);
    // Still active means that just the component was switched off, and everything is kept for when
    // it goes on.
    if (sceneObject->IsActiveInHierarchy()) return;
    playing = nullptr;
    hasRun = false;
    // Raises `entries`, so a Run or RaiseEvents that led here through an event stops. State 0 is a
    // placeholder until Prepare picks the default state.
    Enter(0, 0, 0);
}

void Animator::OnFieldWritten(const void* field) {
    if (field == &controller) SetController(controller);
    Component::OnFieldWritten(field);
}

void Animator::SetController(AnimatorController* value) {
    controller = value;
    // Compares with what is playing and not with `controller`, which a field write has already
    // changed by the time OnFieldWritten calls this.
    if (playing.Get() == value) return;
    // The old controller, values and state are put aside first, because Prepare resets all three.
    const Ref<AnimatorController> last = std::exchange(playing, nullptr);
    const std::vector<float> lastValues = values;
    const int lastState = current;
    if (!Prepare()) {
        if (poser) poser->Write();
        return;
    }

    // States are matched by name, since their indices may differ between the two controllers.
    // `value` is not null here, as Prepare has succeeded.
    const int sameState =
        last && &last->Original() == &value->Original() ? value->FindState(last->states[lastState].name) : None;
    if (sameState == None) {
        Enter(current, 0, 0);
    } else {
        // Enter is left out on purpose of continuity: time, fade and `entries` stay, so a Run in
        // progress carries on in the same state.
        current = sameState;
        for (size_t i = 0; i < lastValues.size(); ++i) {
            const int parameter = value->FindParameter(last->parameters[i].name);
            if (parameter != None) values[parameter] = lastValues[i];
        }
    }
    // An animator that is off gets its clips bound and shown by OnEnabled.
    if (!IsActiveAndEnabled()) return;
    BindClips();
    Show();
}

bool Animator::HasState(std::string_view state) const { return Prepare() && playing->FindState(state) != None; }

int Animator::PlayableState(std::string_view state) const {
    return sceneObject->IsActiveInHierarchy() && Prepare() ? playing->FindState(state) : None;
}

void Animator::Play(std::string_view state) {
    // Can be called every frame without restarting the state.
    if (!CurrentState().IsName(state)) Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = PlayableState(state);
    if (index != None) Enter(index, normalizedTime, playing->states[index].fade);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, float normalizedTime) {
    const int index = PlayableState(state);
    if (index != None) Enter(index, normalizedTime, seconds);
}

void Animator::CrossFade(std::string_view state, float fraction, float normalizedTime) {
    // At a speed of 0 the length is infinite, and the fade becomes 0. Otherwise a quarter of a
    // 2-second state gives 0.5 s.
    const float length = CurrentState().length;
    CrossFadeInFixedTime(state, std::isfinite(length) ? fraction * length : 0, normalizedTime);
}

void Animator::Sample(std::string_view state, float seconds) {
    const int index = PlayableState(state);
    if (index == None) return;
    Enter(index, 0, 0);
    // The length counts the state's speed: a 2-second clip at speed 2 lasts 1 s, so 0.5 s is
    // halfway. Backwards, the position is counted from the end.
    progress = seconds / CurrentState().length;
    position = StateSpeed() < 0 ? 1 - progress : progress;
    // Makes the next Run go on from this position and not raise an event that lies exactly on it.
    atStart = false;
    Show();
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!Prepare()) return {};
    return {Current().name, CurrentMix().length / std::abs(StateSpeed()), static_cast<float>(progress)};
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const int index = Prepare() ? playing->FindParameter(parameter) : None;
    if (index == None || std::exchange(values[index], value) == value) return;
    // A new blend value would make the pose jump, so the present pose is held and the new mix
    // fades in over the state's own fade.
    if (index == Current().blendParameter && hasRun) {
        GetPoser().Hold();
        fadeLength = Current().fade;
        fadeTime = 0;
    }
}

float Animator::GetFloat(std::string_view parameter) const {
    const int index = Prepare() ? playing->FindParameter(parameter) : None;
    return index == None ? 0 : values[index];
}

float Animator::StateSpeed() const {
    const State& state = Current();
    return state.speedParameter == None ? state.speed : state.speed * values[state.speedParameter];
}

Animator::Mix Animator::CurrentMix() const {
    const State& state = Current();
    // The empty mix has a length of 1, so a state without clips counts its exit time in seconds at
    // speed 1.
    if (state.motions.empty()) return {};
    const float blend = state.blendParameter == None ? 0 : values[state.blendParameter];
    // Needs thresholds in rising order. With 0, 1 and 3, a blend of 2 lies between the second and
    // third motion at weight 0.5. From the last threshold on, both sides are the last motion.
    size_t below = 0;
    while (below + 1 < state.motions.size() && state.motions[below + 1].threshold <= blend) ++below;
    const auto& first = state.motions[below];
    const auto& second = state.motions[std::min(below + 1, state.motions.size() - 1)];
    const float weight = InverseLerp(first.threshold, second.threshold, blend);
    return {first.clip, second.clip, weight, Lerp(first.clip->length, second.clip->length, weight)};
}

void Animator::Enter(int state, float normalizedTime, float fade) {
    current = state;
    position = progress = normalizedTime;
    atStart = true;
    // Counts re-entry of the same state too, which a comparison of `current` would miss.
    ++entries;
    // There is nothing to fade from before the first frame.
    fadeLength = hasRun ? fade : 0;
    fadeTime = 0;
    if (fadeLength > 0) GetPoser().Hold();
}

const AnimatorController::Transition* Animator::OpenTransition(bool atExit) const {
    const auto holds = [this](const auto& transition) {
        return transition.parameter == None || (values[transition.parameter] != 0) == transition.wanted;
    };
    // The controller's own transitions come before the state's and do not wait for an exit. Each
    // must have a parameter, as its kind is looked up by index. A flag that stays set may not lead
    // into the current state, or it would restart it every frame; a trigger may, since Follow
    // clears it.
    for (const auto& transition : playing->transitions) {
        if (!atExit && holds(transition)) {
            const bool triggered =
                playing->parameters[transition.parameter].kind == AnimatorController::Parameter::Kind::Trigger;
            if (triggered || transition.target != current) return &transition;
        }
    }
    for (const auto& transition : Current().transitions) {
        if (transition.waitsForExit == atExit && holds(transition)) return &transition;
    }
    return nullptr;
}

void Animator::Follow(const AnimatorController::Transition& transition) {
    const int parameter = transition.parameter;
    if (parameter != None && playing->parameters[parameter].kind == AnimatorController::Parameter::Kind::Trigger)
        values[parameter] = 0;
    Enter(transition.target, 0, playing->states[transition.target].fade);
}

void Animator::Advance(float seconds) {
    if (!Prepare()) return;
    seconds *= speed;
    if (const auto* transition = OpenTransition(false)) Follow(*transition);
    for (int turn = 0; turn < MostStatesInFrame; ++turn) {
        const uint32_t entry = entries;
        // Goes round again just when the state has changed, with the time left over. After a
        // change made by an event that time is 0, and the extra turn merely shows the new state.
        seconds = Run(seconds);
        if (!playing || entries == entry) break;
    }
}

/// Plays the current state until it is left, and returns the seconds that remain for the next.
float Animator::Run(float seconds) {
    const Mix mix = CurrentMix();
    const float stateSpeed = StateSpeed(), exitTime = Current().exitTime;
    const double rate = stateSpeed / mix.length;
    double step = std::abs(rate * seconds);
    float spare = 0;
    if (progress + step >= exitTime && rate != 0 && OpenTransition(true)) {
        // Stops exactly at the exit and saves the rest. In a 2-second clip at 0.9 with exit time
        // 1, 0.5 s would move 0.25; it moves 0.1, which takes 0.2 s, and 0.3 s remain. With no
        // open exit transition, time runs on past the exit.
        step = std::max(0.0, exitTime - progress);
        spare = seconds - static_cast<float>(step / std::abs(rate)) * Sign(seconds);
        progress = std::max<double>(progress, exitTime);
    } else {
        progress += step;
    }

    const bool starting = atStart && step > 0;
    // The starting end is settled here and not in Enter, so a speed parameter set right after Play
    // still counts.
    if (atStart) position = stateSpeed < 0 ? 1 - (progress - step) : progress - step;
    if (starting) atStart = false;
    const double from = position;
    position += rate * seconds < 0 ? -step : step;
    // The progress is not clamped, so an exit time above 1 is reached even by a clip that does not
    // loop.
    if (mix.first && !mix.first->loops) position = Clamp(position, 0.0, 1.0);
    fadeTime += std::abs(seconds - spare);
    hasRun = true;

    const uint32_t entry = entries;
    Show();
    // Just the heavier clip of the blend raises events, so a step that both contain does not sound
    // twice.
    if (mix.first && entries == entry)
        RaiseEvents(*(mix.weight < 0.5f ? mix.first : mix.second), from, position, starting);
    if (!playing || entries != entry) return 0;
    // Asked again after the events, which may have set a parameter.
    if (const auto* transition = progress >= exitTime ? OpenTransition(true) : nullptr) Follow(*transition);
    return spare;
}

void Animator::RaiseEvents(const AnimationClip& clip, double from, double to, bool includeStart) {
    if (clip.events.empty()) return;
    const uint32_t entry = entries;
    const int direction = to < from ? -1 : 1;
    // Laps are whole lengths of a looping clip. From 0.9 to 1.2 it visits laps 0 and 1, so an
    // event at a tenth of the clip is due at 1.1.
    const int firstLap = clip.loops ? (direction > 0 ? FloorToInt(from) : CeilToInt(from) - 1) : 0;
    const int lastLap = clip.loops ? (direction > 0 ? FloorToInt(to) : CeilToInt(to) - 1) : 0;
    for (int lap = firstLap; lap * direction <= lastLap * direction; lap += direction) {
        for (size_t i = 0; i < clip.events.size(); ++i) {
            const ClipEvent& event = clip.events[direction > 0 ? i : clip.events.size() - 1 - i];
            const double at = lap + static_cast<double>(event.time / clip.length);
            // The start is left out and the end included, so an event on the border between two
            // steps is raised once. Just the first step of a state may include its start.
            const bool passed = (at - from) * direction > 0 && (to - at) * direction >= 0;
            if (!passed && !(includeStart && at == from)) continue;
            Guarded(this, [&] { poser->Call(clip, event); });
            if (entries != entry) return;
        }
    }
}

void Animator::Show() {
    const Mix mix = CurrentMix();
    if (!mix.first && playing->constants.empty()) return;
    // Before the first step of a backward state the position is not settled yet, so its starting
    // end is worked out here.
    const double shown = atStart && StateSpeed() < 0 ? 1 - progress : position;
    Poser& pose = GetPoser();
    for (const AnimationClip* constant : playing->constants) pose.Add(*constant, 0);
    if (mix.first) pose.Add(*mix.first, SecondsInto(*mix.first, shown), 1 - mix.weight);
    if (mix.weight > 0) pose.Add(*mix.second, SecondsInto(*mix.second, shown), mix.weight);
    // The share of the new pose over the held one: 0.1 s into a 0.4 s fade gives 0.25, and 1 means
    // no fade.
    pose.Write(fadeTime < fadeLength ? fadeTime / fadeLength : 1);
}

}  // namespace Morvaine::inline Engine
