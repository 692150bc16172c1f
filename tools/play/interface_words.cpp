/*
 * Lets a script ask what the canvases show and click on it. The conditions only look, and answer
 * with a verdict whose text says what was found, for the message of a failure. Click finds its
 * object in the same way, but then drives the simulated mouse and plays frames.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/scene/scene_object.hpp"
#include "playthrough.hpp"

// What the interface shows, and a click or a tap on it.

namespace Morvaine::Play {
namespace {

Verdict IsVisible(const Words& words) {
    const auto shown = Canvases::FindVisible(words.Text(0));
    return {shown != nullptr, shown ? "it shows" : "it does not show"};
}

Verdict IsSelected(const Words& words) {
    const auto selected = EventSystem::Selected();
    const std::string name = selected ? selected->name : "nothing";
    const auto wanted = Canvases::FindVisible(words.Text(0));
    // Compares the objects themselves, not their names, so another object of the same name does
    // not pass. With nothing selected, or the wanted object not showing, the condition fails.
    return {selected && wanted && selected.Get() == wanted.Get(), fmt::format("{} is selected", name)};
}

Verdict ShowsText(const Words& words) {
    const auto texts = Canvases::VisibleTexts();
    const std::string& wanted = words.Text(0);
    // Any part of a single text will do, with case respected; a phrase spread over two texts is
    // not found.
    const bool found =
        std::ranges::any_of(texts, [&](const std::string& text) { return text.find(wanted) != std::string::npos; });
    return {found, found ? "it shows" : fmt::format("the screen says {} things, none of them that", texts.size())};
}

/// Both show, and neither covers any of the other.
Verdict AreApart(const Words& words) {
    const auto first = Canvases::FindVisible(words.Text(0)), second = Canvases::FindVisible(words.Text(1));
    // When neither shows, the first is the one named. Past this line both pointers can be
    // followed.
    if (!first || !second) return {false, fmt::format("\"{}\" does not show", words.Text(first ? 1 : 0))};
    const Rect a = *Canvases::VisibleRect(*first), b = *Canvases::VisibleRect(*second);
    if (!a.Overlaps(b)) return {true, "they are apart"};
    const Rect shared = Intersection(a, b);
    return {false, fmt::format("they share {:.0f}x{:.0f} pixels at ({:.0f}, {:.0f})", shared.width, shared.height,
                               shared.x, shared.y)};
}

/// A finger in the touch interface, where the mouse is a finger anyway; the mouse otherwise.
void Click(Playthrough& game, const Words& words) {
    const auto shown = Canvases::FindVisible(words.Text(0));
    if (!shown) throw Failure(fmt::format("\"{}\" does not show", words.Text(0)));
    const Vector2 point = Canvases::VisibleRect(*shown)->Center();
    SimulatedInput::MoveMouse(point);
    // One frame with the mouse already in place, before the button goes down.
    game.Step();
    SimulatedInput::Hold("mouse/leftButton");
    game.Wait(0.05);
    SimulatedInput::Release("mouse/leftButton");
    // Time for the interface to respond: 18 frames by default at a sixtieth of a second, and at
    // least one even for 0.
    game.Wait(words.Count() > 1 ? words.Number(1) : 0.3);
}

}  // namespace

AT_STARTUP(AddCondition("visible OBJECT", IsVisible));
AT_STARTUP(AddCondition("selected OBJECT", IsSelected));
AT_STARTUP(AddCondition("text WORDS", ShowsText));
AT_STARTUP(AddCondition("apart OBJECT OBJECT", AreApart));
AT_STARTUP(AddCommand("click OBJECT [SECONDS]", Click));

}  // namespace Morvaine::Play
