// Arithmetic on numbers, vectors, angles and flags.

#include <fmt/format.h>

#include "core/utils/math_utils.hpp"
#include "core/utils/vector_utils.hpp"
#include "engine/base/strings.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/graph/operations.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Engine {

using Morvaine::Engine::Transform;

namespace {

/// Inside the opening an angle stays; outside it goes to the nearer edge, the upper one on a tie. Inside is measured
/// from the centre, so an opening across the ±180 seam works too.
float WithinOpening(float angle, float centre, float opening) {
    // Half the opening lies on each side of the centre: centre 0 and opening 90 accept -45 to 45.
    const float half = opening * 0.5f;
    // Inside, the angle is returned just as it came, without being normalized; only the edges
    // below are.
    if (MathUtils::AngleDiference(angle, centre) <= half) return angle;
    const float lower = FloatExtensions::NormalizeAngle(centre - half);
    const float upper = FloatExtensions::NormalizeAngle(centre + half);
    // With centre 0, opening 90 and angle 60, the lower edge is 105 away and the upper one 15, so
    // the result is 45. The strict comparison is what sends a tie to the upper edge.
    return MathUtils::AngleDiference(angle, lower) < MathUtils::AngleDiference(angle, upper) ? lower : upper;
}

// Takes each flagged component from `other` and keeps the rest of `initial`: (1, 2, 3) and (7, 8,
// 9) with flags true, false, true give (7, 2, 9). Both vectors are copies, so the caller's
// variables stay untouched until it assigns the result.
template <class V>
V Choose(V initial, V other, std::initializer_list<bool> flags) {
    // Components are reached by index from x, which relies on x, y and z being adjacent floats in
    // that order. The flags must not outnumber the components.
    float* to = &initial.x;
    const float* from = &other.x;
    int axis = 0;
    for (bool flag : flags) {
        if (flag) to[axis] = from[axis];
        // Counts unflagged axes too, since the position in the list is what names the component.
        ++axis;
    }
    return initial;
}

// Like Choose, but a flagged component is combined with its counterpart instead of replaced.
// Adding (10, 20) to (1, 2) with only the first flag set gives (11, 2).
template <class V>
V Apply(V initial, V other, OperationMethod operation, std::initializer_list<bool> flags) {
    float* to = &initial.x;
    const float* from = &other.x;
    int axis = 0;
    for (bool flag : flags) {
        // The initial component is the left operand and the other one the right, which matters for
        // operations that are not symmetric.
        if (flag) to[axis] = Operate(to[axis], operation, from[axis]);
        ++axis;
    }
    return initial;
}

// Indexed by the same axis numbers as the components, 0 for x to 2 for z; two-component vectors
// use the first two.
constexpr const char* AxisNames[] = {"X", "Y", "Z"};

/// One component of a combined vector, as its label shows it: "<b>$from</b>.X" from a variable, else the number.
template <class V>
std::string ComponentText(const Param<V>& vector, int axis) {
    // A bound or unset parameter has no fixed number to show, so the label names it and adds the
    // axis.
    if (vector.IsDefined() || vector.IsUnset()) return Labels::Text(vector) + "." + AxisNames[axis];
    const V value = vector.Get();
    // Reads the component by its offset from x: axis 1 of (1.5, 2.5) shows 2.5.
    return fmt::format("<b>{}</b>", (&value.x)[axis]);
}

/// "$out = (a, b)" from each component's text.
template <class V>
std::string CombineLabel(const Param<V>& returned, const std::vector<std::string>& parts) {
    return Labels::Text(returned) + " = (" + Join(parts, ", ") + ")";
}

/// "$out Add <b>X</b>, <b>Z</b>" for the chosen axes; without one, the display name.
template <class V>
std::string AdvancedLabel(const Task& task, const Param<V>& returned, OperationMethod operation,
                          std::initializer_list<bool> axes) {
    std::string label;
    int axis = 0;
    for (const bool chosen : axes) {
        if (chosen) {
            // The label is still empty only at the first chosen axis, which therefore writes the
            // variable and the operation; later ones write just a comma. With Y and Z chosen the
            // axes read "Y, Z", with no comma in front.
            label += label.empty() ? Labels::Text(returned) + " " + std::string(EnumName(operation)) + " " : ", ";
            label += std::string("<b>") + AxisNames[axis] + "</b>";
        }
        // Advances past unchosen axes as well, so that the name matches the component.
        ++axis;
    }
    return label.empty() ? task.DisplayName() : label;
}

}  // namespace

/// Null, destroyed, or switched off itself.
struct CheckNullOrDisable : ConditionTask {
    Param<Ref<Object>> variable;
    bool OnCheck() override {
        Object* object = variable.Get().AsObject();
        // A dynamic_cast of a null pointer gives null, so this and the next cast need no test of
        // their own.
        auto* sceneObject = dynamic_cast<SceneObject*>(object);
        // A component is judged by the scene object that carries it; whether the component itself
        // is enabled is not looked at.
        if (auto* component = dynamic_cast<Component*>(object)) sceneObject = component->sceneObject;
        // An object that is neither a scene object nor a component has no switch to test, so it
        // passes the condition only when it is null.
        return !object || (sceneObject && !sceneObject->IsActiveSelf());
    }
    std::string Label() const override { return Labels::Text(variable) + "is Null or Disabled"; }
    FIELDS(CheckNullOrDisable, ConditionTask, variable)
};

// Changes `value` in place, and writes to it only when it lies outside the limits. With limits 0
// and 10, 12 becomes 10, -3 becomes 0 and 7 is not assigned at all.
struct ClampFloat : ActionTask {
    Param<float> value, min, max;
    void OnExecute() override {
        // The lower limit is tested first and wins: should min be above max, a value below min
        // becomes min and is not compared with max.
        if (value < min) {
            value = min.Get();
        } else if (value > max) {
            value = max.Get();
        }
        EndAction(true);
    }
    FIELDS(ClampFloat, ActionTask, value, min, max)
};

struct GetSign : ActionTask {
    Param<float> inNumber, outSign;
    void OnExecute() override {
        // Zero counts as positive, so the result is 1 or -1 and never 0. It can be used as a
        // factor without wiping out the other one.
        outSign = inNumber >= 0 ? 1.0f : -1.0f;
        EndAction(true);
    }
    std::string Label() const override { return outSign.VariableName() + " = Sign of " + inNumber.VariableName(); }
    FIELDS(GetSign, ActionTask, inNumber, outSign)
};

// Draws a new number at each execution, with the two ends of the range held in one vector: x
// first, y second.
struct RandomRange : ActionTask {
    Param<Vector2> range;
    Param<float> result;
    void OnExecute() override {
        result = VectorExtensions::RandomRange(range.Get());
        EndAction(true);
    }
    std::string Label() const override {
        // A bound range is shown by its variable, since its numbers may change while the graph
        // runs; a fixed one shows both ends.
        if (range.IsDefined()) return "Random Range " + Labels::Text(range);
        return fmt::format("Random ({} - {})", range.Get().x, range.Get().y);
    }
    FIELDS(RandomRange, ActionTask, range, result)
};

// Builds a vector from two others, axis by axis. A cleared flag keeps the initial component, so
// with both cleared the result is a copy of initialVector.
struct CombineVector2 : ActionTask {
    Param<Vector2> initialVector, otherVector;
    Param<bool> useOtherX, useOtherY;
    Param<Vector2> returnedVector;
    void OnExecute() override {
        // The result is complete before it is assigned, so returnedVector may be the same variable
        // as either input.
        returnedVector = Choose(initialVector.Get(), otherVector.Get(), {useOtherX, useOtherY});
        EndAction(true);
    }
    std::string Label() const override {
        // Picks the source of each component by the same flags as OnExecute, so the label shows
        // what the task will really read.
        return CombineLabel(returnedVector, {ComponentText(useOtherX ? otherVector : initialVector, 0),
                                             ComponentText(useOtherY ? otherVector : initialVector, 1)});
    }
    FIELDS(CombineVector2, ActionTask, initialVector, otherVector, useOtherX, useOtherY, returnedVector)
};

// The same choice as CombineVector2, with separate numbers in place of the second vector.
struct CombineVector2Float : ActionTask {
    Param<Vector2> initialVector;
    Param<float> xPosition, yPosition;
    Param<bool> useFloatX, useFloatY;
    Param<Vector2> returnedVector;
    void OnExecute() override {
        // Both numbers are read and packed into a vector even when their flags are cleared; Choose
        // then ignores the unflagged ones.
        returnedVector = Choose(initialVector.Get(), Vector2(xPosition, yPosition), {useFloatX, useFloatY});
        EndAction(true);
    }
    std::string Label() const override {
        // A number taken from a float is a whole value and is shown as it is; one taken from the
        // vector needs its axis named.
        return CombineLabel(returnedVector, {useFloatX ? Labels::Text(xPosition) : ComponentText(initialVector, 0),
                                             useFloatY ? Labels::Text(yPosition) : ComponentText(initialVector, 1)});
    }
    FIELDS(CombineVector2Float, ActionTask, initialVector, xPosition, yPosition, useFloatX, useFloatY, returnedVector)
};

// The three-axis form of CombineVector2; here z also has a flag, and stays that of initialVector
// while it is cleared.
struct CombineVector3 : ActionTask {
    Param<Vector3> initialVector, otherVector;
    Param<bool> useOtherX, useOtherY, useOtherZ;
    Param<Vector3> returnedVector;
    void OnExecute() override {
        returnedVector = Choose(initialVector.Get(), otherVector.Get(), {useOtherX, useOtherY, useOtherZ});
        EndAction(true);
    }
    std::string Label() const override {
        return CombineLabel(returnedVector, {ComponentText(useOtherX ? otherVector : initialVector, 0),
                                             ComponentText(useOtherY ? otherVector : initialVector, 1),
                                             ComponentText(useOtherZ ? otherVector : initialVector, 2)});
    }
    FIELDS(CombineVector3, ActionTask, initialVector, otherVector, useOtherX, useOtherY, useOtherZ, returnedVector)
};

// Lets a graph replace single coordinates, for instance only y: (1, 2, 3) with yPosition 9 and
// just useFloatY set gives (1, 9, 3).
struct CombineVector3Float : ActionTask {
    Param<Vector3> initialVector;
    Param<float> xPosition, yPosition, zPosition;
    Param<bool> useFloatX, useFloatY, useFloatZ;
    Param<Vector3> returnedVector;
    void OnExecute() override {
        returnedVector =
            Choose(initialVector.Get(), Vector3(xPosition, yPosition, zPosition), {useFloatX, useFloatY, useFloatZ});
        EndAction(true);
    }
    std::string Label() const override {
        return CombineLabel(returnedVector, {useFloatX ? Labels::Text(xPosition) : ComponentText(initialVector, 0),
                                             useFloatY ? Labels::Text(yPosition) : ComponentText(initialVector, 1),
                                             useFloatZ ? Labels::Text(zPosition) : ComponentText(initialVector, 2)});
    }
    FIELDS(CombineVector3Float, ActionTask, initialVector, xPosition, yPosition, zPosition, useFloatX, useFloatY,
           useFloatZ, returnedVector)
};

// Combines only the axes whose flags are set and copies the others from initialVector. With no
// flag set the result equals initialVector and the label falls back to the display name.
struct SetVector2Advanced : ActionTask {
    Param<Vector2> initialVector, otherVector;
    OperationMethod operation = OperationMethod::Set;
    Param<bool> setX, setY;
    Param<Vector2> returnedVector;
    void OnExecute() override {
        // Apply works on copies, so returnedVector can name one of the inputs to update it in
        // place.
        returnedVector = Apply(initialVector.Get(), otherVector.Get(), operation, {setX, setY});
        EndAction(true);
    }
    std::string Label() const override { return AdvancedLabel(*this, returnedVector, operation, {setX, setY}); }
    FIELDS(SetVector2Advanced, ActionTask, initialVector, otherVector, operation, setX, setY, returnedVector)
};

// As SetVector2Advanced, with a number for each axis as the right operand.
struct SetVector2AdvancedFloat : ActionTask {
    Param<Vector2> initialVector;
    Param<float> valueX, valueY;
    OperationMethod operation = OperationMethod::Set;
    Param<bool> setX, setY;
    Param<Vector2> returnedVector;
    void OnExecute() override {
        returnedVector = Apply(initialVector.Get(), Vector2(valueX, valueY), operation, {setX, setY});
        EndAction(true);
    }
    std::string Label() const override { return AdvancedLabel(*this, returnedVector, operation, {setX, setY}); }
    FIELDS(SetVector2AdvancedFloat, ActionTask, initialVector, valueX, valueY, operation, setX, setY, returnedVector)
};

// One operation serves all the chosen axes; to treat x and z differently, a graph needs two of
// these tasks in a row.
struct SetVector3Advanced : ActionTask {
    Param<Vector3> initialVector, otherVector;
    OperationMethod operation = OperationMethod::Set;
    Param<bool> setX, setY, setZ;
    Param<Vector3> returnedVector;
    void OnExecute() override {
        returnedVector = Apply(initialVector.Get(), otherVector.Get(), operation, {setX, setY, setZ});
        EndAction(true);
    }
    std::string Label() const override { return AdvancedLabel(*this, returnedVector, operation, {setX, setY, setZ}); }
    FIELDS(SetVector3Advanced, ActionTask, initialVector, otherVector, operation, setX, setY, setZ, returnedVector)
};

// The numbers of unflagged axes have no effect. With initialVector (1, 2, 3), Add, valueX 5,
// valueY 5 and only setY set, the result is (1, 7, 3).
struct SetVector3AdvancedFloat : ActionTask {
    Param<Vector3> initialVector;
    Param<float> valueX, valueY, valueZ;
    OperationMethod operation = OperationMethod::Set;
    Param<bool> setX, setY, setZ;
    Param<Vector3> returnedVector;
    void OnExecute() override {
        returnedVector = Apply(initialVector.Get(), Vector3(valueX, valueY, valueZ), operation, {setX, setY, setZ});
        EndAction(true);
    }
    std::string Label() const override { return AdvancedLabel(*this, returnedVector, operation, {setX, setY, setZ}); }
    FIELDS(SetVector3AdvancedFloat, ActionTask, initialVector, valueX, valueY, valueZ, operation, setX, setY, setZ,
           returnedVector)
};

struct EulerToQuaterion : ActionTask {
    Param<Vector3> euler;
    Param<Quaternion> quaterion;
    void OnExecute() override {
        quaterion = Quaternion::Euler(euler.Get());
        EndAction(true);
    }
    std::string Label() const override {
        return Labels::Text(quaterion) + " = Quaternion.Euler(" + Labels::Text(euler) + ")";
    }
    FIELDS(EulerToQuaterion, ActionTask, euler, quaterion)
};

// Finds the point at a distance from the origin in a given direction, within the x-y plane.
struct GetAnglePositionByDistance : ActionTask {
    Param<Vector3> origin;
    Param<float> angle, distance;
    Param<Vector3> returnedPosition;
    void OnExecute() override {
        const Vector3 from = origin;
        const Vector2 offset = MathUtils::AngleToDirection(angle, distance);
        // Only x and y move and z is carried over: an offset of (0, 3) from (1, 2, 5) gives (1, 5,
        // 5).
        returnedPosition = Vector3(from.x + offset.x, from.y + offset.y, from.z);
        EndAction(true);
    }
    std::string Label() const override {
        return Labels::Text(origin) + " to " + Labels::Text(returnedPosition) + " through angle";
    }
    FIELDS(GetAnglePositionByDistance, ActionTask, origin, angle, distance, returnedPosition)
};

struct GetTargetAngle : ActionTask {
    Param<Vector3> center, target;
    Param<float> angle;
    void OnExecute() override {
        const Vector3 c = center, t = target;
        // The angle is measured in the x-y plane; a difference in z between the two points does
        // not affect it.
        angle = MathUtils::TargetAngle({c.x, c.y}, {t.x, t.y});
        EndAction(true);
    }
    std::string Label() const override {
        return Labels::Text(angle) + " = Between " + Labels::Text(center) + " to " + Labels::Text(target);
    }
    FIELDS(GetTargetAngle, ActionTask, center, target, angle)
};

// Here currentAngle is both input and output: with direction 0 and opening 90, a current angle of
// 60 is overwritten with 45, while 30 stays 30.
struct WithinOpeningAngle : ActionTask {
    Param<float> angleDirection, openingAngle, currentAngle;
    void OnExecute() override {
        currentAngle = WithinOpening(currentAngle, angleDirection, openingAngle);
        EndAction(true);
    }
    std::string Label() const override {
        return "Filter " + Labels::Text(currentAngle) + " into " + Labels::Text(openingAngle);
    }
    FIELDS(WithinOpeningAngle, ActionTask, angleDirection, openingAngle, currentAngle)
};

// Limits an angle to an opening around the way a transform faces and returns it as a rotation.
// desiredAngle itself is not changed.
struct GetRotationWithinOpeningAngle : ActionTask {
    Param<Ref<Transform>> directedTransform;
    Param<float> desiredAngle, openingAngle;
    Param<Quaternion> rotation;
    void OnExecute() override {
        // The local right axis is the facing, so the centre of the opening turns with the
        // transform. directedTransform has to be set.
        const Vector3 right = directedTransform.Get()->Right();
        const float centre = MathUtils::DirectionToAngle({right.x, right.y});
        // The rotation is about z alone. With centre 90 and opening 60, a desired angle of 10 lies
        // outside and becomes the lower edge, 60.
        rotation = Quaternion::Euler(0, 0, WithinOpening(desiredAngle, centre, openingAngle));
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + " = " + Labels::Text(openingAngle); }
    FIELDS(GetRotationWithinOpeningAngle, ActionTask, directedTransform, desiredAngle, openingAngle, rotation)
};

// Every task of this namespace has its line here; SetBooleanAdvanced is registered in its own
// namespace below.
REGISTER_TASK(CheckNullOrDisable);
REGISTER_TASK(ClampFloat);
REGISTER_TASK(GetSign);
REGISTER_TASK(RandomRange);
REGISTER_TASK(CombineVector2);
REGISTER_TASK(CombineVector2Float);
REGISTER_TASK(CombineVector3);
REGISTER_TASK(CombineVector3Float);
REGISTER_TASK(SetVector2Advanced);
REGISTER_TASK(SetVector2AdvancedFloat);
REGISTER_TASK(SetVector3Advanced);
REGISTER_TASK(SetVector3AdvancedFloat);
REGISTER_TASK(EulerToQuaterion);
REGISTER_TASK(GetAnglePositionByDistance);
REGISTER_TASK(GetTargetAngle);
REGISTER_TASK(WithinOpeningAngle);
REGISTER_TASK(GetRotationWithinOpeningAngle);

}  // namespace Morvaine::Graphs::Engine

namespace Morvaine::Graphs::Engine::Graphs::Engine::Variables {

// Numbering starts at 1, so a zero-initialized operation matches none of these. Xand means that
// both flags are equal.
enum class BooleanOperations { Or = 1, And, Not, Xor, Xand, Nor, Nand };

/// An operation outside the list, the default 0 among them, gives false.
struct SetBooleanAdvanced : ActionTask {
    Param<bool> booleanA, booleanB;
    BooleanOperations operation{};
    Param<bool> output;
    void OnExecute() override {
        // Not works on booleanA alone, so booleanB is not read for it. Both inputs are copied
        // before the output is written, which lets the output be one of them.
        const bool a = booleanA, b = operation == BooleanOperations::Not ? false : booleanB.Get();
        bool result = false;
        // For a true and b false, Or, Xor and Nand give true; And, Not, Xand and Nor give false.
        switch (operation) {
            case BooleanOperations::Or: result = a || b; break;
            case BooleanOperations::And: result = a && b; break;
            case BooleanOperations::Not: result = !a; break;
            case BooleanOperations::Xor: result = a != b; break;
            case BooleanOperations::Xand: result = a == b; break;
            case BooleanOperations::Nor: result = !(a || b); break;
            case BooleanOperations::Nand: result = !(a && b); break;
        }
        output = result;
        EndAction(true);
    }
    std::string Label() const override {
        const std::string out = output.VariableName(), a = booleanA.VariableName(), b = booleanB.VariableName();
        switch (operation) {
            case BooleanOperations::Not: return out + " = !" + a;
            case BooleanOperations::Or: return out + " = " + a + " OR " + b;
            case BooleanOperations::And: return out + " = " + a + " AND " + b;
            case BooleanOperations::Xor: return out + " = " + a + " != " + b;
            case BooleanOperations::Xand: return out + " = " + a + " == " + b;
            case BooleanOperations::Nor: return out + " = !(" + a + " OR " + b + ")";
            case BooleanOperations::Nand: return out + " = !(" + a + " AND " + b + ")";
        }
        // Reached when the operation is none of the listed ones, the case in which OnExecute
        // writes false.
        return "NULL";
    }
    FIELDS(SetBooleanAdvanced, ActionTask, booleanA, booleanB, operation, output)
};

REGISTER_TASK(SetBooleanAdvanced);

}  // namespace Morvaine::Graphs::Engine::Graphs::Engine::Variables
