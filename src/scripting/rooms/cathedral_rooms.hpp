#pragma once

#include "engine/text/localization.hpp"
#include "scripting/rooms/fix_graph.hpp"

namespace Morvaine::inline Engine {
class ParticleSystem;
class VirtualCamera;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class Enemy;
class TripleGargoyleHUD;
class ViewCollider;
struct AchievementData;

/// The hall of three tanks: while the hero is in sight the middle tank cracks, once and then again; then the scene
/// opens the fight against the three gargoyles, and once all three are gone the hall stays won. The cracks and the
/// win are saved, so the hall goes on from its last state.
class Cat49Graph : public FixGraph {
public:
    static constexpr const char* defaultState = "BeforeCracked";
    static constexpr const char* smallCrackedState = "SmallCracked";
    static constexpr const char* bigCrackedState = "BigCracked";
    static constexpr const char* defeatedState = "AfterFight";

    std::string currentState;
    /// Seconds of sight for each further step.
    float timePerTrigger = 5;
    float currentTime = 0;
    Ref<Animator> leftTankAnimator, centerTankAnimator, rightTankAnimator;
    SoundReference bossFightMusic, endStateMusic, CrackSFX;
    Ref<ShakeData> CrackShake;
    Ref<AchievementData> tripleGargoyleAchieve;
    Ref<VirtualCamera> CameraRigTripleGargoyleBattle;
    Ref<Director> TL_TripleGargoyle;
    Ref<ViewCollider> trigger;
    Ref<Transform> puppets, doors, TripleGargoyle;
    Ref<Enemy> leftGargoyle, centerGargoyle, rightGargoyle;
    Ref<ParticleSystem> leftDoor, rightDoor;
    LocalizedString onWinTitle;
    /// Shows the seconds of sight left before each step.
    Ref<TripleGargoyleHUD> hud;
    bool inFight = false, inCutscene = false, inWin = false;

    FIELDS(Cat49Graph, FixGraph, currentTime, leftTankAnimator, centerTankAnimator, rightTankAnimator, bossFightMusic,
           endStateMusic, CrackSFX, CrackShake, tripleGargoyleAchieve, CameraRigTripleGargoyleBattle, TL_TripleGargoyle,
           trigger, puppets, doors, TripleGargoyle, leftGargoyle, centerGargoyle, rightGargoyle, leftDoor, rightDoor,
           onWinTitle, hud)

private:
    void OnStarted() override;
    void Update() override;

    void Crack(const char* state, std::string_view animation);
    /// Counts down the step's seconds while the hero is in sight; true once they are spent.
    bool Watched();
    void StartFight();
    void Win();
    void Finish();
};

}  // namespace Morvaine
