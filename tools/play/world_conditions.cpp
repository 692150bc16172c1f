#include <fmt/core.h>

#include "engine/base/time.hpp"
#include "playthrough.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Play {

namespace {

/// room ADDRESS: the hero is in that room, it has finished loading and play goes on.
Verdict RoomIs(const Words& words) {
    const std::string& current = Level::LevelManager::CurrentRoomInfo.Address;
    const bool settled = !Level::LevelManager::IsLoading() && Time::Scale() > 0;
    return {current == words.Text(0) && settled,
            fmt::format("the room is \"{}\"{}", current, settled ? "" : ", still loading")};
}

/// loading: a change of room is under way.
Verdict Loading(const Words&) {
    const bool loading = Level::LevelManager::IsLoading();
    return {loading, loading ? "a room is loading" : "no room is loading"};
}

}  // namespace

AT_STARTUP(AddCondition("room ADDRESS", RoomIs));
AT_STARTUP(AddCondition("loading", Loading));

}  // namespace Morvaine::Play
