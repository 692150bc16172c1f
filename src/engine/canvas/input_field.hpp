#pragma once

#include "engine/canvas/selectable.hpp"

namespace Morvaine::inline Engine {

class Text;
struct InputControl;

/// A line of text that the keyboard types into while it is selected. Backspace takes the last character back.
class InputField : public Selectable {
public:
    /// Shows what has been typed; optional.
    Ref<Text> textComponent;
    int characterLimit = 64;
    /// A submit while it is selected.
    WiredEvent<> onSubmit;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override { onSubmit.Invoke(); }
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(InputField, Selectable, textComponent, characterLimit, text, onSubmit)

private:
    void OnTyped(const std::string& typed);
    void OnKey(const InputControl& control);
    void Show();

    std::string text;
};

}  // namespace Morvaine::inline Engine
