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
#include "world/level/level_manager.hpp"

namespace Morvaine::Analytics::AnalyticsManager {
namespace {

/// In real time; empty outside the gameplay scene.
std::optional<double> gameplayStartTime;
/// The last line handed to a worker: each waits for the one before, so that they stay in order.
Job writing;

RESET_ON_SHUTDOWN(gameplayStartTime, writing);

/// What the workers could not write, for the main thread to tell.
struct Losses {
    std::mutex lock;
    std::vector<std::string> reasons;

    void Add(std::string reason) {
        const std::scoped_lock hold(lock);
        reasons.push_back(std::move(reason));
    }
    void Tell() {
        const std::scoped_lock hold(lock);
        for (const std::string& reason : std::exchange(reasons, {}))
            Log::Warning("An analytics record was lost: {}", reason);
    }
};
Losses losses;

/// On a worker.
void Write(const std::string& path, const std::string& line) {
    std::error_code unknown;  // a missing file has no size, and is no reason to stop
    const uintmax_t size = std::filesystem::file_size(path, unknown);
    if (!unknown && size + line.size() > LargestFile) {
        std::error_code error;
        std::filesystem::rename(path, path + ".old", error);
        if (error) throw FileError(fmt::format("Cannot make way for a new {}: {}", path, error.message()));
    }
    Files::Append(path, line);
}

void AddBuild(Json& parameters, const std::string& prefix, const PlayerBuildData& build) {
    parameters[prefix + "BuildClass"] = std::string(build.Weapon ? EnumName(build.Weapon->weaponClass) : "");
    for (const EnumEntry& entry : EnumEntries<SlotType>()) {
        const auto slot = static_cast<SlotType>(entry.value);
        const Ref<EquipmentItemData> item = build.Get(slot);
        const std::string key = prefix + std::string(entry.name);
        parameters[key] = item ? item->name : "";
        if (slot == SlotType::Weapon || slot == SlotType::Armor || slot == SlotType::Shield) {
            parameters[key + "Rank"] = item ? PlayerReference::Inventory->GetEquipmentRank(item) : 0;
        }
    }
}

Json PlayerSnapshot() {
    const PlayerAttributes& attributes = *PlayerReference::Attributes;
    const InventoryController& inventory = *PlayerReference::Inventory;
    Json parameters;
    parameters["playerGold"] = inventory.Gold();
    parameters["playerLevel"] = attributes.Level;
    for (const auto& [name, value] : EnumEntries<BaseAttribute>()) {
        parameters[fmt::format("distributed{}Points", name)] = attributes.Points(static_cast<BaseAttribute>(value));
        parameters[fmt::format("total{}", name)] = attributes.Total(static_cast<BaseAttribute>(value));
    }
    parameters["maxHP"] = attributes.MaxHP();
    parameters["maxMP"] = attributes.MaxMP();
    parameters["maxSP"] = attributes.MaxSP();
    parameters["defense"] = attributes.Defense();
    parameters["criticalChance"] = attributes.TotalCriticalChance();
    parameters["physicalAttack"] = inventory.GetPhysicalDamage().y;
    parameters["magicAttack"] = inventory.GetMagicDamage().y;

    const PlayerInventoryData& record = inventory.Inventory();
    AddBuild(parameters, "current", inventory.CurrentBuild());
    AddBuild(parameters, "other", record.UsingPrimaryBuild ? *record.SecondaryBuild : *record.PrimaryBuild);
    return parameters;
}

void SendCustomData(const char* event, Json parameters) {
    Json line;
    line["event"] = event;
    line["parameters"] = std::move(parameters);
    losses.Tell();
    // Each line waits on the disk, which the frame must not.
    writing = Job([before = writing, path = Application::DataFolder() + "/analytics.jsonl", text = line.Dump() + "\n"] {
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

}  // namespace

void PlayerDeath(const std::string& deathReason) {
    Json parameters = PlayerSnapshot();
    parameters["deathRoom"] = Level::LevelManager::CurrentRoomInfo.PrefabName;
    parameters["deathReason"] = deathReason;
    SendCustomData("playerDeath", std::move(parameters));
}

void BossDefeated(const std::string& boss, float duration) {
    Json parameters = PlayerSnapshot();
    parameters["bossName"] = boss;
    parameters["bossFightDuration"] = duration;
    SendCustomData("bossDefeated", std::move(parameters));
}

void GameEnding(const std::string& endingType, const OrderedMap<GameArea, float>& timePerArea) {
    float total = 0;
    for (const auto& [area, seconds] : timePerArea) total += seconds;
    Json parameters = PlayerSnapshot();
    parameters["endingType"] = endingType;
    parameters["averageTimePerArea"] = total / static_cast<float>(timePerArea.size());
    SendCustomData("gameEnding", std::move(parameters));
}

void OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == "Gameplay") {
        if (!gameplayStartTime) gameplayStartTime = Time::UnscaledNow();
        return;
    }
    const std::optional<double> start = std::exchange(gameplayStartTime, std::nullopt);
    if (!start) return;
    Json parameters = PlayerSnapshot();
    parameters["gameplayDuration"] = Time::UnscaledNow() - *start;
    parameters["lastRoom"] = Level::LevelManager::CurrentRoomInfo.PrefabName;
    SendCustomData("exitGameplay", std::move(parameters));
}

void OnApplicationQuit() {
    Json parameters;
    parameters["lastActiveScene"] = Scenes::Active()->name;
    parameters["totalTimePlayed"] = Time::UnscaledNow();
    SendCustomData("applicationQuit", std::move(parameters));
    // The last lines are on disk before the game goes.
    std::exchange(writing, {}).Join();
    losses.Tell();
}

}  // namespace Morvaine::Analytics::AnalyticsManager
