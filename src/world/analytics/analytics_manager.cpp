#include "world/analytics/analytics_manager.hpp"

#include <optional>
#include <utility>

#include "data/player_model/player_reference.hpp"
#include "engine/base/files.hpp"
#include "engine/base/statics.hpp"
#include "engine/content/json.hpp"
#include "engine/engine.hpp"
#include "engine/host/application.hpp"
#include "engine/scene/scene.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Analytics::AnalyticsManager {
namespace {

/// In real time; empty outside the gameplay scene.
std::optional<double> gameplayStartTime;

RESET_ON_SHUTDOWN(gameplayStartTime);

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
    try {
        Files::Append(Application::DataFolder() + "/analytics.jsonl", line.Dump() + "\n");
    } catch (const FileError& error) {
        Log::Warning("An analytics record was lost: {}", error.what());
    }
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
}

}  // namespace Morvaine::Analytics::AnalyticsManager
