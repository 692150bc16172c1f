#include "core/persistence/persistence_manager.hpp"
#include "core/shell/game_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/host/preferences.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "player/player_controller.hpp"
#include "support/game_test.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/level/level_manager.hpp"
#include "world/level/room.hpp"

namespace Morvaine::Gameplay {
namespace {

using namespace Level;

/// The real hero, taken to every room of the world in turn as the developers' room travel takes it.
class WorldTour : public GameTest {
protected:
    WorldTour() {
        options.firstScene.reset();
        StartInTheDevelopersHall();  // a new game there has no opening to sit through
    }
};

TEST_F(WorldTour, TheHeroStandsInEveryRoomOfTheWorld) {
    ASSERT_TRUE(RunUntil([] { return Scenes::Active()->name == "Intro"; }));
    Preferences::SetInt("CurrentSlot", 0);
    Preferences::SetInt("LoadState", 0);
    GameManager::RequestLoadScene(GameScene::Gameplay);
    ASSERT_TRUE(RunUntil(
        [] { return LevelManager::CurrentRoomInfo.Address == "Room_DevHall" && !LevelManager::IsLoading(); }, 30));
    // Nothing that lives in a room may end the tour: what is checked is the room, not the hero's fights.
    Scenes::FindComponent<PlayerController>()->Status().GodMode = true;
    const std::vector<std::string> rooms = Catalogue::WithLabel("Room");
    ASSERT_GT(rooms.size(), 40u);
    for (const std::string& address : rooms) {
        SCOPED_TRACE(address);
        // One room's fault is that room's alone: a hero that fell in the last one is set on its feet again, and one
        // worn down by the rooms before comes in whole.
        if (PlayerReference::Attributes->CurrentHP <= 0) {
            Scenes::FindComponent<PlayerController>(Inactive::Include)->ResetPlayer();
        }
        PlayerReference::Attributes->CurrentHP = PlayerReference::Attributes->MaxHP();
        const Async<> load = LevelManager::LoadRoomAsync(address, DoorDirection::None);
        ASSERT_TRUE(RunUntil([&] {
            return load.IsDone() && LevelManager::CurrentRoomInfo.Address == address && !LevelManager::IsLoading();
        }));
        if (address == "Room_Cave 01") {
            // The opening plays on the first visit; the skip button, held, cuts it short.
            SimulatedInput::Hold("escape");
            RunFor(1.6);
            SimulatedInput::Release("escape");
        }
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }));
        RunFor(1.2);
        EXPECT_EQ(TakeUncaught(), std::vector<std::string>{});
        const Ref<Room> room = Scenes::FindComponent<Room>();
        ASSERT_TRUE(room);
        const Ref<Rigidbody> hero = PlayerReference::PlayerPivot->GetComponentInParent<Rigidbody>();
        ASSERT_TRUE(hero);
        const Vector2 at = hero->Position() - Vector2(room->transform->Position());
        EXPECT_LT(std::abs(hero->velocity.y), 0.05f) << "still falling at " << at.x << ", " << at.y;
        EXPECT_TRUE(room->sceneBounds->GetBounds().Contains(Vector3(hero->Position())))
            << "out of the room at " << at.x << ", " << at.y;
    }
    EXPECT_EQ(TakeUncaught(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Morvaine::Gameplay
