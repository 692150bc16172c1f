#include "engine/host/application.hpp"
#include "playthrough.hpp"

namespace Morvaine::Play {

namespace {

/// focus on|off: the window gains or loses the focus, as when the player switches to another program.
void Focus(Playthrough& game, const Words& words) {
    if (words.Text(0) != "on" && words.Text(0) != "off") throw Failure("expected focus on or focus off");
    Application::SetFocus(words.Text(0) == "on");
    game.Step();
}

}  // namespace

AT_STARTUP(AddCommand("focus on|off", Focus));

}  // namespace Morvaine::Play
