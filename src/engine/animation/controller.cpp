/*
 * Builds a controller from its written form: states, parameters and transitions that refer to one
 * another by index and to clips by pointer. Read lays everything over a copy of the base, taking
 * parameters and defaults before states, and states before whatever names them, so the order of
 * the members in the text doesn't matter. Known names are overwritten in place and new ones
 * appended, which keeps the indices copied from a base valid.
 */
#include "engine/animation/controller.hpp"

#include <algorithm>

#include "engine/content/catalogue.hpp"
#include "engine/content/reader.hpp"

namespace Morvaine::inline Engine {

REGISTER(AnimatorController);

namespace {

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? AnimatorController::None : static_cast<int>(found - list.begin());
}

bool HoldsClip(const Json& state) {
    return std::ranges::any_of(state.Members(),
                               [](const Json::Member& member) { return AnimationClip::IsClipMember(member.first); });
}

}  // namespace

int AnimatorController::FindState(std::string_view stateName) const { return IndexOf(states, stateName); }

int AnimatorController::FindParameter(std::string_view parameterName) const {
    return IndexOf(parameters, parameterName);
}

void AnimatorController::Read(const Reader& reader) {
    if (reader.Has("base")) Inherit(reader["base"]);
    reader.ForEachMember([this](const std::string& member, const Reader& value) {
        constexpr std::string_view readElsewhere[] = {"type", "base", "states",        "default",
                                                      "on",   "set",  "speedParameter"};
        if (member == "floats") {
            ReadParameters(value, Parameter::Kind::Float);
        } else if (member == "bools") {
            ReadParameters(value, Parameter::Kind::Bool);
        } else if (member == "fade") {
            // Reaches only states that are new here, since they start as copies of stateDefaults;
            // inherited ones keep their own fade.
            value.Read(stateDefaults.fade);
        } else if (!style.ReadMember(member, value) &&
                   std::ranges::find(readElsewhere, member) == std::end(readElsewhere)) {
            value.Fail("a controller has no such member");
        }
    });
    if (reader.Has("speedParameter")) stateDefaults.speedParameter = ReadFloatName(reader["speedParameter"]);
    if (reader.Has("states")) ReadStates(reader["states"]);
    // Inherited states count, so an override set may leave out "states".
    if (states.empty()) reader.Fail("a controller needs a state");
    if (reader.Has("default")) defaultState = ReadStateName(reader["default"]);
    if (reader.Has("on")) ReadTransitions(transitions, reader["on"], false);
    if (reader.Has("set")) {
        AnimationClip& constant = NewClip("set");
        constant.ReadPose(reader["set"], style);
        constants.push_back(&constant);
    }

    // Gathered once the motions are settled, each clip once however many states share it. The
    // constants are not among them.
    for (const State& state : states) {
        for (const Motion& motion : state.motions) {
            if (std::ranges::find(clips, motion.clip) == clips.end()) clips.push_back(motion.clip);
        }
    }
}

void AnimatorController::Inherit(const Reader& reader) {
    reader.Read(base);
    // The copied states point at the base's own clips. Its list of clips is not copied, since Read
    // gathers one from the states as they stand after the overrides.
    states = base->states;
    defaultState = base->defaultState;
    transitions = base->transitions;
    parameters = base->parameters;
    constants = base->constants;
    style = base->style;
    stateDefaults = base->stateDefaults;
}

void AnimatorController::ReadParameters(const Reader& reader, Parameter::Kind kind) {
    reader.ForEachMember([&](const std::string& parameterName, const Reader& value) {
        const int known = FindParameter(parameterName);
        // A known name keeps its index, which inherited transitions hold, and takes the new kind
        // and initial value. A bool becomes 0 or 1.
        Parameter& parameter = known == None ? parameters.emplace_back() : parameters[known];
        parameter = {parameterName, kind, kind == Parameter::Kind::Bool ? value.As<bool>() : value.As<float>()};
    });
}

void AnimatorController::ReadStates(const Reader& reader) {
    // Every state and written clip is known before any state names another.
    reader.ForEachMember([this](const std::string& stateName, const Reader& value) {
        // An inherited state stays as it is, so the second pass changes only what is written.
        if (FindState(stateName) == None) states.emplace_back(stateDefaults).name = stateName;
        if (!HoldsClip(value.json)) return;
        AnimationClip& clip = NewClip(stateName);
        clip.ReadMembers(value, style);
        states[FindState(stateName)].motions = {{&clip}};
    });
    reader.ForEachMember(
        [this](const std::string& stateName, const Reader& value) { ReadState(states[FindState(stateName)], value); });
}

void AnimatorController::ReadState(State& state, const Reader& reader) {
    if (reader.json.IsString()) {
        state.motions = {{ReadClipName(reader)}};
        return;
    }
    // Either member drops both kinds of inherited transition. Clearing inside the loop instead
    // would let the second of them wipe out what the first had added.
    if (reader.Has("on") || reader.Has("next")) state.transitions.clear();
    reader.ForEachMember([&](const std::string& member, const Reader& value) {
        if (member == "clip") {
            state.motions = {{ReadClipName(value)}};
        } else if (member == "blend") {
            ReadBlend(state, value);
        } else if (member == "speed") {
            value.Read(state.speed);
        } else if (member == "speedParameter") {
            state.speedParameter = ReadFloatName(value);
        } else if (member == "fade") {
            value.Read(state.fade);
        } else if (member == "exitTime") {
            value.Read(state.exitTime);
        } else if (member == "on" || member == "next") {
            ReadTransitions(state.transitions, value, member == "next");
        } else if (!AnimationClip::IsClipMember(member)) {
            value.Fail("a state has no such member");
        }
    });
}

void AnimatorController::ReadBlend(State& state, const Reader& reader) {
    state.blendParameter = ReadFloatName(reader["parameter"]);
    state.motions.clear();
    // Apart from "parameter", a member is a clip's name with its threshold, as in "Walk": 1,
    // "Run": 4. The name gets a Reader of its own so that ReadClipName can take it.
    reader.ForEachMember([&](const std::string& member, const Reader& threshold) {
        if (member != "parameter")
            state.motions.push_back({ReadClipName(Reader(Json(member), reader, member)), threshold.As<float>()});
    });
    std::ranges::sort(state.motions, {}, &Motion::threshold);
}

void AnimatorController::ReadTransitions(std::vector<Transition>& list, const Reader& reader, bool waitsForExit) {
    if (waitsForExit && reader.json.IsString()) return list.push_back({ReadStateName(reader), None, true, true});
    reader.ForEachMember([&](const std::string& condition, const Reader& target) {
        // "!grounded" gives the name "grounded" and a wanted of false.
        const bool wanted = !condition.starts_with('!');
        const std::string parameterName = condition.substr(wanted ? 0 : 1);
        // An undeclared name becomes a trigger here, which is why the index is looked up again
        // below.
        if (FindParameter(parameterName) == None) parameters.push_back({parameterName, Parameter::Kind::Trigger});
        const int parameter = FindParameter(parameterName);
        const Parameter::Kind kind = parameters[parameter].kind;
        // Bools may be asked for either way, triggers only without the '!', and floats not at all.
        if (kind != Parameter::Kind::Bool && (kind == Parameter::Kind::Float || !wanted))
            target.Fail("the condition is not in \"bools\"");
        list.push_back({ReadStateName(target), parameter, wanted, waitsForExit});
    });
}

int AnimatorController::ReadStateName(const Reader& reader) const {
    const int state = FindState(reader.As<std::string>());
    if (state == None) reader.Expected("the name of a state");
    return state;
}

int AnimatorController::ReadFloatName(const Reader& reader) const {
    const auto parameterName = reader.As<std::string>();
    const int parameter = FindParameter(parameterName);
    // An empty name passes as None, which lets an override drop an inherited speedParameter.
    if (parameter == None && !parameterName.empty()) reader.Expected("a name from \"floats\"");
    return parameter;
}

const AnimationClip* AnimatorController::ReadClipName(const Reader& reader) const {
    const auto clipName = reader.As<std::string>();
    const int state = FindState(clipName);
    // States come before addresses. Only a state with exactly one motion stands for a clip; the
    // name of a blend is tried as an address. Written clips are in place from the first pass, but
    // a new state that merely refers to a clip has it only once ReadState has reached it.
    if (state != None && states[state].motions.size() == 1) return states[state].motions.front().clip;
    if (!Catalogue::Contains(clipName)) reader.Expected("a state that holds a clip, or a clip's address");
    return reader.As<Ref<AnimationClip>>();
}

AnimationClip& AnimatorController::NewClip(const std::string& clipName) {
    const auto clip = std::make_shared<AnimationClip>();
    clip->name = clipName;
    // The local pointer ends with this function, so the adoption is what keeps the clip alive for
    // the raw pointers in motions and constants.
    Adopt(clip);
    return *clip;
}

}  // namespace Morvaine::inline Engine
