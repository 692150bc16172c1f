/*
 * Edits a string from the device text and key events and mirrors it into an optional text
 * component. Selecting the field subscribes it to both events, and deselecting or disabling it
 * unsubscribes it. Every path that changes the string ends in Show, which keeps the display in
 * step.
 */
#include "engine/canvas/input_field.hpp"

#include "engine/canvas/text.hpp"
#include "engine/input/devices.hpp"
#include "engine/text/utf8.hpp"

namespace Morvaine::inline Engine {

REGISTER(InputField, &InputField::SetText);

// Applies neither the character limit nor the control character filter; those belong to typing.
void InputField::SetText(std::string value) {
    text = std::move(value);
    Show();
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void InputField::OnDisabled() {
    // A field disabled while selected would otherwise go on receiving keys.
    OnDeselect();
    Selectable::OnDisabled();
}

// Typing reaches the field only while it holds the selection, so the same keys still work the menus elsewhere.
void InputField::OnSelect() {
    Selectable::OnSelect();
    Devices::OnText().Subscribe(this, &InputField::OnTyped);
    Devices::OnControlChanged().Subscribe(this, &InputField::OnKey);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    Devices::OnText().Unsubscribe(this, &InputField::OnTyped);
    Devices::OnControlChanged().Unsubscribe(this, &InputField::OnKey);
}

namespace {

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) Utf8::Next(text, offset);
    return count;
}

}  // namespace

void InputField::OnTyped(const std::string& typed) {
    size_t count = CountCharacters(text);
    // The limit is tested per character, so a longer input is cut between characters, not refused.
    for (size_t offset = 0; offset < typed.size() && static_cast<int>(count) < characterLimit;) {
        const size_t start = offset;
        // Next has already moved the offset, so skipping a control character cannot stall the
        // loop.
        if (Utf8::Next(typed, offset) < U' ') continue;
        text.append(typed, start, offset - start);
        ++count;
    }
    Show();
}

void InputField::OnKey(const InputControl& control) {
    // Key releases arrive here too. The empty test also keeps size() - 1 from wrapping around.
    if (control.name != "backspace" || !control.IsPressed() || text.empty()) return;
    // The last character, with all of its bytes.
    size_t last = text.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xc0) == 0x80) --last;
    // For a two-byte character such as C3 A9, the loop steps back from A9 to C3 and both bytes go.
    text.erase(last);
    Show();
}

void InputField::Show() {
    if (textComponent) textComponent->SetText(text);
}

}  // namespace Morvaine::inline Engine
