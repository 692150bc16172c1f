/*
 * Turns a graph's list of weights into plain floats and back, keeping the order, so an index means
 * the same entry in both forms.
 */
#include "enemies/tasks/chance_lists.hpp"

namespace Morvaine {

std::vector<float> Weights(const ListRef& list) {
    std::vector<float> weights;
    if (!list) return weights;
    weights.reserve(list->items.size());
    for (const Value& item : list->items) {
        // Stays 0 if the conversion writes nothing.
        float weight = 0;
        GraphTypes::Convert(item.GetPlace(), PlaceOfValue(weight));
        weights.push_back(weight);
    }
    return weights;
}

ListRef WeightList(const std::vector<float>& weights) {
    auto list = std::make_shared<GraphList>();
    list->element = &TypeOf<float>();
    for (const float weight : weights) list->items.push_back(Value::Of(weight));
    return list;
}

}  // namespace Morvaine
