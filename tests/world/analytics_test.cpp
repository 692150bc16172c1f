/*
 * Plays out moments of a game through the analytics calls, then reads back the JSON lines they
 * leave in analytics.jsonl in the data folder. A record lists its own fields together with those
 * it inherits, and Parameters turns that list into a JSON object. The first test follows records
 * from call to file, the second looks at single records without a file, and the third fills the
 * file to its limit.
 */
#include "data/data_test.hpp"
#include "engine/base/files.hpp"
#include "engine/base/strings.hpp"
#include "engine/content/json.hpp"
#include "world/analytics/analytics_manager.hpp"

namespace Morvaine {

using AnalyticsRecords = DataTest;

// A death record with one more field, a reference that the test leaves null. Properties gives a
// place for the whole derived object, so that item is found among the inherited fields.
struct WithAnItem : Analytics::PlayerDeathAnalysis {
    Ref<ItemData> item;
    Place Properties() override { return PlaceOfValue(*this); }
    FIELDS(WithAnItem, PlayerDeathAnalysis, item)
};

TEST_F(AnalyticsRecords, EachMomentIsALineWithASnapshotOfThePlayer) {
    using namespace Analytics::AnalyticsManager;
    // Empties the weapon of the build not in use, then switches back, so the current weapon still
    // has a name to compare.
    inventory->SwitchBuild();
    inventory->CurrentBuild().Weapon = nullptr;
    inventory->SwitchBuild();
    // The average of 10 expected below is an eighth of this 80.
    slot->timePerArea[GameArea::Cave] = 80;

    OnSceneLoaded("MainMenu");
    OnSceneLoaded("Gameplay");
    PlayerDeath("Spikes");
    BossDefeated("Shakna", 12);
    RunFor(2);
    // Loading Gameplay again during play must not restart the clock: the two seconds before it
    // still count in gameplayDuration, and no exitGameplay is written here.
    OnSceneLoaded("Gameplay");
    GameEnding("Good", slot->timePerArea);
    OnSceneLoaded("MainMenu");
    OnApplicationQuit();

    const std::string text = Files::Read(Application::DataFolder() + "/analytics.jsonl").value();
    std::vector<std::string> events;
    Json byEvent;
    for (const std::string_view line : Split(Trim(text), '\n')) {
        const Json record = Json::Parse(line);
        events.push_back(record.Get("event").AsString());
        // Keeps the last record of a name; repeats show up in the joined list of events instead.
        byEvent[events.back()] = record.Get("parameters");
    }
    EXPECT_EQ(Join(events, " "), "playerDeath bossDefeated gameEnding exitGameplay applicationQuit");
    EXPECT_EQ(byEvent["playerDeath"].Members().size(), 43u + 2);
    EXPECT_EQ(byEvent["playerDeath"]["currentWeapon"].AsString(), inventory->CurrentBuild().Weapon->name);
    EXPECT_EQ(byEvent["playerDeath"]["otherBuildClass"].Dump(), R"("")");
    EXPECT_EQ(byEvent["gameEnding"]["averageTimePerArea"].AsNumber(), 10);
    EXPECT_NEAR(byEvent["exitGameplay"]["gameplayDuration"].AsNumber(), 2, 0.05);
    EXPECT_EQ(byEvent["applicationQuit"].Members().size(), 2u);
}

TEST_F(AnalyticsRecords, EachRecordGivesItsListedFieldsUnderTheirNamesWithASmallFirstLetter) {
    using namespace Analytics;
    using namespace Analytics::AnalyticsManager;
    const struct {
        std::string_view input, lowered;
    } names[] = {{"PlayerGold", "playerGold"}, {"MaxHP", "maxHP"}, {"x", "x"}, {"", ""}, {"already", "already"}};
    for (const auto& [input, lowered] : names) EXPECT_EQ(ToLowerFirstChar(input), lowered);

    BossDefeatedAnalysis boss("Shakna", 12.5f);
    EXPECT_EQ(boss.Event(), AnalyticEvent::BossDefeated);
    const Json parameters = Parameters(boss);
    EXPECT_EQ(parameters.Members().size(), 43u + 2);
    EXPECT_EQ(parameters.Get("bossName").AsString(), "Shakna");
    EXPECT_EQ(parameters.Get("bossFightDuration").AsNumber(), 12.5);
    EXPECT_EQ(parameters.Get("currentPrimaryAcessory").Dump(), R"("")");
    EXPECT_EQ(parameters.Get("maxHP").AsNumber(), attributes->MaxHP());
    EXPECT_EQ(Parameters(*std::make_unique<ApplicationQuitAnalysis>()).Dump(),
              R"({"lastActiveScene":"","totalTimePlayed":0.0})");
    DifficultyEasyAnalysis easy;
    EXPECT_EQ(Parameters(easy).Dump(), "{}");

    // A field of another kind that holds nothing cannot be told.
    WithAnItem odd;
    // Caught by hand, since EXPECT_THROW would not let the message be checked for the kind of
    // field.
    try {
        Parameters(odd);
        ADD_FAILURE() << "an empty item was written";
    } catch (const InvalidCastError& error) {
        EXPECT_NE(std::string(error.what()).find("Ref"), std::string::npos) << error.what();
    }
    EXPECT_THROW(GetProperty("Nothing", odd), InvalidOperationError);
}

TEST_F(AnalyticsRecords, AFullFileMakesWayForANewOne) {
    using namespace Analytics::AnalyticsManager;
    const std::string path = Application::DataFolder() + "/analytics.jsonl";
    Files::WriteSafely(path + ".old", "older\n");
    // One newline after LargestFile - 10 spaces makes LargestFile - 9 bytes, too near the limit
    // for another record.
    Files::WriteSafely(path, std::string(LargestFile - 10, ' ') + "\n");
    PlayerDeath("Spikes");
    OnApplicationQuit();
    // This size, not the six bytes of "older\n", shows that the earlier .old file was replaced.
    EXPECT_EQ(Files::Read(path + ".old")->size(), LargestFile - 9);
    const std::string text = Files::Read(path).value();
    EXPECT_TRUE(text.starts_with(R"({"event":"playerDeath")")) << text.substr(0, 100);
    EXPECT_EQ(std::ranges::count(text, '\n'), 2);
}

}  // namespace Morvaine
