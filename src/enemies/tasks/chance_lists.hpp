#pragma once

#include "engine/graph/variables.hpp"

namespace Morvaine {

/// A graph's list of weights, one an action, as plain numbers. Null gives none.
std::vector<float> Weights(const ListRef& list);
/// A new graph list of these weights.
ListRef WeightList(const std::vector<float>& weights);

}  // namespace Morvaine
