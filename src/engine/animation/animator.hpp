#pragma once

#include "engine/animation/controller.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {

class Poser;

/// The state that an animator is in. It changes inside Play, so it can be read straight after.
struct AnimatorStateInfo {
    std::string_view name;
    /// Seconds at the state's own speed and speed parameter; the animator's `speed` is not counted.
    float length = 0;
    /// Lengths played so far: it goes on past 1, looping or not.
    float normalizedTime = 0;

    bool IsName(std::string_view other) const { return !name.empty() && name == other; }
};

/// Plays a controller's states on its object and the descendants. Deactivating the object returns it to the default
/// state and parameters; disabling the component only pauses it.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    float speed = 1;
    /// Goes on while the game is paused.
    bool unscaled = false;

    const Ref<AnimatorController>& Controller() const { return controller; }
    /// Between override sets of one controller the state, its time and the parameters stay. Null is allowed.
    void SetController(AnimatorController* value);

    // A missing state is skipped, and so is any on an inactive object.
    /// Leaves the state alone if it is the current one.
    void Play(std::string_view state);
    /// Starts the state anew from this time.
    void Play(std::string_view state, float normalizedTime);
    /// Starts the state anew, its pose taking over within so many seconds.
    void CrossFadeInFixedTime(std::string_view state, float seconds, float normalizedTime = 0);
    /// The same over a fraction of the current state's length.
    void CrossFade(std::string_view state, float fraction, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    AnimatorStateInfo CurrentState() const;

    // A missing parameter takes nothing and reads as 0.
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    /// Stays set until a transition has used it.
    void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1); }
    void ResetTrigger(std::string_view parameter) { SetFloat(parameter, 0); }

    /// Moves on by so many seconds at its `speed`, with events and transitions. Every frame does this.
    void Advance(float seconds);
    /// Goes to a time of a state and shows it at once, without fade or events.
    void Sample(std::string_view state, float seconds);

    /// Advances every enabled animator by this frame.
    static void UpdateAll();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFieldWritten(const void* field) override;

    FIELDS(Animator, Component, controller, speed, unscaled)

private:
    using State = AnimatorController::State;
    /// The two clips on either side of the blend parameter.
    struct Mix {
        const AnimationClip *first = nullptr, *second = nullptr;
        float weight = 0, length = 1;
    };

    bool Prepare() const;
    Poser& GetPoser();
    void BindClips();
    int PlayableState(std::string_view state) const;
    const State& Current() const { return playing->states[static_cast<size_t>(current)]; }
    Mix CurrentMix() const;
    float StateSpeed() const;
    void Enter(int state, float normalizedTime, float fade);
    const AnimatorController::Transition* OpenTransition(bool atExit) const;
    void Follow(const AnimatorController::Transition& transition);
    float Run(float seconds);
    void RaiseEvents(const AnimationClip& clip, double from, double to, bool includeStart);
    void Show();

    Ref<AnimatorController> controller;
    // Filled on first use, which may come before this component is created.
    mutable Ref<AnimatorController> playing;
    mutable std::vector<float> values;
    mutable int current = 0;

    std::unique_ptr<Poser> poser;
    /// In lengths. The position runs backwards at a negative speed, and the progress never does.
    double position = 0, progress = 0;
    float fadeLength = 0, fadeTime = 0;
    uint32_t entries = 0;
    bool atStart = true, hasRun = false;
};

}  // namespace Morvaine::inline Engine
