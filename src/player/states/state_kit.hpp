#pragma once

// What a state's code reaches for.
#include "data/settings/player_settings.hpp"
#include "data/skill_effects/hit_effects.hpp"
#include "engine/base/time.hpp"
#include "input/input_handlers.hpp"
#include "player/player_controller.hpp"
#include "player/states/air_states.hpp"
#include "player/states/bow_states.hpp"
#include "player/states/crouched_states.hpp"
#include "player/states/defence_states.hpp"
#include "player/states/ground_states.hpp"
#include "player/states/injury_states.hpp"
#include "player/states/melee_states.hpp"
#include "player/states/release_states.hpp"
#include "player/states/rope_states.hpp"
#include "player/states/special_states.hpp"

namespace Morvaine {

namespace Anim = PlayerAnimations;
using Keys = PlayerBlackboard;

}  // namespace Morvaine
