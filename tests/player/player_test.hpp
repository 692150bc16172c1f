/*
 * Puts the real hero template on flat ground and drives it with simulated keys, so that derived
 * tests can check which state its controller is in. The constructor loads the settings and spawns
 * the pool; a derived test then lays a floor, spawns the hero and taps keys. The state and
 * position helpers read through `hero`, so SpawnHero has to come before them.
 */
#pragma once

#include "data/battle/damage.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "engine/input/simulated_input.hpp"
#include "player/player_controller.hpp"
#include "player/states/state_kit.hpp"
#include "support/game_test.hpp"
#include "support/strike_target.hpp"

namespace Morvaine {

/// The real hero on a long floor, with the game's settings and a pool.
class PlayerTest : public GameTest {
protected:
    // Runs ahead of any SetUp, so settings and pool are in place before a hero spawns.
    PlayerTest() { Begin(); }

    void Begin() {
        Catalogue::Load<GameSettings>("settings/game")->Initialize();
        Spawn(R"({"ObjectPool": {}})");
    }

    /// A solid block whose top edge runs through `top`.
    void AddGround(Vector2 center, Vector2 size) {
        Spawn(fmt::format(R"({{"layer": "Ground", "BoxCollider": {{"size": [{}, {}]}}}})", size.x, size.y),
              {.position = Vector2{center.x, center.y}});
    }
    // The block is 1 thick, so its centre lies half a unit under `top`: top 0 gives y from -1 to
    // 0, and x from -40 to 40.
    void AddFloor(float top = 0) { AddGround({0, top - 0.5f}, {80, 1}); }

    Ref<PlayerController> SpawnHero(Vector2 at = {0, 0}) {
        const auto root = Instantiate(Catalogue::Load<Template>("player/player"), {.position = Vector3{at, 0}});
        hero = root->GetComponentInChildren<PlayerController>(Inactive::Include);
        return hero;
    }

    /// Hangs in the air, and is `size` across.
    Ref<StrikeTarget> AddDummy(Vector2 at, Vector2 size = {0.5f, 1}) {
        return Spawn(fmt::format(R"({{"layer": "Enemy", "Rigidbody": {{"gravityScale": 0}},
                                     "BoxCollider": {{"size": [{}, {}]}}}})",
                                 size.x, size.y),
                     {.position = Vector3{at, 0}})
            ->AddComponent<StrikeTarget>();
    }

    template <class T>
    bool Is() const {
        // Also true for a state derived from T, since the cast succeeds for subclasses.
        return dynamic_cast<T*>(hero->CurrentState()) != nullptr;
    }
    std::string StateName() const { return hero->CurrentState()->Describe(); }
    Vector2 Feet() const { return hero->BodyTransform().Position(); }

    static void Hold(std::string_view key) { SimulatedInput::Hold(key); }
    static void Release(std::string_view key) { SimulatedInput::Release(key); }
    // The frame after the release lets the key be seen up, so two taps of one key count as two
    // presses.
    void Tap(std::string_view key, int frames = 1) {
        Hold(key);
        Frames(frames);
        Release(key);
        Frames();
    }

    Ref<PlayerController> hero;
};

}  // namespace Morvaine
