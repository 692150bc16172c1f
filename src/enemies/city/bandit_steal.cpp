// The bandit's hand in the hero's purse: a blow of its cudgel takes a share of the gold, and its fall gives the
// takings back.

#include "data/battle/hit_box.hpp"
#include "data/player_model/inventory_controller.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/task.hpp"

namespace Morvaine::Graphs::AI {

/// While it runs, each hit that `hitBox` lands on the hero takes a share drawn from `stealPercentage` (0 to 1) of
/// the hero's gold, rounded down, and adds it to `stolen`. It runs until it is stopped.
struct StealGold : ActionTask {
    Param<Ref<HitBox>> hitBox;
    Param<Vector2> stealPercentage;
    Param<int> stolen;
    Subscriptions hits;

    void OnExecute() override {
        hits.Clear();
        hits.Add(hitBox.Get()->OnApplyDamage, this, [this](IHittable* receiver) { Steal(receiver); });
    }
    void OnStop() override { hits.Clear(); }

    FIELDS(StealGold, ActionTask, hitBox, stealPercentage, stolen)

private:
    void Steal(IHittable* receiver) {
        auto* inventory = PlayerReference::Inventory.Get();
        const auto* struck = dynamic_cast<const Component*>(receiver);
        if (!inventory || !struck || struck->transform != PlayerReference::IDamageableTransform.Get()) return;
        const Vector2 share = stealPercentage;
        const int taken = static_cast<int>(static_cast<float>(inventory->Gold()) * Random::Range(share.x, share.y));
        if (taken <= 0 || !inventory->RemoveGold(taken)) return;
        stolen = stolen.Get() + taken;
    }
};

/// Gives the hero back what `stolen` holds, and empties it.
struct ReturnStolenGold : ActionTask {
    Param<int> stolen;

    void OnExecute() override {
        if (stolen.Get() > 0 && PlayerReference::Inventory) PlayerReference::Inventory->AddGold(stolen.Get());
        stolen = 0;
        EndAction(true);
    }

    FIELDS(ReturnStolenGold, ActionTask, stolen)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.City.StealGold", Graphs::AI::StealGold);
REGISTER_AS("Morvaine.Graphs.AI.City.ReturnStolenGold", Graphs::AI::ReturnStolenGold);

}  // namespace Morvaine
