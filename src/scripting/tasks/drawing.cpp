// Sprites, materials, lines, animators, particles and switching components on and off.

#include "engine/animation/animator.hpp"
#include "engine/base/random.hpp"
#include "engine/base/time.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/graph/operations.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs {

// Lets a graph change how objects are drawn and animated. Most tasks here do their work in
// OnExecute and end there with EndAction, so they are over in the step that started them.
// SetColorOverTime, and PlayAnimation when it waits, return from OnExecute still running and end
// from OnUpdate. DrawLine takes its renderer from a parameter, while the others work on their
// agent. State that belongs to one run, such as startColor, timeStep, played and awaited, stays
// out of FIELDS and is set afresh at each start.
struct SetSprite : ActionOn<SpriteRenderer> {
    Param<Ref<Sprite>> sprite;
    void OnExecute() override {
        agent->sprite = sprite.Get();
        EndAction(true);
    }
    FIELDS(SetSprite, ActionOn<SpriteRenderer>, sprite)
};

struct SetSpriteRendererMaterial : ActionOn<SpriteRenderer> {
    Param<Ref<Material>> material;
    void OnExecute() override {
        agent->SetMaterial(material.Get());
        EndAction(true);
    }
    std::string Label() const override { return "Set " + AgentText() + " Material = " + Labels::Text(material); }
    FIELDS(SetSpriteRendererMaterial, ActionOn<SpriteRenderer>, material)
};

REGISTER_TASK(SetSprite);
REGISTER_TASK(SetSpriteRendererMaterial);

}  // namespace Morvaine::Graphs

namespace Morvaine::Graphs::AI {

struct DrawLine : ActionTask {
    Param<Vector3> startPosition, endPosition;
    Param<Ref<LineRenderer>> line;
    void OnExecute() override {
        LineRenderer& renderer = *line.Get();
        // Grows the line only when it is too short for two ends. A line that already has more
        // points keeps its count, and its points from index 2 on stay where they were.
        if (renderer.PositionCount() < 2) renderer.SetPositionCount(2);
        // Takes world points and gives them in the space the renderer draws in. z is dropped after
        // the conversion, not before, because under a turned transform part of the world z can end
        // up in the local x or y.
        const auto place = [&](Vector3 point) {
            const Vector3 local = renderer.useWorldSpace ? point : renderer.transform->InverseTransformPoint(point);
            return Vector2(local.x, local.y);
        };
        renderer.SetPosition(0, place(startPosition));
        renderer.SetPosition(1, place(endPosition));
        EndAction(true);
    }
    FIELDS(DrawLine, ActionTask, startPosition, endPosition, line)
};

REGISTER_TASK(DrawLine);

}  // namespace Morvaine::Graphs::AI

namespace Morvaine::Graphs::Engine {

using Morvaine::Engine::Transform;

/// Blends the colour in fixed steps; ends on the update that finds it at the end colour.
struct SetColorOverTime : ActionOn<SpriteRenderer> {
    Param<float> duration;
    Param<Color> endColor;
    // The blend is computed from this colour and not from the current one, so each update lands on
    // a straight path from start to end.
    Color startColor;
    // Share of the blend already done, not seconds: with a duration of 2 and a FixedDelta of 0.02,
    // each update adds 0.01, and about a hundred updates reach 1.
    float timeStep = 0;

    void OnExecute() override {
        startColor = agent->color;
        timeStep = 0;
    }
    void OnUpdate() override {
        const Color end = endColor, now = agent->color;
        const float dr = now.r - end.r, dg = now.g - end.g, db = now.b - end.b, da = now.a - end.a;
        // Compares the squared distance over all four channels with a tiny limit, about 0.00001 in
        // plain distance, since rounding can keep the blended colour from equalling the end colour
        // exactly. The test for a zero duration has to stay above the division below.
        if (dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f || duration == 0) return EndAction(true);
        timeStep += Time::FixedDelta / duration;
        // The last step can pass 1, for example 0.99 + 0.02, and without the clamp the colour
        // would overshoot its end.
        const float t = std::clamp(timeStep, 0.0f, 1.0f);
        agent->color = {startColor.r + (end.r - startColor.r) * t, startColor.g + (end.g - startColor.g) * t,
                        startColor.b + (end.b - startColor.b) * t, startColor.a + (end.a - startColor.a) * t};
    }
    std::string Label() const override { return "Change Color In Seconds: " + Labels::Text(duration); }
    FIELDS(SetColorOverTime, ActionOn<SpriteRenderer>, duration, endColor)
};

/// Fails, leaving the layer, when the name names none; so does an index outside the list.
struct SetSpriteSortingLayer : ActionOn<SpriteRenderer> {
    Param<int> sortingLayerIndex;
    Param<std::string> sortingLayerName;
    Param<bool> useName;
    void OnExecute() override {
        const auto& names = SortingLayer::Names();
        std::string name = sortingLayerName;
        // An index is first turned into a name, so both ways of choosing a layer go through the
        // same lookup below. With three names the valid indexes are 0 to 2; 3 and -1 fail before
        // the agent is touched.
        if (!useName) {
            if (sortingLayerIndex < 0 || static_cast<size_t>(sortingLayerIndex.Get()) >= names.size())
                return EndAction(false);
            name = names[static_cast<size_t>(sortingLayerIndex.Get())];
        }
        // The only check a name given directly gets; an index has passed its range check by now.
        const auto layer = SortingLayer::Find(name);
        if (!layer) return EndAction(false);
        agent->sortingLayer = *layer;
        EndAction(true);
    }
    std::string Label() const override {
        if (useName) return "Set sprite layer to " + sortingLayerName.Get();
        // The label has to cope with an index that OnExecute would refuse: it leaves the name
        // blank and does not read past the list.
        const auto& names = SortingLayer::Names();
        const int index = sortingLayerIndex;
        return "Set sprite layer to " + (index >= 0 && static_cast<size_t>(index) < names.size()
                                             ? names[static_cast<size_t>(index)]
                                             : std::string());
    }
    FIELDS(SetSpriteSortingLayer, ActionOn<SpriteRenderer>, sortingLayerIndex, sortingLayerName, useName)
};

// Sizes the sprite by its distance to the point, measured along the world axes and without sign:
// with the agent at x = 2 and the point at x = -3, the width becomes 5. Scale and rotation of the
// agent are not taken into account.
struct SetTiledSpriteSize : ActionOn<SpriteRenderer> {
    Param<Ref<Transform>> point;
    Param<bool> setX = false, setY = false;
    void OnExecute() override {
        // Works on a copy of the whole size, so an axis whose flag is off is written back
        // unchanged.
        Vector2 size = agent->size;
        const Vector3 to = point.Get()->Position(), from = agent->transform->Position();
        if (setX) size.x = std::abs(to.x - from.x);
        if (setY) size.y = std::abs(to.y - from.y);
        agent->size = size;
        EndAction(true);
    }
    std::string Label() const override {
        // Asks IsUnset before Get, so that a label can also be made for a task whose point was not
        // filled in.
        const Ref<Transform> at = point.IsUnset() ? Ref<Transform>() : point.Get();
        if (!at) return "Set sprite size to NULL";
        Vector3 where = at->Position();
        return "Set sprite size to " + Labels::ValueText(PlaceOfValue(where));
    }
    FIELDS(SetTiledSpriteSize, ActionOn<SpriteRenderer>, point, setX, setY)
};

struct CheckAnimation : ConditionOn<Animator> {
    Param<std::string> stateName;
    bool OnCheck() override { return agent->CurrentState().IsName(stateName.Get()); }
    std::string Label() const override { return "Animation == " + Labels::Text(stateName); }
    FIELDS(CheckAnimation, ConditionOn<Animator>, stateName)
};

/// Plays a state; waiting, it ends once the state has run its length, or as soon as the animator has left it.
struct PlayAnimation : ActionOn<Animator> {
    Param<bool> waitUntilFinish;
    Param<std::string> stateName;
    // Set once the animator has been seen in the awaited state. Until then another current state
    // means that the new one has not shown up yet; without this flag the first such update would
    // end the wait at once.
    bool played = false;
    // The name this run waits for, kept apart from stateName so that a later change of the
    // parameter, or a name picked by PlayRandomAnimation, does not confuse OnUpdate.
    std::string awaited;

    // Shared start for a fixed and a random state. awaited and played are set before the animator
    // is told to play, and without waiting the action ends here, so OnUpdate has nothing left to
    // do.
    void Play(const std::string& name) {
        awaited = name;
        played = false;
        agent->Play(awaited);
        if (!waitUntilFinish) EndAction(true);
    }
    void OnExecute() override { Play(stateName); }
    void OnUpdate() override {
        const AnimatorStateInfo state = agent->CurrentState();
        if (state.IsName(awaited)) {
            played = true;
            // Speed shortens or stretches the wait: a state of 1.2 seconds at speed 2 ends after
            // 0.6. At speed 0 the division is skipped and only leaving the state can end the
            // action.
            if (agent->speed != 0 && ElapsedTime() >= state.length / agent->speed) EndAction(true);
        } else if (played) {
            EndAction(true);
        }
    }
    std::string Label() const override {
        return (waitUntilFinish ? "► Playing " : "► Play ") + Labels::Text(stateName);
    }
    FIELDS(PlayAnimation, ActionOn<Animator>, waitUntilFinish, stateName)
};

/// Fails with an empty list.
struct PlayRandomAnimation : PlayAnimation {
    Param<ListRef> stateNames = MakeDefault();
    std::string selectedStateName;

    // Builds a new list for each task, so editing the names of one does not change another. The
    // element type is set by hand and has to match the std::string values put in.
    static ListRef MakeDefault() {
        auto list = std::make_shared<GraphList>();
        list->element = &TypeOf<std::string>();
        for (const char* name : {"Action A", "Action B"}) list->items.push_back(Value::Of(std::string(name)));
        return list;
    }
    void OnExecute() override {
        const ListRef names = stateNames;
        if (!names || names->items.empty()) return EndAction(false);
        // The result is used directly as an index, so Range must leave out its upper bound: three
        // names give 0, 1 or 2.
        const int index = Random::Range(0, static_cast<int>(names->items.size()));
        selectedStateName = names->items[static_cast<size_t>(index)].Get<std::string>();
        // Goes to Play and not to the inherited OnExecute, which would start stateName. The
        // inherited OnUpdate then waits for the picked state through awaited.
        Play(selectedStateName);
    }
    std::string Label() const override {
        const ListRef names = stateNames.IsUnset() ? nullptr : stateNames.Get();
        if (!names) return DisplayName();
        const std::string prefix = waitUntilFinish ? "► Playing Random " : "► Play Random ";
        // A defined parameter is shown by its own text; otherwise the label gives only the number
        // of names.
        if (stateNames.IsDefined()) return prefix + Labels::Text(stateNames);
        return prefix + "<b>Count = " + std::to_string(names->items.size()) + "</b>";
    }
    FIELDS(PlayRandomAnimation, PlayAnimation, stateNames)
};

struct PlayParticleSystem : ActionOn<ParticleSystem> {
    Param<bool> playChildren;
    void OnExecute() override {
        agent->Play(playChildren);
        EndAction(true);
    }
    std::string Label() const override { return "Play " + AgentText(); }
    FIELDS(PlayParticleSystem, ActionOn<ParticleSystem>, playChildren)
};

struct StopParticleSystem : ActionOn<ParticleSystem> {
    void OnExecute() override {
        agent->Stop(true);
        EndAction(true);
    }
    std::string Label() const override { return "Stop " + AgentText(); }
    FIELDS(StopParticleSystem, ActionOn<ParticleSystem>)
};

struct SetParticleCollision : ActionOn<ParticleSystem> {
    Param<BooleanSetMode> setTo = BooleanSetMode::True;
    void OnExecute() override {
        const int mode = static_cast<int>(setTo.Get());
        // Checked before the assignment, so a number outside the enum throws and leaves the
        // agent's flag as it was.
        if (mode < 0 || mode > 2) throw std::out_of_range("setTo is not False, True or Toggle");
        // The current flag is passed in as well, since Toggle can only be worked out from it.
        agent->sendCollisionMessages = SetBoolean(agent->sendCollisionMessages, setTo);
        EndAction(true);
    }
    FIELDS(SetParticleCollision, ActionOn<ParticleSystem>, setTo)
};

struct SetActiveComponent : ActionOn<Component> {
    Param<bool> active;
    void OnExecute() override {
        agent->SetEnabled(active);
        EndAction(true);
    }
    std::string Label() const override { return (active ? "Enable " : "Disable ") + AgentText(); }
    FIELDS(SetActiveComponent, ActionOn<Component>, active)
};

REGISTER_TASK(SetColorOverTime);
REGISTER_TASK(SetSpriteSortingLayer);
REGISTER_TASK(SetTiledSpriteSize);
REGISTER_TASK(CheckAnimation);
REGISTER_TASK(PlayAnimation);
REGISTER_TASK(PlayRandomAnimation);
REGISTER_TASK(PlayParticleSystem);
REGISTER_TASK(StopParticleSystem);
REGISTER_TASK(SetParticleCollision);
REGISTER_TASK(SetActiveComponent);

}  // namespace Morvaine::Graphs::Engine
