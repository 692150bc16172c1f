#pragma once

#include "engine/animation/clip.hpp"

namespace Morvaine::inline Engine {

/// The states that an Animator moves between. With a "base" it is an override set: that controller, with some of
/// its states or constants replaced. docs/content.md shows how one is written.
class AnimatorController : public Asset {
public:
    static constexpr int None = -1;

    struct Parameter {
        enum class Kind { Float, Bool, Trigger };
        std::string name;
        Kind kind = Kind::Float;
        float initial = 0;
    };

    struct Transition {
        int target = 0;
        /// The flag or trigger that must equal `wanted`.
        int parameter = None;
        bool wanted = true;
        bool waitsForExit = false;
    };

    /// A clip, and the value of the blend parameter at which it plays alone.
    struct Motion {
        const AnimationClip* clip = nullptr;
        float threshold = 0;
    };

    struct State {
        std::string name;
        /// In order of threshold; none for a state that leaves everything as it is.
        std::vector<Motion> motions;
        int blendParameter = None, speedParameter = None;
        float speed = 1;
        /// Seconds over which the last pose gives way to this state's.
        float fade = 0;
        /// The normalised time at which "next" is followed.
        float exitTime = 1;
        std::vector<Transition> transitions;
    };

    std::vector<State> states;
    int defaultState = 0;
    /// Followed from any other state.
    std::vector<Transition> transitions;
    std::vector<Parameter> parameters;
    /// Poses that hold in every state, later ones over earlier: a look's skin, a weapon's drawing.
    std::vector<const AnimationClip*> constants;

    /// A clip that is written in a state has the state's name.
    const std::vector<const AnimationClip*>& Clips() const { return clips; }
    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;
    /// The controller that it overrides, through any number of sets, or itself.
    const AnimatorController& Original() const { return base ? base->Original() : *this; }

    void Read(const Reader& reader);

    FIELDS(AnimatorController, Asset)

private:
    void Inherit(const Reader& reader);
    void ReadParameters(const Reader& reader, Parameter::Kind kind);
    void ReadStates(const Reader& reader);
    void ReadState(State& state, const Reader& reader);
    void ReadBlend(State& state, const Reader& reader);
    void ReadTransitions(std::vector<Transition>& list, const Reader& reader, bool waitsForExit);
    int ReadStateName(const Reader& reader) const;
    int ReadFloatName(const Reader& reader) const;
    const AnimationClip* ReadClipName(const Reader& reader) const;
    AnimationClip& NewClip(const std::string& clipName);

    Ref<AnimatorController> base;
    ClipStyle style;
    State stateDefaults;
    std::vector<const AnimationClip*> clips;
};

}  // namespace Morvaine::inline Engine
