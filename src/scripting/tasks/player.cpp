// The player as graphs see it: interactions, items, gold, mana and attacks.

#include "data/items/item_data.hpp"
#include "data/player_model/inventory_controller.hpp"
#include "data/player_model/player_attributes.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/graph/operations.hpp"
#include "scripting/tasks/drop_table.hpp"
#include "ui/popups/popup.hpp"
#include "ui/ui_manager.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/gameplay/gameplay_references.hpp"
#include "world/scene_objects/interactables.hpp"
#include "world/scene_objects/pickups.hpp"

namespace Morvaine::Graphs::Player {

using Morvaine::Engine::Transform;
using SceneObjects::DirectionalInteractable;
using SceneObjects::Interactable;

namespace {
// Looks the inventory up on every call and dereferences it unchecked, so the player must be set up
// before a task that uses it runs.
InventoryController& Inventory() { return *PlayerReference::Inventory; }
}  // namespace

struct InteractionEnd : ActionOn<Interactable> {
    void OnExecute() override {
        agent->InteractionEnd();
        EndAction(true);
    }
    FIELDS(InteractionEnd, ActionOn<Interactable>)
};

struct WaitInteraction : ActionOn<Interactable> {
    Param<bool> disablePlayerInput = true;
    // The object that OnExecute armed, kept so that OnStop disarms that same one whatever `agent`
    // refers to by then.
    Ref<Interactable> armed;
    void OnExecute() override {
        armed = agent;
        // The interactable holds the callback and may call it after this task is gone. The id is
        // captured by value so that the callback can find that out without touching `this`.
        const ObjectId self = Id();
        agent->EnableInteraction(
            [this, self] {
                if (self.IsAlive()) EndAction(true);
            },
            disablePlayerInput);
    }
    void OnStop() override {
        // Skips the call when the interaction is no longer active, and clearing `armed` afterwards
        // makes a second stop harmless.
        if (armed && armed->InteractionActive()) armed->DisableInteraction();
        armed = nullptr;
    }
    FIELDS(WaitInteraction, ActionOn<Interactable>, disablePlayerInput)
};

/// Arms the interactable with the filter, and again within a step whenever a graph changes the filter.
struct WaitDirectionalInteraction : ActionOn<DirectionalInteractable> {
    Param<bool> lockPlayerInput = true;
    Param<DirectionFilter> directionFilter;
    Param<Vector2> outputDirection;
    RoutineHandle checkCoroutine;
    Ref<DirectionalInteractable> armed;

    // Used for the first arming and for each change of filter, so both install the same callback.
    // `armed` must be set before the call.
    void Arm() {
        const ObjectId self = Id();
        armed->EnableInteraction(
            [this, self](Vector2 direction) {
                // The order counts: IsRunning() reads the task itself, so the id has to be checked
                // first. A direction that arrives after the action has ended is dropped and does
                // not overwrite the output.
                if (!self.IsAlive() || !IsRunning()) return;
                // Written before EndAction so that whatever runs next in the graph finds the
                // direction in place.
                outputDirection = direction;
                EndAction(true);
            },
            directionFilter, lockPlayerInput);
    }
    // Compares the filter with the last one armed, once per fixed step, and re-arms only on a
    // difference.
    Routine WatchFilter() {
        DirectionFilter remembered = directionFilter;
        while (true) {
            // The wait stands at the top of the loop so that `continue` still passes through it;
            // otherwise an unchanged filter would spin without end.
            co_await NextFixedStep();
            if (directionFilter.Get() == remembered || !armed) continue;
            // The old interaction is switched off before the new one is armed, and the new filter
            // is remembered afterwards so that the next step does not arm again.
            armed->DisableInteraction();
            Arm();
            remembered = directionFilter;
        }
    }
    void OnExecute() override {
        // Has to come first, since both the watcher and Arm() work on `armed` and not on `agent`.
        armed = agent;
        checkCoroutine = StartRoutine(WatchFilter());
        Arm();
    }
    void OnStop() override {
        // The watcher is stopped before the interaction is disabled, so it cannot arm the object
        // again after the action has stopped.
        checkCoroutine.Stop();
        if (armed && armed->InteractionActive()) armed->DisableInteraction();
        armed = nullptr;
    }
    FIELDS(WaitDirectionalInteraction, ActionOn<DirectionalInteractable>, lockPlayerInput, directionFilter,
           outputDirection)
};

struct CheckCorruption : ConditionTask {
    bool OnCheck() override { return PlayerReference::CanSeeCorruption(); }
    FIELDS(CheckCorruption, ConditionTask)
};

struct CheckEquippedItem : ConditionTask {
    Param<Ref<EquipmentItemData>> equipment;
    bool OnCheck() override {
        // Compares pointers, so the worn item must be the very same data object; another one with
        // equal contents does not count.
        for (const auto& worn : Inventory().GetAllEquippedItems())
            if (worn.Get() == equipment.Get().Get()) return true;
        return false;
    }
    std::string Label() const override { return DisplayName() + ": " + Labels::Text(equipment); }
    FIELDS(CheckEquippedItem, ConditionTask, equipment)
};

struct CheckRelic : ConditionTask {
    Param<Ref<RelicItemData>> relic;
    bool OnCheck() override { return Inventory().HasRelic(relic.Get()); }
    std::string Label() const override { return DisplayName() + ": " + Labels::Text(relic); }
    FIELDS(CheckRelic, ConditionTask, relic)
};

/// Waits for the item popup to close. A relic that the player owns already is refused and opens no popup, so it ends
/// at once: otherwise the player's input would stay blocked by the interaction.
struct GiveItem : ActionTask {
    Param<Ref<ItemData>> item;
    Ref<UI::FullPopup> popup;
    void OnExecute() override {
        const Ref<ItemData> given = item;
        // Stays null when there is no UI manager. The item is then still given, but there is no
        // closing to wait for.
        popup = UI::UIManager::Instance ? UI::UIManager::Instance->fullPopup : nullptr;
        // Subscribed before the item is added, so that a popup closing while AddItem runs is not
        // missed.
        if (popup) popup->OnClose.Subscribe(this, [this] { EndAction(true); });
        const bool added = Inventory().AddItem(given.Get(), 1);
        const bool relic = given.As<RelicItemData>();
        // Without a popup, or with a refused relic, nothing would fire OnClose, so the action ends
        // itself. An ordinary item goes on to the popup whatever AddItem returned.
        if (!popup || (relic && !added)) return EndAction(true);
        popup->CollectItemSFX();
        // A relic that was added gets only the sound from here, with no message request, and the
        // task still waits for OnClose.
        if (!relic) popup->RequestMessage(*given);
    }
    void OnStop() override {
        // The handler captures `this`, so it must not stay subscribed once the action stops.
        if (popup) popup->OnClose.UnsubscribeAll(this);
        popup = nullptr;
    }
    std::string Label() const override { return DisplayName() + ": " + Labels::Text(item); }
    FIELDS(GiveItem, ActionTask, item)
};

// Waits for the next change only; equipment changed before the task starts does not count.
struct WaitPlayerChangeEquipment : ActionTask {
    void OnExecute() override {
        PlayerReference::OnUpdateArsenal.Subscribe(this, [this] { EndAction(true); });
    }
    void OnStop() override { PlayerReference::OnUpdateArsenal.UnsubscribeAll(this); }
    FIELDS(WaitPlayerChangeEquipment, ActionTask)
};

struct CheckPlayerMana : ConditionTask {
    Param<float> value;
    CompareMethod checkType = CompareMethod::GreaterOrEqualTo;
    bool OnCheck() override { return Compare(PlayerReference::Attributes->CurrentMP, checkType, value.Get(), 0.0f); }
    std::string Label() const override { return "Player Mana" + Labels::Sign(checkType) + Labels::Text(value); }
    FIELDS(CheckPlayerMana, ConditionTask, value, checkType)
};

struct DrainPlayerMana : ActionTask {
    Param<float> amount;
    void OnExecute() override {
        PlayerReference::DrainMana(amount);
        EndAction(true);
    }
    FIELDS(DrainPlayerMana, ActionTask, amount)
};

/// `percentage` is a fraction.
struct DrainPlayerManaPercentage : ActionTask {
    Param<float> percentage;
    void OnExecute() override {
        // Taken from the current mana, not the maximum: with 80 MP a value of 0.25 drains 20, and
        // a later run works from what is left then.
        PlayerReference::DrainMana(PlayerReference::Attributes->CurrentMP * percentage);
        EndAction(true);
    }
    FIELDS(DrainPlayerManaPercentage, ActionTask, percentage)
};

struct GetPlayerTransform : ActionTask {
    // All four are outputs. They hold references to the transforms and not positions, so a graph
    // can go on following the player with them.
    Param<Ref<Transform>> playerPivot, playerCenter, playerCameraTarget, damageableTransform;
    void OnExecute() override {
        damageableTransform = PlayerReference::IDamageableTransform;
        playerPivot = PlayerReference::PlayerPivot;
        playerCenter = PlayerReference::PlayerCenter;
        playerCameraTarget = PlayerReference::PlayerCameraTarget;
        EndAction(true);
    }
    FIELDS(GetPlayerTransform, ActionTask, playerPivot, playerCenter, playerCameraTarget, damageableTransform)
};

/// Ends at the first attack that starts within `minDistance` of the agent; 0 or less takes any.
struct WaitPlayerAttack : ActionOn<Transform> {
    Param<float> minDistance;
    void OnExecute() override {
        PlayerReference::OnPlayerAttack.Subscribe(this, [this](Vector2 from) {
            const Vector3 at = agent->Position();
            // With the agent at (0, 0), an attack from (3, 4) is 5 away: a `minDistance` of 5
            // accepts it and 4 does not. A rejected attack leaves the subscription in place, so
            // the wait goes on. The agent's position is read at each attack, so a moving agent is
            // measured where it is then.
            if (minDistance <= 0 || minDistance >= (Vector2(at.x, at.y) - from).Length()) EndAction(true);
        });
    }
    void OnStop() override { PlayerReference::OnPlayerAttack.UnsubscribeAll(this); }
    FIELDS(WaitPlayerAttack, ActionOn<Transform>, minDistance)
};

REGISTER_TASK(InteractionEnd);
REGISTER_TASK(WaitInteraction);
REGISTER_TASK(WaitDirectionalInteraction);
REGISTER_TASK(CheckCorruption);
REGISTER_TASK(CheckEquippedItem);
REGISTER_TASK(CheckRelic);
REGISTER_TASK(GiveItem);
REGISTER_TASK(WaitPlayerChangeEquipment);
REGISTER_TASK(CheckPlayerMana);
REGISTER_TASK(DrainPlayerMana);
REGISTER_TASK(DrainPlayerManaPercentage);
REGISTER_TASK(GetPlayerTransform);
REGISTER_TASK(WaitPlayerAttack);

}  // namespace Morvaine::Graphs::Player

namespace Morvaine::Graphs::Player::Inventory {

namespace {
// Gives the same inventory as the accessor above; inside this namespace the name `Inventory` also
// names the namespace itself.
InventoryController& Owned() { return *PlayerReference::Inventory; }
}  // namespace

struct CheckPlayerGold : ConditionTask {
    Param<int> value;
    CompareMethod checkType = CompareMethod::GreaterOrEqualTo;
    bool OnCheck() override { return Compare(Owned().Gold(), checkType, value.Get()); }
    std::string Label() const override { return "Player Gold" + Labels::Sign(checkType) + Labels::Text(value); }
    FIELDS(CheckPlayerGold, ConditionTask, value, checkType)
};

/// Succeeds also when the player has too little gold, which then stays as it was: graphs check first.
struct CollectPlayerGold : ActionTask {
    Param<int> gold;
    void OnExecute() override {
        Owned().RemoveGold(gold);
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + ": " + Labels::Text(gold); }
    FIELDS(CollectPlayerGold, ActionTask, gold)
};

struct CollectPlayerGoldPercentage : ActionTask {
    Param<float> percentage;
    void OnExecute() override {
        // Rounds down to whole gold: 0.5 of 25 takes 12, and 0.1 of 9 takes nothing. The share is
        // of the gold held at this moment.
        Owned().RemoveGold(static_cast<int>(std::floor(percentage * static_cast<float>(Owned().Gold()))));
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + ": " + Labels::Text(percentage); }
    FIELDS(CollectPlayerGoldPercentage, ActionTask, percentage)
};

/// Spawns the drop at the agent and lists the drop items it let out.
struct Drop : ActionOn<Morvaine::Engine::Transform> {
    Param<DropTable> dropDataValue;
    Param<ListRef> droppedItems;
    void OnExecute() override {
        const DropTable table = dropDataValue;
        auto list = std::make_shared<GraphList>();
        // The list carries its element type even when it stays empty, so readers of the output can
        // tell what it holds.
        list->element = GraphTypes::Parse("DropItem");
        const auto references = Gameplay::GameplayController::GameplayReferences();
        // Without a drop in the table, or without gameplay references, nothing is spawned and the
        // task still succeeds with an empty list.
        if (table.drop && references) {
            const Vector3 at = agent->Position();
            for (const auto& item : references->SpawnItems(*table.drop, {at.x, at.y})) {
                // Each entry is created with the element type first and then filled in place with
                // a reference to the spawned item. `entry` is used only before the next
                // emplace_back, which may move the entries.
                Value& entry = list->items.emplace_back(*list->element);
                *static_cast<AnyRef*>(entry.GetPlace().address) = list->element->ReferTo(item.Get());
            }
        }
        // Assigned on every run, so the results of an earlier drop are replaced and not added to.
        droppedItems = list;
        EndAction(true);
    }
    FIELDS(Drop, ActionOn<Morvaine::Engine::Transform>, dropDataValue, droppedItems)
};

struct GetPlayerGold : ActionTask {
    Param<int> goldAmount;
    void OnExecute() override {
        // A copy of the amount at this moment; it does not follow later gains or losses.
        goldAmount = Owned().Gold();
        EndAction(true);
    }
    FIELDS(GetPlayerGold, ActionTask, goldAmount)
};

REGISTER_TASK(CheckPlayerGold);
REGISTER_TASK(CollectPlayerGold);
REGISTER_TASK(CollectPlayerGoldPercentage);
REGISTER_TASK(Drop);
REGISTER_TASK(GetPlayerGold);

}  // namespace Morvaine::Graphs::Player::Inventory
