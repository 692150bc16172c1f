#pragma once

#include "scripting/rooms/fix_graph.hpp"

namespace Morvaine {

class Enemy;
struct AchievementData;
struct QuestCounter;

/// Eran's village: once the Cathedral's dark lord has fallen, two warriors hold Eran there. Stepping into the
/// village plays the scene, the warriors fight, and when both are gone Eran is free and stays as a villager.
class Float21Graph : public FixGraph {
public:
    Ref<QuestCounter> defeatBlackVirtue, helpEranQuest;
    Ref<AchievementData> helpEranAchievement;
    /// The figures of the scene before the fight.
    Ref<Transform> puppet01, puppet02, eranPuppet;
    Ref<Director> director;
    Ref<Collider> trigger;
    Ref<Enemy> tribalWarrior1, tribalWarrior2;
    /// Shut until the warriors are gone.
    Ref<Transform> doors;
    Ref<Transform> EranNpc;
    Ref<Animator> EranAnimator, VillagersAnimator;

    void OnStarted() override;

    FIELDS(Float21Graph, FixGraph, defeatBlackVirtue, helpEranQuest, helpEranAchievement, puppet01, puppet02,
           eranPuppet, director, trigger, tribalWarrior1, tribalWarrior2, doors, EranNpc, EranAnimator,
           VillagersAnimator)

private:
    void OnCutsceneEnd();
    Routine WaitForTheWarriors();
};

/// The giant's island: the first visit plays the giant's waking once; from then on the giant stands ready.
class Float26Graph : public FixGraph {
public:
    static constexpr const char* defaultState = "BeforeCutscene";
    static constexpr const char* AfterCutsceneState = "AfterCutscene";

    Ref<Director> director;
    Ref<Collider> trigger;
    Ref<Transform> TribalGiant, Puppet;
    std::string currentState;

    void OnStarted() override;

    FIELDS(Float26Graph, FixGraph, director, trigger, TribalGiant, Puppet)

private:
    void Close();
    Routine AfterCutscene();
};

}  // namespace Morvaine
