/*
 * Spawns the game's machine templates on a bare floor, lets time run and compares where their
 * parts are, whom they hurt and what they remember. The fixture lays the floor, names the room and
 * opens a new save slot before a test places anything, so remembered state starts out empty. Place
 * makes a machine from its template and Part reaches the moving or harmful child that a test
 * watches. The graphs need frames to start and act, so each check follows Frames, RunFor or
 * RunUntil.
 */
#include "core/persistence/persistence_manager.hpp"
#include "data/data_test.hpp"
#include "engine/graph/graph.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/level/level_manager.hpp"
#include "world/scene_objects/pickups.hpp"

namespace Morvaine {
namespace {

/// The world's moving and harmful objects, run by their own graphs in a room of their own.
class Machines : public DataTest {
protected:
    Machines() {
        // The box is 1 high and centred at -0.5, which puts the floor's surface at y = 0.
        Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [200, 1]}})", {.position = Vector3{0, -0.5f, 0}});
        Level::LevelManager::CurrentRoomInfo.PrefabName = "Room_Test";
        PersistenceManager::NewSlot();
    }
    Ref<SceneObject> Place(const std::string& name, const std::string& address, Vector2 at = {0, 0}) {
        // Name and address go into the JSON text unescaped, so they must not contain quotes or
        // backslashes.
        return Spawn(R"({"name": ")" + name + R"(", "extends": ")" + address + "\"}",
                     {.position = Vector3(at.x, at.y, 0)});
    }
    static SceneObject& Part(const Ref<SceneObject>& object, const std::string& path) {
        // The path must exist, for the result of Find is used without a test. The returned
        // reference is good as long as the machine lives.
        return *object->transform->Find(path)->sceneObject;
    }
    // This is a world height, so it equals the distance risen for a lift placed at y = 0.
    static float Height(const Ref<SceneObject>& lift) { return Part(lift, "Carrier").transform->Position().y; }
};

TEST_F(Machines, TheLiftWaitsForARiderThenRisesAndComesBack) {
    const auto lift = Place("Lift", "world/objects/lift");
    RunFor(3);
    EXPECT_EQ(Height(lift), 0);  // nobody aboard

    // A sensor is enough to count as aboard; the rider needs no solid body. Being kinematic, it is
    // not pulled down by gravity.
    const auto rider = Spawn(R"({"Rigidbody": {"bodyType": "Kinematic"}, "children": {"Sensor": {
        "layer": "PlayerSensor", "position": [0, 0.3], "BoxCollider": {"isTrigger": true, "size": 0.2}}}})");
    RunFor(0.3);
    EXPECT_EQ(Height(lift), 0);  // a moment's pause first
    // Now 1.2 s after boarding. The wide range just asks that the lift is on its way between 0 and
    // 3; a second later it must have arrived.
    RunFor(0.9);
    EXPECT_GT(Height(lift), 0.5f);
    EXPECT_LT(Height(lift), 2.5f);
    RunFor(1);
    EXPECT_NEAR(Height(lift), 3, 1e-4f);
    Destroy(rider);
    EXPECT_TRUE(RunUntil([&] { return Height(lift) == 0; }, 4));
    RunFor(3);
    EXPECT_EQ(Height(lift), 0);  // and stays down without one
}

TEST_F(Machines, AHeroRidingALiftOutOfItsRoomIsSetDownNotDestroyedWithIt) {
    const auto lift = Place("Lift", "world/objects/lift", {0, 3});
    const auto hero = Spawn(R"({"name": "Player", "layer": "Player", "Rigidbody": {"freezeRotation": true},
        "BoxCollider": {"size": [0.4, 1], "offset": [0, 0.5]}})",
                            {.position = Vector3{0, 3.1f, 0}});
    // Riding makes the hero a child of the carrier, and children are destroyed with their parent.
    // Without waiting for this the test would not reach the case it is about.
    ASSERT_TRUE(RunUntil([&] { return hero->transform->Parent() == Part(lift, "Carrier").transform; }, 2));
    Destroy(lift.Get());
    Frames(2);
    // The Ref would be false had the hero been destroyed, and the next line goes through it.
    ASSERT_TRUE(hero);
    EXPECT_FALSE(hero->transform->Parent());
}

TEST_F(Machines, TheGasVentBreathesPoisonOnItsOwnTimes) {
    const auto vent = Place("Vent", "world/objects/gas_vent");
    const auto victim = AddFighter({0, 0.6f}, "PlayerHurt");
    SceneObject& fumes = Part(vent, "Fumes");
    const auto cloud = Part(vent, "Cloud").GetComponent<ParticleSystem>();
    Frames();
    ASSERT_TRUE(fumes.GetComponent<HitBox>()->DamageData());
    EXPECT_FALSE(fumes.IsActiveSelf());

    // The tuning: clouds of 2 s after pauses of 2 s, the fumes harmful from 0.5 s after a cloud starts to 0.5 s after
    // it stops.
    ASSERT_TRUE(RunUntil([&] { return cloud->IsEmitting(); }, 2));
    // Times are taken from the start of the first cloud, not from the spawn. The fumes then run
    // from 0.5 to 2.5, the cloud stops at 2 and the next begins at 2 + 2 = 4. The 0.05 allows for
    // the length of a frame.
    const double started = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return fumes.IsActiveSelf(); }, 1));
    EXPECT_NEAR(Time::Now() - started, 0.5, 0.05);
    EXPECT_LT(victim->health, 100);
    ASSERT_TRUE(RunUntil([&] { return !cloud->IsEmitting(); }, 3));
    EXPECT_NEAR(Time::Now() - started, 2, 0.05);
    EXPECT_TRUE(fumes.IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !fumes.IsActiveSelf(); }, 1));
    EXPECT_NEAR(Time::Now() - started, 2.5, 0.05);
    ASSERT_TRUE(RunUntil([&] { return cloud->IsEmitting(); }, 3));
    EXPECT_NEAR(Time::Now() - started, 4, 0.05);
}

TEST_F(Machines, TheTrolleyRunsItsRailAndStrikesWhatStandsOnIt) {
    const auto trolley = Place("Trolley", "world/objects/trolley");
    const auto victim = AddFighter({0, 0.5f}, "PlayerHurt");
    Transform& cart = *Part(trolley, "Cart").transform;
    Frames();
    const auto& damage = cart.GetComponent<HitBox>()->DamageData();
    ASSERT_TRUE(damage);
    EXPECT_TRUE(damage->Strong);
    // The trolley was placed at x = 0, where the victim stands, so it has to pass the victim to
    // get from one end of the rail to the other. The right end comes first.
    EXPECT_TRUE(RunUntil([&] { return cart.Position().x > 2.1f; }, 3));
    EXPECT_LT(victim->health, 100);
    EXPECT_TRUE(RunUntil([&] { return cart.Position().x < -2.1f; }, 4));
}

TEST_F(Machines, AStruckSackFallsOnceWithItsGold) {
    auto sack = Spawn(R"({"name": "Purse", "extends": "world/objects/hanging_sack", "with": {"gold": 250}})",
                      {.position = Vector3{0, 2, 0}});
    Frames(2);
    EXPECT_TRUE(Part(sack, "Sack").IsActiveSelf());
    // The blow covers the heights 1.0 to 1.6, below the hook at 2, where the sack hangs.
    Spawn(R"({"layer": "PlayerAttack", "Rigidbody": {"bodyType": "Kinematic"},
              "BoxCollider": {"isTrigger": true, "size": 0.6}})",
          {.position = Vector3{0, 1.3f, 0}});
    Frames(2);
    EXPECT_FALSE(Part(sack, "Sack").IsActiveSelf());
    const auto coins = Scenes::FindComponents<SceneObjects::Coin>();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->coinType, SceneObjects::CoinType::Sack);
    EXPECT_EQ(coins[0]->sackAmount, 250);
    EXPECT_NE(coins[0]->rigidbody2d->velocity, Vector2(0, 0));

    // Back in the room later, the hook is empty and nothing falls again.
    Destroy(sack);
    // The name is the same, while the place differs and no gold is given: the empty hook is
    // remembered by name, not by position. The one coin counted below is the first, still lying
    // there.
    sack = Spawn(R"({"name": "Purse", "extends": "world/objects/hanging_sack"})", {.position = Vector3{5, 2, 0}});
    Frames(2);
    EXPECT_FALSE(Part(sack, "Sack").IsActiveSelf());
    EXPECT_EQ(Scenes::FindComponents<SceneObjects::Coin>().size(), 1u);
}

}  // namespace
}  // namespace Morvaine
