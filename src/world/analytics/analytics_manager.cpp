/*
 * Turns moments of play into JSON lines and appends them to one file on worker threads, so that
 * noting one does not hold up the frame. An event function fills a record and passes it to
 * SendCustomData, which makes the text on the calling thread and starts a job that first joins the
 * job before it. That chain, held in `writing`, keeps the lines in order and lets the quit wait
 * for them all by joining the last. A FileError met by a worker goes into `losses`, which the next
 * record or the quit logs.
 */
#include "world/analytics/analytics_manager.hpp"

#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

#include "data/player_model/player_reference.hpp"
#include "engine/base/files.hpp"
#include "engine/base/statics.hpp"
#include "engine/base/workers.hpp"
#include "engine/content/json.hpp"
#include "engine/engine.hpp"
#include "engine/host/application.hpp"
#include "engine/scene/scene.hpp"
#include "ui/settings/option_tabs.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Analytics {

using namespace AnalyticsManager;

REGISTER(AnalyticsStartup);

namespace {

/// In real time; empty outside the gameplay scene.
std::optional<double> gameplayStartTime;
/// The last line handed to a worker: each waits for the one before, so that they stay in order.
Job writing;

/// Whether this launch listens for the quit and the choices of difficulty.
bool started = false;

RESET_ON_SHUTDOWN(gameplayStartTime, writing, started);

/// What the workers could not write, for the main thread to tell.
struct Losses {
    // Workers add reasons while the main thread takes them out, so both sides hold this.
    std::mutex lock;
    std::vector<std::string> reasons;

    void Add(std::string reason) {
        const std::scoped_lock hold(lock);
        reasons.push_back(std::move(reason));
    }
    void Tell() {
        const std::scoped_lock hold(lock);
        // The exchange empties the list while the lock is held, so a reason is logged once and one
        // added later waits for the next call.
        for (const std::string& reason : std::exchange(reasons, {}))
            Log::Warning("An analytics record was lost: {}", reason);
    }
};
Losses losses;

/// On a worker.
void Write(const std::string& path, const std::string& line) {
    std::error_code unknown;  // a missing file has no size, and is no reason to stop
    const uintmax_t size = std::filesystem::file_size(path, unknown);
    // Measured before the append, so a file may fill the limit exactly but not pass it: with
    // 4194000 bytes there, a line of 304 still fits in 4194304, while one of 305 moves the file
    // away first. A single line is never split, even if it alone is over the limit.
    if (!unknown && size + line.size() > LargestFile) {
        std::error_code error;
        std::filesystem::rename(path, path + ".old", error);
        // Thrown before the append, so the line is given up and the full file does not grow.
        if (error) throw FileError(fmt::format("Cannot make way for a new {}: {}", path, error.message()));
    }
    Files::Append(path, line);
}

// The cast is unchecked: T must be the very type the field was declared with, and the place must
// not be empty.
template <class T>
T& As(Place place) {
    return *static_cast<T*>(place.address);
}

/// Into the fields named for `prefix`: "Current" or "Other".
void FillBuild(GameplayAnalysis& record, const std::string& prefix, const PlayerBuildData& build) {
    const Place fields = PlaceOfValue(record);
    As<std::string>(fields.Field(prefix + "BuildClass")) =
        std::string(build.Weapon ? EnumName(build.Weapon->weaponClass) : "");
    for (const EnumEntry& entry : EnumEntries<SlotType>()) {
        const auto slot = static_cast<SlotType>(entry.value);
        const Ref<EquipmentItemData> item = build.Get(slot);
        const std::string name = prefix + std::string(entry.name);
        // A slot that the record has no field for is not reported.
        if (const Place slotName = fields.Field(name)) As<std::string>(slotName) = item ? item->name : "";
        // Looked up on its own, so a record may list a slot's name without its rank. An empty slot
        // gives an empty name and rank 0.
        if (const Place rank = fields.Field(name + "Rank"))
            As<int>(rank) = item ? PlayerReference::Inventory->GetEquipmentRank(item) : 0;
    }
}

// Reads the record completely before the job starts. The job owns copies of the path and the text,
// so the record may be a local that dies as soon as this returns.
void SendCustomData(IAnalyticData& data) {
    Json line;
    line["event"] = ToLowerFirstChar(EnumName(data.Event()));
    line["parameters"] = Parameters(data);
    losses.Tell();
    // Each line waits on the disk, which the frame must not.
    writing = Job([before = writing, path = Application::DataFolder() + "/analytics.jsonl", text = line.Dump() + "\n"] {
        // Joining may throw what the earlier job threw. It is dropped here so that one failed line
        // does not keep the later ones from being written.
        try {
            before.Join();
        } catch (const std::exception&) {
            // Told by its own line.
        }
        try {
            Write(path, text);
        } catch (const FileError& error) {
            losses.Add(error.what());
        }
    });
}

// Takes the record by value because SendCustomData wants a non-const reference, which a temporary
// such as `DifficultyHardAnalysis{}` cannot bind to.
template <class Record>
void Send(Record record) {
    SendCustomData(record);
}

}  // namespace

// Copies the values at the moment of the event. PlayerReference's Attributes and Inventory are
// dereferenced at once, so both must be set before a record with this snapshot is made.
GameplayAnalysis::GameplayAnalysis() {
    const PlayerAttributes& attributes = *PlayerReference::Attributes;
    const InventoryController& inventory = *PlayerReference::Inventory;
    PlayerGold = inventory.Gold();
    PlayerLevel = attributes.Level;
    DistributedVitalityPoints = attributes.Points(BaseAttribute::Vitality);
    DistributedStrengthPoints = attributes.Points(BaseAttribute::Strength);
    DistributedDexterityPoints = attributes.Points(BaseAttribute::Dexterity);
    DistributedWisdomPoints = attributes.Points(BaseAttribute::Wisdom);
    MaxHP = attributes.MaxHP();
    MaxMP = attributes.MaxMP();
    MaxSP = attributes.MaxSP();
    TotalVitality = attributes.Total(BaseAttribute::Vitality);
    TotalStrength = attributes.Total(BaseAttribute::Strength);
    TotalDexterity = attributes.Total(BaseAttribute::Dexterity);
    TotalWisdom = attributes.Total(BaseAttribute::Wisdom);
    Defense = attributes.Defense();
    CriticalChance = attributes.TotalCriticalChance();
    PhysicalAttack = inventory.GetPhysicalDamage().y;
    MagicAttack = inventory.GetMagicDamage().y;
    const PlayerInventoryData& record = inventory.Inventory();
    FillBuild(*this, "Current", inventory.CurrentBuild());
    // "Other" is the build not in use: the secondary while the primary is worn, and the reverse.
    FillBuild(*this, "Other", record.UsingPrimaryBuild ? *record.SecondaryBuild : *record.PrimaryBuild);
}

}  // namespace Morvaine::Analytics

namespace Morvaine::Analytics::AnalyticsManager {

std::string ToLowerFirstChar(std::string_view input) {
    std::string result(input);
    // std::tolower is undefined for negative values other than EOF, which a plain char above 127
    // can be, hence the cast. Only the first letter changes: "MaxHP" gives "maxHP".
    if (!result.empty()) result[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[0])));
    return result;
}

Json GetProperty(std::string_view property, IAnalyticData& from) {
    const Place value = from.Properties().Field(property);
    if (!value) throw InvalidOperationError(fmt::format("An analytics record has no field {}", property));
    switch (value.type->kind) {
        case Type::Kind::String: return As<std::string>(value);
        case Type::Kind::Bool: return As<bool>(value);
        case Type::Kind::Int:
        // An enum is read through its int and written as that number, not as its name.
        case Type::Kind::Enum: return As<int>(value);
        case Type::Kind::Int64: return As<int64_t>(value);
        case Type::Kind::Float: return static_cast<double>(As<float>(value));
        case Type::Kind::Double: return As<double>(value);
        default: throw InvalidCastError(value.type->name);
    }
}

Json Parameters(IAnalyticData& data) {
    // Made an object from the start, so a record that lists no fields gives {} as its parameters.
    Json parameters = Json::MakeObject();
    data.Properties().ForEachField(
        [&](std::string_view name, Place) { parameters[ToLowerFirstChar(name)] = GetProperty(name, data); });
    return parameters;
}

void PlayerDeath(const std::string& deathReason) {
    PlayerDeathAnalysis record;
    record.DeathRoom = Level::LevelManager::CurrentRoomInfo.PrefabName;
    record.DeathReason = deathReason;
    SendCustomData(record);
}

void BossDefeated(const std::string& boss, float duration) { Send(BossDefeatedAnalysis(boss, duration)); }

void GameEnding(const std::string& endingType, const OrderedMap<GameArea, float>& timePerArea) {
    float total = 0;
    for (const auto& [area, seconds] : timePerArea) total += seconds;
    GameEndingAnalysis record;
    record.EndingType = endingType;
    // The mean is over the areas in the map, so one that is absent does not lower it: 120 s and 60
    // s in two areas give 90.
    record.AverageTimePerArea = total / static_cast<float>(timePerArea.size());
    SendCustomData(record);
}

void OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == "Gameplay") {
        // A start already noted is kept, so loading the scene again without another in between
        // counts as one stay.
        if (!gameplayStartTime) gameplayStartTime = Time::UnscaledNow();
        return;
    }
    // Cleared as it is read, so a stay is noted once: a further call for a scene other than
    // Gameplay finds no start and returns. GameplayController's OnDestroyed relies on this when it
    // passes an empty name.
    const std::optional<double> start = std::exchange(gameplayStartTime, std::nullopt);
    if (!start) return;
    ExitGameplayAnalysis record;
    record.GameplayDuration = static_cast<float>(Time::UnscaledNow() - *start);
    record.LastRoom = Level::LevelManager::CurrentRoomInfo.PrefabName;
    SendCustomData(record);
}

void OnApplicationQuit() {
    ApplicationQuitAnalysis record;
    record.LastActiveScene = Scenes::Active() ? Scenes::Active()->name : "";
    record.TotalTimePlayed = static_cast<float>(Time::UnscaledNow());
    SendCustomData(record);
    // The last lines are on disk before the game goes.
    std::exchange(writing, {}).Join();
    // Must follow the join, since the last jobs may add their losses until they end.
    losses.Tell();
}

void DifficultyChosen(int difficultyMode) {
    if (difficultyMode == 1) {
        Send(DifficultyHardAnalysis{});
    } else if (difficultyMode == 0) {
        Send(DifficultyNormalAnalysis{});
    } else {
        // Takes every mode other than 0 and 1, not just -1.
        Send(DifficultyEasyAnalysis{});
    }
}

void Startup() {
    // A second call returns before subscribing, or one quit or choice would be written twice.
    if (std::exchange(started, true)) return;
    Application::OnQuitting.Subscribe([] { OnApplicationQuit(); });
    UI::GameplaySettings::OnChangeDifficulty.Subscribe([](int mode) { DifficultyChosen(mode); });
}

}  // namespace Morvaine::Analytics::AnalyticsManager
