// A long run of random play, for finding the states that a player cannot leave.

#include <fmt/format.h>

#include <array>
#include <deque>
#include <filesystem>
#include <string_view>

#include "data/player_model/player_reference.hpp"
#include "engine/base/random.hpp"
#include "engine/base/strings.hpp"
#include "engine/base/time.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/rendering.hpp"
#include "engine/scene/scene.hpp"
#include "playthrough.hpp"
#include "ui/gameplay/dialogue/dialogue_manager.hpp"
#include "ui/screens/screen.hpp"
#include "world/level/level_manager.hpp"
#include "world/level/room.hpp"

namespace Morvaine::Play {

namespace {

// Every entry is equally likely to be drawn, so a name listed twice would be pressed twice as
// often.
constexpr std::array Keys = {"leftArrow", "rightArrow", "upArrow", "downArrow", "space", "leftShift", "k",
                             "l",         "e",          "f",       "r",         "1",     "2",         "enter",
                             "escape",    "tab",        "m",       "c",         "a",     "d",         "w"};
constexpr std::array PadControls = {"pad/buttonSouth", "pad/buttonEast",   "pad/buttonWest", "pad/buttonNorth",
                                    "pad/dpad/left",   "pad/dpad/right",   "pad/dpad/up",    "pad/dpad/down",
                                    "pad/leftTrigger", "pad/rightTrigger", "pad/start"};

/// A dialogue holds the hero while it waits for a confirm, which random presses may take a while to give.
bool Talking() {
    return UI::DialogueManager::Instance && UI::DialogueManager::Instance->sceneObject->IsActiveInHierarchy();
}

/// What keeps the player from playing, or nothing.
std::string Stuck() {
    // Only a scale of exactly zero counts as frozen; slow motion does not.
    const bool frozen = !PlayerReference::InputActive() || Time::Scale() == 0;
    // Each of these is a good reason for the hero not to answer: a menu, a screen, a change of
    // room or a dialogue. A new kind of pause has to be added here, or a soak will report it as
    // stuck.
    const bool explained = MenuRoot::Frontmost() || !Scenes::FindComponents<UI::Screen>().empty() ||
                           Level::LevelManager::IsLoading() || Talking();
    // Other scenes may well have no hero to steer, so only this one is judged.
    if (frozen && !explained && Scenes::Active() && Scenes::Active()->name == "Gameplay") {
        std::string shown;
        for (const Ref<Canvas>& canvas : Scenes::FindComponents<Canvas>()) shown += " " + canvas->sceneObject->name;
        return fmt::format("no menu is open, nothing loads, yet {}; the canvases shown:{}",
                           Time::Scale() == 0 ? "time stands still" : "the hero's input is blocked", shown);
    }
    return {};
}

/// Where the hero has left the room, or nothing.
std::string Outside() {
    // No verdict is given without a hero or during a change of room, and the caller's count then
    // starts again from zero.
    if (!PlayerReference::PlayerPivot || Level::LevelManager::IsLoading()) return {};
    for (const Ref<Level::Room>& room : Scenes::FindComponents<Level::Room>()) {
        // Rooms without bounds are passed over; the first one that has them decides alone.
        if (!room->sceneBounds) continue;
        Bounds bounds = room->sceneBounds->GetBounds();
        // The slack lets the hero stand a little past the edge, as in a doorway, without counting
        // as outside.
        bounds.extents = bounds.extents + Vector2{2, 2};
        const Vector3 at = PlayerReference::PlayerPivot->Position();
        if (bounds.Contains({at.x, at.y})) return {};
        return fmt::format("the hero is at ({:.1f}, {:.1f}), outside {}", at.x, at.y, room->Name());
    }
    return {};
}

/// soak SECONDS SEED [touch]: presses keys, pad controls and, with "touch", fingers at random, and fails when the
/// player has been stuck for ten seconds, a dialogue has held the hero for three minutes or the hero has been outside
/// the room for two.
void Soak(Playthrough& game, const Words& words) {
    const double seconds = words.Number(0);
    // The same seed repeats the same draws, and seed 0 still gives 1, not 0. The word is read as a
    // float, so whole seeds are told apart only up to 16777216.
    RandomStream random(static_cast<uint64_t>(words.Number(1)) * 7919 + 1);
    const bool touch = words.Count() > 2 && words.Text(2) == "touch";
    std::vector<std::string> held;
    std::deque<std::string> recent;  // what was done last, for the message of a failure
    const auto note = [&](const std::string& what, double at) {
        recent.push_back(fmt::format("{:.1f} {}", at, what));
        // Only the last 48 notes are kept, so the message stays readable after hours of play.
        if (recent.size() > 48) recent.pop_front();
    };
    double stuckFor = 0, outsideFor = 0, talkingFor = 0;
    // The count moves on by `step` at the end of a round. The time a finger is held down is played
    // as well, but is counted neither here nor in the timers.
    for (double played = 0; played < seconds;) {
        const float pick = random.Value();
        // Of the rounds, 55 in 100 press a key, 25 a pad control and 20 tap. Without "touch" those
        // last 20 press nothing new.
        if (pick < 0.55f) {
            // Stopping at 0.999 keeps the index inside the array: with 21 keys the highest product
            // is 20.979, which is cut to 20, the last key.
            const std::string key = Keys[static_cast<size_t>(random.Range(0.f, 0.999f) * Keys.size())];
            SimulatedInput::Hold(key);
            held.push_back(key);
            note("hold " + key, played);
        } else if (pick < 0.8f) {
            const std::string control =
                PadControls[static_cast<size_t>(random.Range(0.f, 0.999f) * PadControls.size())];
            SimulatedInput::Hold(control);
            held.push_back(control);
            note("hold " + control, played);
            // The stick is not in `held`, so "release all" does not name it; it keeps its tilt
            // until the next pad round moves it.
            SimulatedInput::MoveStick("leftStick", {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)});
        } else if (touch) {
            const Vector2 at{random.Range(0.f, static_cast<float>(Screen::Width())),
                             random.Range(0.f, static_cast<float>(Screen::Height()))};
            SimulatedInput::FingerDown(0, at);
            // The note counts the height from the opposite edge: on a screen 1080 high, a tap at
            // 200 is noted as 880.
            note(fmt::format("tap {:.0f} {:.0f}", at.x, Screen::Height() - at.y), played);
            game.Wait(random.Range(0.05f, 0.4f));
            SimulatedInput::FingerUp(0);
        }
        // Controls pile up over several rounds so that combinations occur, but a fourth one held
        // forces a release.
        if (held.size() > 3 || random.Value() < 0.4f) {
            for (const std::string& control : held) SimulatedInput::Release(control);
            held.clear();
            note("release all", played);
        }
        const double step = random.Range(0.05f, 0.6f);
        game.Wait(step);
        played += step;

        const std::string stuck = Stuck(), outside = Outside();
        // One good check sets a timer back to zero, so only an unbroken spell counts. At the
        // longest step of 0.6 s, it takes 17 bad checks in a row to reach ten seconds.
        stuckFor = stuck.empty() ? 0 : stuckFor + step;
        talkingFor = Talking() ? talkingFor + step : 0;
        outsideFor = outside.empty() ? 0 : outsideFor + step;
        // The picture has to be taken before the throws below, which leave the function. Its
        // limits repeat theirs, so change both together.
        if ((stuckFor >= 10 || outsideFor >= 2 || talkingFor >= 180) && !game.pictureFolder.empty()) {
            std::filesystem::create_directories(game.pictureFolder);
            Rendering::Capture().SavePng(game.pictureFolder + "/stuck.png");
        }
        const std::string lately =
            fmt::format("; lately:\n  {}", Join(std::vector(recent.begin(), recent.end()), "\n  "));
        // A dialogue explains a freeze, so `stuckFor` is zero while this timer runs; that is why
        // dialogues need a limit of their own.
        if (talkingFor >= 180)
            throw Failure(
                fmt::format("after {:.0f} s of play a dialogue has held the hero through three minutes of presses{}",
                            played, lately));
        if (stuckFor >= 10)
            throw Failure(fmt::format("after {:.0f} s of play the player is stuck: {}{}", played, stuck, lately));
        if (outsideFor >= 2) throw Failure(fmt::format("after {:.0f} s of play {}{}", played, outside, lately));
    }
    // Whatever is still held is let go, and one more step runs so that the script goes on from
    // there.
    for (const std::string& control : held) SimulatedInput::Release(control);
    game.Step();
}

}  // namespace

AT_STARTUP(AddCommand("soak SECONDS SEED [touch]", Soak));

}  // namespace Morvaine::Play
