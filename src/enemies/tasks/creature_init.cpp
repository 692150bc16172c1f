// The start-up tasks of harmless scene creatures: they only write their graph's parameters.

#include "data/enemies/areas_settings.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/scene_objects_settings.hpp"
#include "engine/graph/task.hpp"

namespace Morvaine::Graphs::AI {

namespace {

// Looked up afresh on each call and returned by reference, so the tasks below read the current
// settings and copy only the values they assign.
const SceneObjectsSettings& Animals() { return GameSettings::SceneObjects(); }

}  // namespace

// Overwrites all seven of its parameters from the settings each time it runs, so a value typed
// into the graph for one of them does not outlast this task. Tasks that read them must come after
// it.
struct DogInit : ActionTask {
    Param<float> WaitTime, FollowStopDistance, IdleSitTime, IdleStandTime;
    Param<Vector2> ThrowBallVelocity, IdleWalkSpeedRange, FollowRunSpeed;

    void OnExecute() override {
        const SceneObjectsSettings& dog = Animals();
        WaitTime = dog.DogWaitTime();
        FollowStopDistance = dog.DogFollowStopDistance();
        ThrowBallVelocity = dog.DogThrowBallVelocity();
        IdleSitTime = dog.DogIdleSitTime();
        IdleStandTime = dog.DogIdleStandTime();
        IdleWalkSpeedRange = dog.DogIdleWalkSpeedRange();
        FollowRunSpeed = dog.DogFollowRunSpeed();
        // Ends within the same call and reports success; nothing here runs over several frames.
        EndAction(true);
    }

    FIELDS(DogInit, ActionTask, WaitTime, FollowStopDistance, IdleSitTime, IdleStandTime, ThrowBallVelocity,
           IdleWalkSpeedRange, FollowRunSpeed)
};

// Takes its values one by one, because the settings hold the hop's length as a single number while
// the graph wants a vector.
struct FrogInit : ActionTask {
    Param<float> jumpTime;
    /// Always level: a frog hops along the ground.
    Param<Vector2> jumpDistance;
    Param<Vector2> idleWaitRange;

    void OnExecute() override {
        jumpTime = Animals().FrogJumpDuration();
        // A length of 3 becomes (3, 0).
        jumpDistance = Vector2(Animals().FrogJumpDistance(), 0);
        idleWaitRange = Animals().FrogIdleWaitRange();
        EndAction(true);
    }

    FIELDS(FrogInit, ActionTask, jumpTime, jumpDistance, idleWaitRange)
};

// Four values are the rat's own; the ground ray's length comes from a setting whose name is not
// tied to the rat.
struct RatInit : ActionTask {
    Param<Vector2> runDistanceRange, ratIdleWaitRange;
    Param<float> runSpeed, actionChance, findGroundRaycastDistance;

    void OnExecute() override {
        runDistanceRange = Animals().RatRunDistanceRange();
        ratIdleWaitRange = Animals().RatIdleWaitRange();
        runSpeed = Animals().RatRunSpeed();
        actionChance = Animals().RatActionChance();
        findGroundRaycastDistance = Animals().FindGroundRaycastDistance();
        EndAction(true);
    }

    FIELDS(RatInit, ActionTask, runDistanceRange, ratIdleWaitRange, runSpeed, actionChance, findGroundRaycastDistance)
};

// Its settings carry no raven prefix, unlike those of the other animals, so a change to
// XVelocityRange, YVelocityRange or TimeToDisable lands here.
struct RavenInit : ActionTask {
    Param<Vector2> xVelocityRange, yVelocityRange;
    Param<float> timeToDisable;

    void OnExecute() override {
        xVelocityRange = Animals().XVelocityRange();
        yVelocityRange = Animals().YVelocityRange();
        timeToDisable = Animals().TimeToDisable();
        EndAction(true);
    }

    FIELDS(RavenInit, ActionTask, xVelocityRange, yVelocityRange, timeToDisable)
};

/// The dead cultist walks with the living one's patrol.
struct DeadLazyCultistInit : ActionTask {
    Param<Vector2> patrolSpeedRange;
    Param<float> patrolIdleTime, patrolWalkTime;

    void OnExecute() override {
        // Needs the cathedral's settings and their lazyCultist record to be in place before this
        // task runs, as both are dereferenced here.
        const LazyCultistSettings& cultist = *GameSettings::Areas().cathedral->lazyCultist;
        patrolSpeedRange = cultist.PatrolSpeedRange;
        patrolIdleTime = cultist.PatrolIdleTime;
        patrolWalkTime = cultist.PatrolWalkTime;
        EndAction(true);
    }

    FIELDS(DeadLazyCultistInit, ActionTask, patrolSpeedRange, patrolIdleTime, patrolWalkTime)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

// The text is written out apart from the type, so renaming or moving a struct does not change the
// name it is registered under.
REGISTER_AS("Morvaine.Graphs.AI.DogInit", Graphs::AI::DogInit);
REGISTER_AS("Morvaine.Graphs.AI.FrogInit", Graphs::AI::FrogInit);
REGISTER_AS("Morvaine.Graphs.AI.RatInit", Graphs::AI::RatInit);
REGISTER_AS("Morvaine.Graphs.AI.RavenInit", Graphs::AI::RavenInit);
REGISTER_AS("Morvaine.Graphs.AI.DeadLazyCultistInit", Graphs::AI::DeadLazyCultistInit);

}  // namespace Morvaine
