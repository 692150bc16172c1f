#pragma once

#include <map>

#include "engine/content/catalogue.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::inline Engine {
class Animator;
}

namespace Morvaine::Level {

/// Takes rooms from the catalogue, and plays the fade that hides a change of room.
class RoomLoader : public Component, public ILoadRoom {
public:
    /// It must run in unscaled time.
    Ref<Animator> fadeAnimator;
    std::string fadeInState = "FadeIn";
    std::string fadeOutState = "FadeOut";

    FIELDS(RoomLoader, Component, fadeAnimator, fadeInState, fadeOutState)

    int LoadedRoomsCount() const override { return static_cast<int>(loadedRooms.size()); }
    std::vector<std::string> LoadedRoomsAddresses() const override;
    Async<> FadeOut() override;
    void FadeIn() override;
    Async<Ref<Room>> GetLoadedRoom(std::string roomAddress) override;
    Async<Ref<Room>> InstantiateRoom(std::string roomAddress, Vector2 roomPosition) override;
    Async<> ReleaseRoomInstance(Ref<Room> roomInstance) override;
    void UpdatePreLoadedRooms(const std::vector<std::string>& addresses) override;

private:
    Async<AssetHandle> LoadRoomInMemory(const std::string& roomAddress);
    Routine ReleaseUndrawnPictures();

    std::map<std::string, Async<AssetHandle>> loadedRooms;
    /// The live room shares the assets written inside its template.
    AssetHandle liveTemplate;
};

}  // namespace Morvaine::Level
