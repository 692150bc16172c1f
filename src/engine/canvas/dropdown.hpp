#pragma once

#include "engine/canvas/selectable.hpp"

namespace Morvaine::inline Engine {

class Text;

/// Picks one of a list of options: left and right step through them, and a click or a submit takes the next one.
class Dropdown : public Selectable {
public:
    /// Shows the chosen option; optional.
    Ref<Text> captionText;
    std::vector<std::string> options;
    WiredEvent<int> onValueChanged;

    int GetValue() const { return value; }
    /// Kept within the options; raises onValueChanged when it changes.
    void SetValue(int newValue);
    void SetValueWithoutNotify(int newValue);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& more);

    void OnEnabled() override;
    void OnMove(MoveDirection direction) override;
    void OnSubmit() override;
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }

    FIELDS(Dropdown, Selectable, captionText, options, value, onValueChanged)

private:
    void Show();

    int value = 0;
};

}  // namespace Morvaine::inline Engine
