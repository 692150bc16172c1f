/*
 * Plays the hall of the three gargoyles from first sight to victory and checks its states, its
 * countdown and what a second visit finds. The fixture supplies a plain body as the hero and makes
 * it the point the hall watches; moving that body far off or back is how a test takes the hall out
 * of sight or returns it. Time watched moves the room's graph through small crack, big crack,
 * cutscene and fight. The trigger time lives in the shared settings, so it is set before a hall is
 * built.
 */
#include "scripting/rooms/cathedral_rooms.hpp"

#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "enemies/parts/companions.hpp"
#include "engine/animation/animator.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/canvas/text.hpp"
#include "ui/ui_manager.hpp"
#include "ui/ui_test.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine {
namespace {

class TripleGargoyleHall : public UI::UITest {
protected:
    TripleGargoyleHall() {
        GameSettings::General().tripleGargoyleTriggerTime = 1;
        Frames(3);
        Level::LevelManager::CurrentRoomInfo.PrefabName = "Room_Cat 49";
        const auto body = Spawn(R"({"name": "Hero", "layer": "PlayerHurt", "Rigidbody": {"bodyType": "Kinematic"},
            "BoxCollider": {"isTrigger": true, "size": [0.5, 1], "offset": [0, 0.5]}})",
                                {.position = Vector2{2, 0}});
        hero = body->AddComponent<Dummy>();
        // Centre and camera target share the body's transform, so Away and Back move both
        // together.
        PlayerReference::PlayerCenter = PlayerReference::PlayerCameraTarget = body->transform;
        // The win's title goes through the game's notices.
        Instantiate(Catalogue::Load<Template>("ui/notifications"));
        Spawn(R"({"GameplayController": {}})");
        Frames(2);
    }
    Ref<SceneObject> Hall() { return Instantiate(Catalogue::Load<Template>("cathedral/triple_gargoyle").Get(), {}); }
    void Away() { hero->transform->SetPosition({100, 0, 0}); }
    void Back() { hero->transform->SetPosition({2, 0, 0}); }
    // Reads the object's own flag, which stays true under an inactive parent.
    static bool Active(const Ref<SceneObject>& hall, const std::string& path) {
        return hall->transform->Find(path)->sceneObject->IsActiveSelf();
    }

    Ref<Dummy> hero;
};

TEST_F(TripleGargoyleHall, CracksInSightOpensTheFightAndStaysWonOnceTheThreeAreGone) {
    const auto hall = Hall();
    const auto room = hall->GetComponentInChildren<Cat49Graph>();
    Frames(3);
    EXPECT_EQ(room->currentState, Cat49Graph::smallCrackedState) << "the first sight cracks the tank";

    // Out of sight, the second crack waits; back in sight, it comes a second later.
    Away();
    // Three times the trigger time, so a count that went on out of sight would have shown itself.
    RunFor(3);
    EXPECT_EQ(room->currentState, Cat49Graph::smallCrackedState);
    Back();
    // The two waits of 0.6 bracket the trigger time of 1: nothing may happen at 0.6, and the crack
    // must be there by 1.2.
    RunFor(0.6);
    EXPECT_EQ(room->currentState, Cat49Graph::smallCrackedState);
    RunFor(0.6);
    EXPECT_EQ(room->currentState, Cat49Graph::bigCrackedState);

    ASSERT_TRUE(RunUntil([&] { return room->inCutscene; }, 3)) << "a second more opens the scene";
    ASSERT_TRUE(RunUntil([&] { return room->inFight; }, 8));
    EXPECT_FALSE(Active(hall, "Figures"));
    EXPECT_TRUE(Active(hall, "Doors"));
    EXPECT_TRUE(Active(hall, "Fighters"));
    EXPECT_TRUE(Active(hall, "Battle camera"));

    for (const Ref<Enemy>& gargoyle : {room->leftGargoyle, room->centerGargoyle, room->rightGargoyle}) {
        // The limit of 40 blows ends the loop even if the health does not fall; a gargoyle left
        // standing then fails the wait for victory below. The frames between blows give the fight
        // time to react to each one.
        for (int blows = 0; blows < 40 && gargoyle->CurrentHealth() > 0; ++blows) {
            Damage blow(nullptr, 1000);
            gargoyle->TakeDamage(blow);
            Frames(10);
        }
    }
    ASSERT_TRUE(RunUntil([&] { return !room->sceneObject->IsActiveSelf(); }, 10))
        << "the hall is won and its script ends";
    EXPECT_EQ(room->currentState, Cat49Graph::defeatedState);
    EXPECT_FALSE(Active(hall, "Fighters"));
    EXPECT_FALSE(Active(hall, "Battle camera"));
    EXPECT_FALSE(Active(hall, "Doors")) << "the way on is open";
    // The first hall goes before the second is made, so the broken state found there cannot come
    // from an object still in the scene.
    Destroy(hall.Get());

    // Entered again, the hall is broken and quiet from its first frame.
    const auto again = Hall();
    Frames(2);
    EXPECT_FALSE(Active(again, "Script"));
    EXPECT_TRUE(again->transform->Find("Center tank")->GetComponent<Animator>()->CurrentState().IsName("Broken"));
}

// The hall's graph reads the seconds of each step from the settings, and its bar counts them down while the hero is
// watched, paused while it is not, until the three wake.
TEST_F(TripleGargoyleHall, ItsCountdownShowsTheSightLeftBeforeEachStep) {
    GameSettings::General().tripleGargoyleTriggerTime = 2;
    const auto hall = Hall();
    const auto hud = hall->GetComponentInChildren<TripleGargoyleHUD>();
    const auto room = hall->GetComponentInChildren<Cat49Graph>();
    // Read before any frame has run, while the graph has seen nothing yet.
    EXPECT_FALSE(Active(hall, "Hud/Countdown")) << "nothing to count before the first sight";
    Frames(3);
    EXPECT_FLOAT_EQ(hud->triggerTime, 2);
    ASSERT_EQ(room->currentState, Cat49Graph::smallCrackedState);
    RunFor(0.5);
    EXPECT_TRUE(Active(hall, "Hud/Countdown"));
    // Half a second of the 2 has been watched, so 1.5 / 2 = 0.75 of the bar is left. The text is
    // compared up to the whole seconds, since the digits after them depend on the exact frame.
    EXPECT_NEAR(hud->timerBar->GetValue(), 0.75f, 0.03f);
    EXPECT_EQ(hud->timer->GetText().substr(0, 6), "00:01:");
    Away();
    // As long as the whole step, so the bar would be empty if the count did not pause.
    RunFor(2);
    EXPECT_NEAR(hud->timerBar->GetValue(), 0.75f, 0.03f) << "out of sight, the count stands";
    Back();
    ASSERT_TRUE(RunUntil([&] { return room->currentState == Cat49Graph::bigCrackedState; }, 3));
    Frames(2);
    // Two frames have already been counted off the new step, so the bar is close to full but not
    // at 1.
    EXPECT_GT(hud->timerBar->GetValue(), 0.9f) << "a new step, a full bar";
    ASSERT_TRUE(RunUntil([&] { return room->inCutscene; }, 3));
    EXPECT_FALSE(Active(hall, "Hud/Countdown")) << "the three wake";
    Destroy(hall.Get());
}

}  // namespace
}  // namespace Morvaine
