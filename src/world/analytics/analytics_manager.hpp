#pragma once

#include <cstdint>
#include <string>

#include "core/shared/enums.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/content/json.hpp"
#include "engine/scene/component.hpp"
#include "world/analytics/analytic_records.hpp"

/// Notes the notable moments of play, each as a line of JSON in the data folder's analytics.jsonl. Nothing leaves
/// the device. All but the quit carry a snapshot of the player, who must exist.
namespace Morvaine::Analytics::AnalyticsManager {

void PlayerDeath(const std::string& deathReason);
/// `duration` is in seconds.
void BossDefeated(const std::string& boss, float duration);
void GameEnding(const std::string& endingType, const OrderedMap<GameArea, float>& timePerArea);
/// Notes how long the gameplay scene lasted when another one follows it.
void OnSceneLoaded(const std::string& sceneName);
/// Also waits until every line is on disk.
void OnApplicationQuit();
/// A difficulty of a journey chosen: -1 easy, 0 normal, 1 hard.
void DifficultyChosen(int difficultyMode);
/// Once a launch, from the first scene: the quit and the choices of difficulty are noted in whatever scene they come.
void Startup();

/// "PlayerGold" gives "playerGold".
std::string ToLowerFirstChar(std::string_view input);
/// A listed field of the record, by name. Throws InvalidCastError, with the field's type, for one that is neither a
/// number nor a text and holds nothing.
Json GetProperty(std::string_view property, IAnalyticData& from);
/// Its event and its fields, as the line written for it has them.
Json Parameters(IAnalyticData& data);

/// Bytes of analytics.jsonl, past which it becomes analytics.jsonl.old, in place of the one before, and a new one
/// begins: the records never fill the disk.
inline constexpr uintmax_t LargestFile = 4 << 20;

}  // namespace Morvaine::Analytics::AnalyticsManager

namespace Morvaine::Analytics {

/// In the first scene, which lasts the whole launch: starts the analytics.
class AnalyticsStartup : public Component {
public:
    void OnCreated() override { AnalyticsManager::Startup(); }

    FIELDS(AnalyticsStartup, Component)
};

}  // namespace Morvaine::Analytics
