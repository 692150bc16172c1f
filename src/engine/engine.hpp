#pragma once

// What nearly every component needs.

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/base/time.hpp"
#include "engine/scene/scene_object.hpp"
