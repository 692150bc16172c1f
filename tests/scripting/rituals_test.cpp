/*
 * Checks the wheel's angle arithmetic, the graph tasks of the rituals, and the saved record of
 * completed rituals. The fixture builds wheel settings from JSON and installs them in the shared
 * forest settings, where the static Wheel functions and WheelRitualInit find them without being
 * handed them. Run puts a graph on an altar and steps once, so its results can be read with Get as
 * soon as it returns. The achievement test swaps in a wheel of its own and a counting achievement,
 * and works through the persistence of the current slot.
 */
#include "core/achievements/achievement_data.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "data/data_test.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/forest_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "engine/graph/graph.hpp"
#include "world/scene_objects/wheel_ritual.hpp"

namespace Morvaine {

/// Counts the times the platform would hear of it.
struct CountedAchievement : AchievementData {
    int completions = 0;
    void Complete() override { ++completions; }
    FIELDS(CountedAchievement, AchievementData)
};
// Lets content written as JSON name this type, as the counted achievement below does.
REGISTER(CountedAchievement);

namespace {

using SceneObjects::WheelRitual::Wheel;

/// Ritual graphs over a wheel of eight sections, whose third one hurts and whose fifth calls two bats.
class RitualTasks : public DataTest {
protected:
    RitualTasks() {
        // Only five penalties are written for the eight sections, yet the list handed to a graph
        // is expected to have eight.
        wheel = &dynamic_cast<WheelRitualSettings&>(BuildAsset(R"({"type": "WheelRitualSettings",
            "smoothness": 2, "maximumVelocity": 400, "sectionCount": 8, "interactionTime": 3,
            "stopVelocityOffset": 15, "penalties": [{}, {}, {"penaltyType": "RegularDamage", "damage": {"Value": [9, 12]}},
            {}, {"penaltyType": "EnemySpawn", "enemyPrefabs": ["enemies/cave/bat", "enemies/cave/bat"]}]})"));
        GameSettings::Areas().forest->wheelRitual = wheel;
    }
    // `variables` is the inside of the variables object and may be empty, while `root` is a
    // complete task object.
    Ref<GraphOwner> Run(const std::string& variables, const std::string& root) {
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.Rituals",
            "Morvaine.Graphs.Engine"], "variables": {)" +
                                                      variables + R"(}, "root": )" + root + "}"));
        const auto owner =
            Spawn(R"({"name": "Altar"})")->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        Frames();
        return owner;
    }
    template <class T>
    static T Get(const Ref<GraphOwner>& owner, std::string_view name) {
        T value{};
        GraphTypes::Convert(owner->GetVariable(name)->Get(), PlaceOfValue(value));
        return value;
    }

    WheelRitualSettings* wheel = nullptr;
};

TEST_F(RitualTasks, AnAngleFallsInItsSectionAndOutOfRangeAnglesClampToTheEnds) {
    EXPECT_EQ(Wheel::SectionSize(), 45);
    // A section is 360 / 8 = 45 degrees and owns its lower edge: 44.9 is in 0, 45 in 1. The full
    // 360 would give 8 and is held to 7. 1e30 also ends at 7 although its quotient does not fit an
    // int, so the clamp cannot come after a cast. Infinity and NaN both give 0.
    const struct {
        float angle;
        int index;
    } cases[] = {{0, 0},
                 {44.9f, 0},
                 {45, 1},
                 {359.9f, 7},
                 {360, 7},
                 {-10, 0},
                 {1e30f, 7},
                 {std::numeric_limits<float>::infinity(), 0},
                 {std::nanf(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(Wheel::GetCurrentIndex(c.angle), c.index) << c.angle;

    // 300 / 45 = 6.67, so section 6; the start value 3 shows that the task wrote it.
    const auto owner = Run(R"("int index": 3)", R"({"GetWheelIndexByAngle": {"inAngle": 300, "outIndex": "$index"}})");
    EXPECT_EQ(Get<int>(owner, "index"), 6);
}

TEST_F(RitualTasks, TheSpinEasesTowardItsSpeedSnapsWhenCloseAndWrapsRoundTheCircle) {
    // A step lasts 0.02 s, and smoothness times the step is the share of the gap closed, at most
    // all of it. In the second case 25 * 0.02 = 0.5 takes the speed from 0 to 1, and the new speed
    // moves the angle in the same step: 10 + 1 * 0.02 = 10.02. In the last, 1000 * 0.02 = 20 is
    // held to 1.
    const struct {
        float velocity, target, smoothness, angle;
        const char* direction;
        float velocityAfter, angleAfter;
    } cases[] = {
        // Half a degree a second short of the target: snapped at once.
        {0, 0.5f, 1, 10, "AntiClockwise", 0.5f, 10.01f},
        // Half the gap closed leaves exactly 1 to go, which is not close enough.
        {0, 2, 25, 10, "AntiClockwise", 1, 10.02f},
        // A degree a step over the top and back under it.
        {50, 50, 1, 359.5f, "AntiClockwise", 50, 0.5f},
        {50, 50, 1, 0.5f, "Clockwise", 50, 359.5f},
        // A smoothness past one step's worth closes the whole gap.
        {0, 300, 1000, 0, "AntiClockwise", 300, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction + std::to_string(c.angle));
        // Velocity and angle are read and written in place, so one run is exactly one step of the
        // spin from the given state.
        const auto owner =
            Run("\"float velocity\": " + std::to_string(c.velocity) + ", \"float angle\": " + std::to_string(c.angle),
                R"({"CalculateSmoothAngle": {"currentVelocity": "$velocity", "angleOut": "$angle", "smoothness": )" +
                    std::to_string(c.smoothness) + R"(, "targetVelocity": )" + std::to_string(c.target) +
                    R"(, "rotationDirection": ")" + c.direction + R"("}})");
        EXPECT_NEAR(Get<float>(owner, "velocity"), c.velocityAfter, 1e-4f);
        EXPECT_NEAR(Get<float>(owner, "angle"), c.angleAfter, 1e-4f);
    }
}

TEST_F(RitualTasks, TheWheelTurnsAboutItsAxis) {
    const auto owner = Run(R"("float angle": 90)", R"({"SetRotationAngle": {"axis": [0, 0, 1], "angle": "$angle"}})");
    EXPECT_NEAR(owner->transform->EulerAngles().z, 90, 1e-3f);
}

TEST_F(RitualTasks, TheTuningReachesTheGraphAndASectionHandsOutItsPenalty) {
    // Start values such as Victory and -1 differ from what a processed penalty gives, so that an
    // untouched variable can be told from a written one.
    const std::string variables = R"("float smoothness": 0, "float speed": 0, "list symbols": null,
        "float time": 0, "float offset": 0, "list<Penalty> penalties": null, "int index": 2,
        "PenaltyType kind": "Victory", "DamageData damage": null, "list<Transform> foes": null, "float mana": -1,
        "float share": -1, "bool reached": false)";
    const std::string init = R"({"WheelRitualInit": {"smoothnessOut": "$smoothness", "maximumVelocityOut": "$speed",
        "ritualSymbols": "$symbols", "interactionTime": "$time", "stopVelocityOffset": "$offset",
        "penalties": "$penalties"}})";
    // The sequence stops at its first failure, so `reached` turns true just when both the init and
    // ProcessPenalty succeed.
    const auto process = [&](int index) {
        return Run(variables + R"(, "int at": )" + std::to_string(index), R"({"sequence": [)" + init +
                                                                              R"(, {"ProcessPenalty": {
            "penalties": "$penalties", "index": "$at", "penaltyType": "$kind", "damage": "$damage",
            "enemyPrefabs": "$foes", "manaToRemove": "$mana", "damagePercentage": "$share"}},
            {"SetBool": {"variable": "$reached"}}]})");
    };

    const auto hurt = process(2);
    EXPECT_EQ(Get<float>(hurt, "smoothness"), 2);
    EXPECT_EQ(Get<float>(hurt, "speed"), 400);
    EXPECT_EQ(Get<float>(hurt, "time"), 3);
    EXPECT_EQ(Get<float>(hurt, "offset"), 15);
    EXPECT_EQ(Get<ListRef>(hurt, "symbols")->Count(), 8u);
    EXPECT_EQ(Get<ListRef>(hurt, "penalties")->Count(), 8u);
    EXPECT_TRUE(Get<bool>(hurt, "reached"));
    EXPECT_EQ(Get<Penalty::PenaltyType>(hurt, "kind"), Penalty::PenaltyType::RegularDamage);
    EXPECT_EQ(Get<DamageData>(hurt, "damage").Value, Vector2Int(9, 12));
    // A penalty that names no mana still writes it: the -1 becomes 0.
    EXPECT_EQ(Get<float>(hurt, "mana"), 0);

    // Index 4 is the fifth section, the one with two bats.
    const ListRef foes = Get<ListRef>(process(4), "foes");
    ASSERT_EQ(foes->Count(), 2u);
    // The list holds the prefab's own transform, not that of a spawned copy.
    EXPECT_EQ(GraphTypes::ObjectOf(foes->items[0].GetPlace()), wheel->penalties[4].enemyPrefabs[0]->transform);

    // Off the list at either end: a failure, and nothing written.
    for (const int index : {-1, 8}) {
        const auto off = process(index);
        EXPECT_FALSE(Get<bool>(off, "reached")) << index;
        EXPECT_EQ(Get<float>(off, "mana"), -1) << index;
        EXPECT_EQ(Get<Penalty::PenaltyType>(off, "kind"), Penalty::PenaltyType::Victory) << index;
    }
}

TEST_F(RitualTasks, TheCaveTakesItsShareOfBlood) {
    const auto owner = Run(R"("float share": 0)", R"({"CaveRitualInit": {"damagePercentage": "$share"}})");
    EXPECT_EQ(Get<float>(owner, "share"), GameSettings::General().caveRitualDamagePercentage);
    // The variable starts at 0, so the equality above would also hold for a task that wrote
    // nothing if the setting were 0; this rules that out.
    EXPECT_GT(Get<float>(owner, "share"), 0);
}

TEST_F(RitualTasks, TheFourthDistinctRitualCompletesTheAchievementAndEveryOneAfter) {
    AddContent("achievements/counted.json", R"({"type": "CountedAchievement"})");
    Begin();
    GameSettings::Areas().forest->wheelRitual = wheel =
        &dynamic_cast<WheelRitualSettings&>(BuildAsset(R"({"type": "WheelRitualSettings", "sectionCount": 1})"));
    // The task names the achievement by this same path, and the test relies on both getting one
    // shared object: the count is read through this handle.
    const auto counted = Catalogue::Load<CountedAchievement>("achievements/counted");
    // Each call uses a new graph on a new altar, so what one ritual knows of the others comes from
    // the persisted record.
    const auto complete = [&](const std::string& ritual) {
        Run("", R"({"CompleteRitual": {"ritual": ")" + ritual + R"(", "achievement": "achievements/counted"}})");
        return PersistenceManager::Load(RitualAchievement::Key, RitualAchievement());
    };

    const RitualAchievement first = complete("StoneRitual");
    EXPECT_TRUE(first.StoneRitualCompleted);
    EXPECT_FALSE(first.BloodRitualCompleted || first.WheelRitualCompleted || first.CultistRitualCompleted);
    complete("BloodRitual");
    // The repeat must not count as another ritual: after four calls three distinct ones are done,
    // and the achievement is still untouched.
    complete("BloodRitual");
    complete("WheelRitual");
    EXPECT_EQ(counted->completions, 0);
    EXPECT_TRUE(complete("CultistRitual").AllRitualsAreCompleted());
    EXPECT_EQ(counted->completions, 1);
    // The task asks whether all four are done, not whether this one was new, so a repeat after the
    // fourth completes the achievement again.
    complete("WheelRitual");
    EXPECT_EQ(counted->completions, 2);

    // The record is written whole under its key and comes back from the slot's file.
    PersistenceManager::SaveSlot(PersistenceManager::CurrentSlot());
    PersistenceManager::LoadSlot(PersistenceManager::CurrentSlot());
    EXPECT_TRUE(PersistenceManager::Load(RitualAchievement::Key, RitualAchievement()).AllRitualsAreCompleted());

    // 7 matches no ritual. The error does not come out of Run but is collected, and TakeUncaught
    // hands it over.
    Run("", R"({"CompleteRitual": {"ritual": 7, "achievement": "achievements/counted"}})");
    const auto uncaught = TakeUncaught();
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_NE(uncaught[0].find("no such ritual"), std::string::npos) << uncaught[0];
}

}  // namespace
}  // namespace Morvaine
