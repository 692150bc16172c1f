#pragma once

#include "engine/scene/component.hpp"
#include "engine/text/localization.hpp"

namespace Morvaine {

class BoolState;
class Enemy;
struct QuestCounter;

/// A boss's lair: the way out closes when the hero comes in and opens when the boss is killed, which is remembered
/// in the slot, so that a beaten boss stays beaten. Its trigger notices the hero's sensor.
class BossArena : public Component {
public:
    Ref<Enemy> boss;
    /// Shut while the fight lasts.
    std::vector<Ref<SceneObject>> gates;
    /// Whether the boss has been beaten; on this object.
    Ref<BoolState> victory;
    LocalizedString title, defeatTitle;
    /// Ticked at the boss's kill, for whatever the world changes once it has fallen.
    Ref<QuestCounter> quest;

    bool Fighting() const { return fighting; }

    void OnStarted() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisabled() override { killed.Clear(); }

    FIELDS(BossArena, Component, boss, gates, victory, title, defeatTitle, quest)

private:
    void Shut(bool shut);
    void OnBossKilled();

    Subscriptions killed;
    bool fighting = false;
};

}  // namespace Morvaine
