/*
 * Plays a boss arena through a win and a return: the gate shuts when the hero's sensor enters,
 * opens at the kill, and a lair built afresh afterwards has neither an active boss nor a closed
 * gate. What joins the two lairs is the quest counter loaded from the catalogue, since the first
 * lair's objects are destroyed in between.
 */
#include "enemies/boss_arena.hpp"
#include "core/persistence/persistent_state.hpp"
#include "core/persistence/quest_counter.hpp"
#include "data/data_test.hpp"
#include "enemies/enemy.hpp"

namespace Morvaine {

namespace {

class BossArenas : public DataTest {
protected:
    /// A lair with a boss of 10 health and one gate, under one root as in a room.
    Ref<SceneObject> AddLair() {
        return Spawn(R"({"name": "Lair", "children": {
            "Boss": {"children": {"Enemy": {"layer": "Enemy", "Rigidbody": {"gravityScale": 0}, "BoxCollider": {},
                                            "Enemy": {}}}},
            "Nest": {"layer": "Sensor", "BoxCollider": {"isTrigger": true, "size": 4}, "BoolState": {},
                     "BossArena": {"boss": "#Boss/Enemy", "victory": "#", "gates": ["#Gate"], "quest": "test/beaten"},
                     "children": {"Gate": {"active": false}}}}})");
    }
    void Enter() {
        // Spawned at the origin, where the nest's trigger of size 4 also lies, so the two overlap
        // at once; the frames that follow give physics time to report it.
        Spawn(R"({"layer": "PlayerSensor", "Rigidbody": {"bodyType": "Kinematic"},
            "BoxCollider": {"isTrigger": true, "size": 0.2}})");
        Frames(3);
    }
};

TEST_F(BossArenas, TheWayOutClosesForTheFightAndABeatenBossStaysBeaten) {
    AddContent("test/beaten.json", R"({"type": "QuestCounter"})");
    auto& record = dynamic_cast<EnemyData&>(BuildAsset(R"({"type": "EnemyData", "maxHealth": 10})"));
    const auto lair = AddLair();
    Frames(2);
    const auto enemy = lair->GetComponentInChildren<Enemy>();
    enemy->Setup(record);
    const auto gate = lair->transform->Find("Nest/Gate")->sceneObject;
    EXPECT_FALSE(gate->IsActiveSelf());

    Enter();
    EXPECT_TRUE(gate->IsActiveSelf()) << "the hero is shut in";
    Damage blow(nullptr, 50);
    enemy->TakeDamage(blow);
    // No frame runs between this call and the checks below, so the gate and the quest must both
    // have changed by the time it returns.
    enemy->KillEnemy();
    EXPECT_FALSE(gate->IsActiveSelf()) << "the way opens at the kill";
    EXPECT_TRUE(Catalogue::Load<QuestCounter>("test/beaten")->QuestIsCompleted()) << "and the world hears of it";

    Destroy(lair.Get());
    Frames(1);
    const auto again = AddLair();
    Frames(2);
    // The arena names the Enemy child as its boss, yet it is the parent that must be inactive
    // here, so the whole Boss branch is put away.
    EXPECT_FALSE(again->transform->Find("Boss")->sceneObject->IsActiveSelf()) << "the boss does not come back";
    Enter();
    EXPECT_FALSE(again->transform->Find("Nest/Gate")->sceneObject->IsActiveSelf());
}

}  // namespace

}  // namespace Morvaine
