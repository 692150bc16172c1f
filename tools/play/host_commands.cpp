#include <filesystem>
#include <fstream>
#include <vector>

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

/// disk full|free: fills the disk of the data folder to its last byte with a file of its own, or deletes that file.
void Disk(Playthrough& game, const Words& words) {
    const std::string filler = Application::DataFolder() + "/filler";
    if (words.Text(0) == "free") {
        std::filesystem::remove(filler);
    } else if (words.Text(0) == "full") {
        std::ofstream file(filler, std::ios::binary | std::ios::app);
        const std::vector<char> block(4096);
        while (file.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
        // What no longer fits in a whole block, byte by byte.
        file.clear();
        while (file.put('\0') && file.flush()) {
        }
    } else {
        throw Failure("expected disk full or disk free");
    }
    game.Step();
}

}  // namespace

AT_STARTUP(AddCommand("focus on|off", Focus));
AT_STARTUP(AddCommand("disk full|free", Disk));

}  // namespace Morvaine::Play
