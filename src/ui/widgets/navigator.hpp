#pragma once

#include "engine/animation/animator.hpp"
#include "engine/canvas/selectable.hpp"
#include "engine/canvas/text.hpp"

namespace Morvaine::UIElements {

/// A control that left and right step through its values instead of leaving it. Its arrows have the states "Normal",
/// "Selected", "Pressed" and "Disabled", and the parameter "End".
class Stepper : public Selectable {
public:
    Ref<Animator> leftArrow, rightArrow;
    /// Raised after a step, but not when code sets the value.
    WiredEvent<int> onValueChange;

    virtual bool LeftEnd() const = 0;
    virtual bool RightEnd() const = 0;
    void GoLeft() { Step(-1); }
    void GoRight() { Step(1); }

    Ref<Selectable> FindSelectableOnLeft() override;
    Ref<Selectable> FindSelectableOnRight() override;
    void OnSelect() override { LightArrows(); }

    FIELDS(Stepper, Selectable, leftArrow, rightArrow, onValueChange)

protected:
    /// A step past either end is ignored.
    virtual void Step(int by);
    /// Changes and shows the value, and returns it.
    virtual int Shift(int by) = 0;
    void UpdateEndArrow();
    void LightArrows();
};

/// Shows one text out of a list.
class Navigator : public Stepper {
public:
    Ref<Text> value;

    void Init(std::vector<std::string> stringPackege, int currentIndex);
    /// Throws std::out_of_range.
    void SetIndex(int currentIndex);
    int Index() const { return index; }
    int Count() const { return static_cast<int>(displayPackage.size()); }
    /// Keeps the index, as a change of language must. Throws std::out_of_range when there are too few.
    void UpdateTexts(std::vector<std::string> stringPackege);
    /// Switches the control and shows or hides its arrows.
    void DisableEnable(bool enbled);

    bool LeftEnd() const override { return index == 0; }
    bool RightEnd() const override { return index + 1 >= static_cast<int>(displayPackage.size()); }

    void OnEnabled() override;
    void OnDeselect() override { LightArrows(); }

    FIELDS(Navigator, Stepper, value)

private:
    void Step(int by) override;
    int Shift(int by) override;

    std::vector<std::string> displayPackage;
    int index = 0;
};

/// Shows a whole number between two bounds, such as a quantity.
class NavigatorInt : public Stepper {
public:
    Ref<Text> valueText;
    WiredEvent<int> onSubmit;

    /// Both bounds are included.
    void Init(Vector2Int valueRange, int initialValue);
    /// Throws std::out_of_range.
    void SetValue(int initialValue);
    int GetValue() const { return currentValue; }

    bool LeftEnd() const override { return currentValue == range.x; }
    bool RightEnd() const override { return currentValue == range.y; }

    void OnDeselect() override;
    void OnSubmit() override { onSubmit.Invoke(currentValue); }

    FIELDS(NavigatorInt, Stepper, valueText, onSubmit)

private:
    int Shift(int by) override;

    Vector2Int range;
    int currentValue = 0;
};

}  // namespace Morvaine::UIElements
