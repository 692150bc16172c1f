#pragma once

#include <cstdint>
#include <string>

#include "core/shared/enums.hpp"
#include "engine/base/ordered_map.hpp"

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

/// Bytes of analytics.jsonl, past which it becomes analytics.jsonl.old, in place of the one before, and a new one
/// begins: the records never fill the disk.
inline constexpr uintmax_t LargestFile = 4 << 20;

}  // namespace Morvaine::Analytics::AnalyticsManager
