/*
 * Walks a bare hero to a save point, presses up, and checks the menu, the prompt and whether the
 * hero's input is active. The fixture starts the hero ten units off and counts rests through the
 * static OnRestSave event. Tests call Enter before a press that should work, and give relics and
 * level before the menu opens. The last test needs no world and checks the direction filter on its
 * own.
 */
#include "core/shared/game_event.hpp"
#include "data/data_test.hpp"
#include "engine/canvas/selectable.hpp"
#include "engine/input/simulated_input.hpp"
#include "input/input_manager.hpp"
#include "world/scene_objects/interactables.hpp"

namespace Morvaine::SceneObjects {
namespace {

using namespace SimulatedInput;

class SavePoints : public DataTest {
protected:
    SavePoints() {
        hero = Spawn(R"({"Rigidbody": {"bodyType": "Kinematic"}, "children": {"Sensor": {"layer": "PlayerSensor",
                         "position": [0, 0.4], "BoxCollider": {"isTrigger": true, "size": 0.2}}}})",
                     {.position = Vector3{-10, 0, 0}});
        point = Spawn(R"({"extends": "world/objects/save_point"})")->GetComponent<SavePoint>();
        SavePoint::OnRestSave.Subscribe(this, [this] { ++rests; });
        Frames(2);
    }
    // Three frames let the physics report the sensor's entry before a test goes on.
    void Enter() {
        hero->transform->SetPosition({0, 0});
        Frames(3);
    }
    // Held for two frames to be seen as a press and let go for two more, so that the next call is
    // a fresh press.
    void PressUp() {
        Hold("w");
        Frames(2);
        Release("w");
        Frames(2);
    }
    bool MenuOpen() const { return point->bonfireUI->IsActiveSelf(); }

    Ref<SceneObject> hero;
    Ref<SavePoint> point;
    int rests = 0;
};

TEST_F(SavePoints, RestingOpensTheMenuOnceAndHoldsTheHeroUntilItCloses) {
    PressUp();
    EXPECT_EQ(rests, 0) << "from outside";
    Enter();
    EXPECT_TRUE(Scenes::FindObject("Prompt").IsSet());
    PressUp();
    PressUp();
    EXPECT_EQ(rests, 1) << "one use, until it is armed again";
    EXPECT_TRUE(MenuOpen());
    EXPECT_FALSE(PlayerReference::InputActive());
    EXPECT_TRUE(point->activeBonfire->IsActiveSelf());
    EXPECT_FALSE(point->fastTravelBtn->interactable) << "without the relic";
    EXPECT_FALSE(point->resetAttributesBtn->interactable);
    EXPECT_EQ(point->firstBtn->navigation.down.Get(), point->closeBtn.Get()) << "past the buttons that are off";

    point->OnCloseBonfireUI();
    RunFor(0.5);
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(PlayerReference::InputActive());
    // The hero has not moved since the first rest, so closing the menu must arm the point again
    // without a new entry.
    PressUp();
    EXPECT_EQ(rests, 2) << "armed again";
}

TEST_F(SavePoints, AFallenHeroIsOfferedNothing) {
    Enter();
    Catalogue::Load<GameEvent>("events/world/player_death")->Invoke();
    EXPECT_FALSE(Scenes::FindObject("Prompt").IsSet());
    // What the stone or a trader arms next, as its graph comes round again, stays dark over the fall's title.
    point->GetComponentInChildren<Interactable>()->EnableInteraction([] {});
    EXPECT_FALSE(Scenes::FindObject("Prompt").IsSet());
}

TEST_F(SavePoints, RelicsOpenTheLowerButtonsAndResetGivesThePointsBack) {
    // This says which item counts as the relic; the hero must also hold it, hence AddItem below.
    inventory->fastTravelRelic = Item<RelicItemData>("relics/way_star");
    inventory->relicResetAttributes = Item<RelicItemData>("relics/lethe_shard");
    inventory->AddItem(inventory->fastTravelRelic.Get());
    inventory->AddItem(inventory->relicResetAttributes.Get());
    attributes->Level = 5;
    Enter();
    PressUp();
    EXPECT_TRUE(point->fastTravelBtn->interactable);
    EXPECT_EQ(point->firstBtn->navigation.down.Get(), point->fastTravelBtn.Get());
    EXPECT_EQ(point->resetAttributesBtn->navigation.up.Get(), point->fastTravelBtn.Get());
    point->OnResetAttributes();
    // Level 5 gives 5 - 1 = 4 points back.
    EXPECT_EQ(attributes->AttributePoints, 4);
}

TEST_F(SavePoints, AnInteractionEndsWithItsObject) {
    Enter();
    PressUp();
    ASSERT_FALSE(PlayerReference::InputActive());
    Destroy(point->sceneObject);
    Frames(1);
    EXPECT_TRUE(PlayerReference::InputActive()) << "fast travel took the room away, not the hero's legs";
    // No check follows: a listener left behind by the destroyed point would be called here and
    // could bring the test down.
    InputManager::OnChangeDevice.Invoke(DeviceController::Xbox);
}

TEST(DirectionalInteractables, ReportOnlyTheWaysTheyAllow) {
    // Each axis is kept only if its way is allowed, and what is kept is not rescaled: (-0.7, 0.7)
    // with Left gives (-0.7, 0). Ways can be joined with |.
    const struct {
        Vector2 pushed;
        DirectionFilter filter;
        Vector2 reported;
    } cases[] = {{{0, 1}, DirectionFilter::Left, {0, 0}},
                 {{-1, 0}, DirectionFilter::Left, {-1, 0}},
                 {{-0.7f, 0.7f}, DirectionFilter::Left, {-0.7f, 0}},
                 {{0.5f, -1}, DirectionFilter::Down | DirectionFilter::Right, {0.5f, -1}}};
    for (const auto& c : cases) {
        EXPECT_EQ(DirectionalInteractable::Filtered(c.pushed, c.filter), c.reported);
    }
}

}  // namespace
}  // namespace Morvaine::SceneObjects
