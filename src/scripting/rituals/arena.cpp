// The arena's tasks: its tuning and the saved best time, the price, the puppets of a wave, the stopwatch and the
// relics that a time earns. The arena's graph decides when each runs.

#include "core/persistence/persistence_manager.hpp"
#include "core/pool/object_pool.hpp"
#include "core/utils/string_utils.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/float_lands_settings.hpp"
#include "data/items/item_data.hpp"
#include "data/player_model/inventory_controller.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "enemies/temporary_enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/canvas/text.hpp"
#include "engine/graph/task.hpp"

namespace Morvaine::Graphs::Rituals::Arena {

namespace {

// Looks the record up on each call and returns a reference into the shared settings, which the
// tasks here read and leave unchanged. A missing record ends in a ContentError, so callers need no
// null check of their own.
ArenaSettings& Tuning() {
    const Ref<ArenaSettings>& arena = GameSettings::Areas().floatLands->arena;
    if (!arena) throw ContentError("The areas' settings have no record for the arena");
    return *arena;
}

// An unset text is skipped, so a graph may leave out a text that it doesn't show.
void Show(const Param<Ref<Text>>& text, float seconds) {
    if (const Ref<Text> shown = text.Get()) shown->SetText(StringFormaterExtensions::FormatToStopwatch(seconds));
}

}  // namespace

/// The arena's tuning into the graph, and the best time so far into its texts.
struct ArenaInit : ActionTask {
    // SetupArenaRewards saves under its own key parameter; both need the same key for a best time
    // to be found again.
    Param<std::string> persistenceKey;
    // A `playerRecord` of 0 stands for no time yet, here and in SetupArenaRewards.
    Param<float> playerRecord, cageDelay;
    Param<int> totalWaves;
    Param<Ref<Text>> goldScoreText, silverScoreText, playerRecordText;

    void OnExecute() override {
        const ArenaSettings& arena = Tuning();
        playerRecord = PersistenceManager::Load(persistenceKey.Get(), 0.f);
        Show(goldScoreText, arena.GoldTime);
        Show(silverScoreText, arena.SilverTime);
        // Without a record the text keeps what it already shows, rather than a stopwatch at zero.
        if (playerRecord.Get() > 0) Show(playerRecordText, playerRecord.Get());
        cageDelay = arena.CageDelay;
        totalWaves = static_cast<int>(arena.EnemyWave.size());
        EndAction(true);
    }

    FIELDS(ArenaInit, ActionTask, persistenceKey, playerRecord, cageDelay, totalWaves, goldScoreText, silverScoreText,
           playerRecordText)
};

// Takes the price from the settings each time it runs and ends within the same call.
struct GetArenaPrice : ActionTask {
    Param<int> arenaPrice;

    void OnExecute() override {
        arenaPrice = Tuning().ArenaPrice;
        EndAction(true);
    }

    FIELDS(GetArenaPrice, ActionTask, arenaPrice)
};

/// Stands a puppet at each point whose slot of the wave holds an enemy; the enemies gather under `enemyCounter`.
struct GetArenaPuppets : ActionTask {
    // Counts from zero up to one less than ArenaInit's `totalWaves`.
    Param<int> waveIndex;
    Param<Ref<Transform>> enemyCounter;
    Param<Ref<ArenaPuppet>> arenaPuppetPrefab;
    Param<Ref<Transform>> pointLeftA, pointUpA, pointRightA, pointLeftB, pointUpB, pointRightB;
    Param<ListRef> puppets;

    void OnExecute() override {
        ListRef list = puppets.Get();
        // The graph may hand in a list of its own, which is then refilled in place; a new one is
        // made and stored in the parameter when there is none.
        if (!list) {
            list = std::make_shared<GraphList>();
            puppets = list;
        }
        // The element type must be set before items are added, because each Value below is built
        // from it. A list that already has one keeps it.
        if (!list->element) list->element = &GraphTypes::ReferenceTo(TypeOf<Animator>());
        // Puppets of an earlier wave drop out of the list here; their objects are not touched.
        list->items.clear();
        // An index outside the waves throws std::out_of_range. A negative one does too, since the
        // cast turns it into a huge number.
        const ArenaWave& wave = Tuning().EnemyWave.at(static_cast<size_t>(waveIndex.Get()));
        // Pairs each enemy with its point by address, so nothing is copied. The order of the rows
        // is also the order of the puppets in the list.
        const std::pair<const Ref<ArenaEnemy>*, const Param<Ref<Transform>>*> slots[] = {
            {&wave.EnemyLeftA, &pointLeftA}, {&wave.EnemyUpA, &pointUpA}, {&wave.EnemyRightA, &pointRightA},
            {&wave.EnemyLeftB, &pointLeftB}, {&wave.EnemyUpB, &pointUpB}, {&wave.EnemyRightB, &pointRightB},
        };
        for (const auto& [enemy, point] : slots) {
            // Empty slots leave no gap: a wave with just EnemyLeftA and EnemyUpB gives a list of
            // two, with the second at index 1. An index in the list therefore doesn't tell the
            // slot.
            if (!*enemy) continue;
            const Ref<Transform> at = point->Get();
            const Ref<ArenaPuppet> puppet =
                ObjectPool::SpawnPooledObject(arenaPuppetPrefab.Get(), at->Position(), at->Rotation(), at.Get());
            // The puppet comes from a pool, so it is given its enemy on every spawn.
            puppet->Setup(**enemy, enemyCounter.Get().Get());
            // The new item is written through its raw place as an AnyRef, which fits only while
            // the element type is a reference type like the one set above.
            Value& item = list->items.emplace_back(*list->element);
            *static_cast<AnyRef*>(item.GetPlace().address) = list->element->ReferTo(puppet->Animator().Get());
        }
        EndAction(true);
    }

    FIELDS(GetArenaPuppets, ActionTask, waveIndex, enemyCounter, arenaPuppetPrefab, pointLeftA, pointUpA, pointRightA,
           pointLeftB, pointUpB, pointRightB, puppets)
};

}  // namespace Morvaine::Graphs::Rituals::Arena

namespace Morvaine::Graphs::UI {

using Rituals::Arena::Tuning;

/// The stopwatch of a fight in the arena, and the marks of the relics that the time can no longer earn. It runs until
/// the graph stops it.
struct UpdateArenaUI : ActionTask {
    Param<Ref<Text>> timer;
    Param<Ref<SceneObject>> goldKeyUnavailable, silverKeyUnavailable;
    Param<float> arenaTime;

    // Both marks double as the state of OnUpdate, so they must be hidden before each fight.
    void OnExecute() override {
        goldKeyUnavailable.Get()->SetActive(false);
        silverKeyUnavailable.Get()->SetActive(false);
    }
    // Never calls EndAction, so `arenaTime` keeps following the clock and holds the last update's
    // time once the task is stopped.
    void OnUpdate() override {
        const float elapsed = ElapsedTime();
        arenaTime = elapsed;
        timer.Get()->SetText(StringFormaterExtensions::FormatToStopwatch(elapsed));
        // Silver is given up only after gold, and a mark once shown stays.
        const ArenaSettings& arena = Tuning();
        const Ref<SceneObject> gold = goldKeyUnavailable.Get(), silver = silverKeyUnavailable.Get();
        // With gold at 60 and silver at 90, a time of exactly 60 still leaves gold open, 60.1
        // shows its mark and 90.1 shows silver's. The strict comparison matches the `<=` in
        // SetupArenaRewards, so a relic isn't marked lost at a time that still earns it.
        if (!gold->IsActiveSelf()) {
            if (elapsed > arena.GoldTime) gold->SetActive(true);
        } else if (!silver->IsActiveSelf() && elapsed > arena.SilverTime) {
            silver->SetActive(true);
        }
    }

    FIELDS(UpdateArenaUI, ActionTask, timer, goldKeyUnavailable, silverKeyUnavailable, arenaTime)
};

/// At the end of a fight: a new best time is kept, and the relics that the time earned, and that the hero lacks, are
/// laid out in a row.
struct SetupArenaRewards : ActionTask {
    Param<std::string> persistenceKey;
    Param<float> arenaTime, playerRecord;
    Param<Ref<Text>> playerRecordText;
    Param<Ref<RelicItemData>> goldRelic, silverRelic, bronzeRelic;
    Param<Ref<Transform>> dropItemCenter, goldKey, silverKey, bronzeKey;
    // `highScore` goes with the gold relic being laid out; a new best time alone leaves it false.
    Param<bool> haveKeyAvailable, highScore;

    void OnExecute() override {
        const ArenaSettings& arena = Tuning();
        const float time = arenaTime.Get();
        const Ref<Transform> center = dropItemCenter.Get();
        // The centre's own object is hidden, but its position is still read below to place the
        // row.
        center->sceneObject->SetActive(false);
        highScore = false;
        // Equalling the record is not a new best, so nothing is saved again.
        if (playerRecord.Get() == 0 || time < playerRecord.Get()) {
            playerRecord = time;
            if (const Ref<Text> shown = playerRecordText.Get())
                shown->SetText(StringFormaterExtensions::FormatToStopwatch(time));
            PersistenceManager::Save(persistenceKey.Get(), time);
        }
        // With no inventory the hero counts as owning nothing.
        const auto owned = [](const Param<Ref<RelicItemData>>& relic) {
            return PlayerReference::Inventory && PlayerReference::Inventory->HasRelic(relic.Get().Get());
        };
        std::vector<Ref<Transform>> rewards;
        // The tests are independent, so a fast time earns the slower relics too. With gold at 60
        // and silver at 90, a time of 55 lays out all three for a hero who has none, and 75 lays
        // out silver and bronze.
        if (!owned(goldRelic) && time <= arena.GoldTime) {
            rewards.push_back(goldKey.Get());
            highScore = true;
        }
        if (!owned(silverRelic) && time <= arena.SilverTime) rewards.push_back(silverKey.Get());
        // Bronze has no time limit: finishing is enough.
        if (!owned(bronzeRelic)) rewards.push_back(bronzeKey.Get());
        const Vector3 middle = center->Position();
        float x = middle.x;
        // Shifts the start left by half the row's width so the row is centred. With a spacing of 2
        // around x = 10, three rewards stand at 8, 10 and 12, two at 9 and 11, and one stays at
        // 10. The check also keeps the unsigned size from wrapping below zero on an empty row.
        if (rewards.size() >= 2) x -= arena.ItemSpacing * static_cast<float>(rewards.size() - 1) / 2;
        for (const Ref<Transform>& reward : rewards) {
            reward->sceneObject->SetActive(true);
            reward->SetPosition({x, middle.y, middle.z});
            x += arena.ItemSpacing;
        }
        // False when the hero already owns every relic that this time earned.
        haveKeyAvailable = !rewards.empty();
        EndAction(true);
    }

    FIELDS(SetupArenaRewards, ActionTask, persistenceKey, arenaTime, playerRecord, playerRecordText, goldRelic,
           silverRelic, bronzeRelic, dropItemCenter, goldKey, silverKey, bronzeKey, haveKeyAvailable, highScore)
};

}  // namespace Morvaine::Graphs::UI

namespace Morvaine {

// The registered names are spelt out as text, so renaming or moving a struct doesn't change the
// name it is registered under.
REGISTER_AS("Morvaine.Graphs.Rituals.Arena.ArenaInit", Graphs::Rituals::Arena::ArenaInit);
REGISTER_AS("Morvaine.Graphs.Rituals.Arena.GetArenaPrice", Graphs::Rituals::Arena::GetArenaPrice);
REGISTER_AS("Morvaine.Graphs.Rituals.Arena.GetArenaPuppets", Graphs::Rituals::Arena::GetArenaPuppets);
REGISTER_AS("Morvaine.Graphs.UI.UpdateArenaUI", Graphs::UI::UpdateArenaUI);
REGISTER_AS("Morvaine.Graphs.UI.SetupArenaRewards", Graphs::UI::SetupArenaRewards);

}  // namespace Morvaine
