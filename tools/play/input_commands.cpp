/*
 * Gives scripts their words for buttons, mouse, fingers, stick and pads, which all drive
 * SimulatedInput. Nearly all are plain functions of the words, which AddGesture turns into
 * commands that act and then play one frame. Press takes the game itself instead, because frames
 * must pass between its hold and its release.
 */
#include "engine/host/screen.hpp"
#include "engine/input/simulated_input.hpp"
#include "playthrough.hpp"

namespace Morvaine::Play {

namespace {

/// A script counts pixels as its pictures do, from the top.
Vector2 Point(const Words& words, size_t index) {
    // On a screen 1080 pixels high, a script's Y of 100 becomes 980.
    return {words.Number(index), Screen::Height() - words.Number(index + 1)};
}

/// Adds a command that does something with the hands and gives the game one frame to hear it.
void AddGesture(Usage usage, void (*gesture)(const Words& words)) {
    // A plain function pointer is enough here: a lambda that captures nothing, such as the one for
    // unplug, converts to it too.
    AddCommand(std::move(usage), [gesture](Playthrough& game, const Words& words) {
        gesture(words);
        game.Step();
    });
}

void Press(Playthrough& game, const Words& words) {
    constexpr float TapSeconds = 0.05f;
    SimulatedInput::Hold(words.Text(0));
    // A tap lasts three frames at the default sixtieth of a second. Wait plays at least one, so
    // even 0 seconds holds the control for a frame.
    game.Wait(words.Number(1, TapSeconds));
    SimulatedInput::Release(words.Text(0));
    game.Step();
}

void Hold(const Words& words) {
    for (const std::string& control : words.list) SimulatedInput::Hold(control);
}
void Release(const Words& words) {
    for (const std::string& control : words.list) SimulatedInput::Release(control);
}
void Type(const Words& words) {
    std::string text;
    // Joins the words again with single spaces, so "type new game" types "new game".
    for (const std::string& word : words.list) text += (text.empty() ? "" : " ") + word;
    SimulatedInput::Type(text);
}
void MoveMouse(const Words& words) { SimulatedInput::MoveMouse(Point(words, 0)); }
void Scroll(const Words& words) { SimulatedInput::Scroll(words.Number(0)); }
void Touch(const Words& words) { SimulatedInput::FingerDown(RoundToInt(words.Number(0)), Point(words, 1)); }
void Drag(const Words& words) { SimulatedInput::FingerMove(RoundToInt(words.Number(0)), Point(words, 1)); }
void Lift(const Words& words) { SimulatedInput::FingerUp(RoundToInt(words.Number(0))); }
void MoveStick(const Words& words) { SimulatedInput::MoveStick(words.Text(0), {words.Number(1), words.Number(2)}); }

void Plug(const Words& words) {
    const bool dualShock = words.Text(0) == "dualshock";
    // Tested before plugging, so that a misspelt kind fails the line instead of passing for a
    // plain pad.
    if (!dualShock && words.Text(0) != "pad") throw Failure("expected pad or dualshock");
    SimulatedInput::PlugPad(dualShock ? DeviceKind::DualShockGamepad : DeviceKind::Gamepad);
}

}  // namespace

AT_STARTUP(AddCommand("press CONTROL [SECONDS]", Press));
AT_STARTUP(AddGesture("hold CONTROL...", Hold));
AT_STARTUP(AddGesture("release CONTROL...", Release));
AT_STARTUP(AddGesture("type TEXT...", Type));
AT_STARTUP(AddGesture("mouse X Y", MoveMouse));
AT_STARTUP(AddGesture("scroll NOTCHES", Scroll));
AT_STARTUP(AddGesture("touch FINGER X Y", Touch));
AT_STARTUP(AddGesture("drag FINGER X Y", Drag));
AT_STARTUP(AddGesture("lift FINGER", Lift));
AT_STARTUP(AddGesture("stick STICK X Y", MoveStick));
AT_STARTUP(AddGesture("plug KIND", Plug));
AT_STARTUP(AddGesture("unplug", [](const Words&) { SimulatedInput::UnplugPad(); }));

}  // namespace Morvaine::Play
