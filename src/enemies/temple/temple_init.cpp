// The start-up tasks of the temple's enemies. Each lists its graph parameters; those named as a field of its record
// are copied by Copy, and Init writes only what is derived or armed.

#include "data/enemies/temple_settings.hpp"
#include "enemies/tasks/axe_enemy_init.hpp"

namespace Morvaine::Graphs::AI {

template <class Settings, Ref<Settings> TempleSettings::* Member>
using TempleInit = InitFrom<Settings, &AreasSettings::temple, Member>;

class HatchetManInit : public Init::BaseAxeEnemyInit {
public:
    Param<float> deathWaitTime;
    Param<Vector2> idleJumpVelocityX, idleJumpVelocityY;

    static HatchetManSettings& Record() {
        return TempleInit<HatchetManSettings, &TempleSettings::hatchetMan>::Record();
    }
    EnemyData& Init() override {
        HatchetManSettings& record = Record();
        SetupBaseVariables(record);
        Copy(*this, record);
        idleJumpVelocityX = record.IdleJumpVelocityXRange;
        idleJumpVelocityY = record.IdleJumpVelocityYRange;
        return record;
    }

    FIELDS(HatchetManInit, Init::BaseAxeEnemyInit, deathWaitTime, idleJumpVelocityX, idleJumpVelocityY)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.HatchetManInit", Graphs::AI::HatchetManInit);

}  // namespace Morvaine
