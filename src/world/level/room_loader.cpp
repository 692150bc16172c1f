#include "world/level/room_loader.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/content/asset_release.hpp"
#include "engine/engine.hpp"
#include "engine/render/rendering.hpp"

namespace Morvaine::Level {

REGISTER(RoomLoader);

namespace {

Ref<Room> RoomOf(const AssetHandle& asset) { return dynamic_cast<Template&>(*asset).root->GetComponent<Room>(); }

}  // namespace

std::vector<std::string> RoomLoader::LoadedRoomsAddresses() const {
    std::vector<std::string> addresses;
    for (const auto& [address, load] : loadedRooms) addresses.push_back(address);
    return addresses;
}

Async<> RoomLoader::FadeOut() {
    fadeAnimator->Play(fadeOutState);
    co_await Until([this] { return fadeAnimator->CurrentState().IsName(fadeOutState); });
}

void RoomLoader::FadeIn() {
    // Still behind the black: the templates, sprites and graphs that the room left behind and nothing now holds.
    Catalogue::ReleaseUnheld();
    fadeAnimator->Play(fadeInState);
    StartRoutine(ReleaseUndrawnPictures());
}

Routine RoomLoader::ReleaseUndrawnPictures() {
    // Once the new room has been drawn, what only the room before it drew goes: a way back through the last door
    // finds its pictures still there, and a long journey keeps no more than two rooms' of them.
    co_await NextFrame();
    Rendering::ReleaseUndrawn();
}

Async<Ref<Room>> RoomLoader::GetLoadedRoom(std::string roomAddress) {
    co_return RoomOf(co_await LoadRoomInMemory(roomAddress));
}

Async<Ref<Room>> RoomLoader::InstantiateRoom(std::string roomAddress, Vector2 roomPosition) {
    liveTemplate = co_await LoadRoomInMemory(roomAddress);
    const Ref<Room> original = RoomOf(liveTemplate);
    const Ref<Room> room = Instantiate(original, {.position = Vector3(roomPosition)});
    room->sceneObject->name = original->Name();  // save keys begin with it
    co_return room;
}

Async<> RoomLoader::ReleaseRoomInstance(Ref<Room> roomInstance) {
    Destroy(roomInstance->sceneObject);
    co_await RealSeconds(Time::FixedDelta);
    liveTemplate.reset();
}

void RoomLoader::UpdatePreLoadedRooms(const std::vector<std::string>& addresses) {
    std::erase_if(loadedRooms, [&](const auto& room) { return std::ranges::count(addresses, room.first) == 0; });
    for (const std::string& address : addresses) LoadRoomInMemory(address);
}

Async<AssetHandle> RoomLoader::LoadRoomInMemory(const std::string& roomAddress) {
    const auto [room, added] = loadedRooms.try_emplace(roomAddress);
    if (added) room->second = Catalogue::AcquireAsync(roomAddress);
    return room->second;
}

}  // namespace Morvaine::Level
