/*
 * Finds or lists the children of a transform and rescales one about a fixed point. The search
 * covers all descendants, while the name list stops at direct children.
 */
#include "core/utils/transform_extensions.hpp"

#include "core/utils/string_utils.hpp"

namespace Morvaine::TransformExtensions {

Ref<Transform> SearchChildren(const Transform& parent, std::string_view desiredName) {
    for (Transform* child : parent.Children()) {
        if (StringExtensions::ContainsOtherString(desiredName, child->Name())) return child;
        // A child's whole subtree is searched before its next sibling is looked at.
        if (const Ref<Transform> found = SearchChildren(*child, desiredName)) return found;
    }
    return nullptr;
}

std::vector<std::string> GetChildrenName(const Transform& parent) {
    std::vector<std::string> names;
    for (const Transform* child : parent.Children()) names.push_back(child->Name());
    return names;
}

void ScaleAround(Transform& target, Vector3 pivot, Vector3 newScale) {
    // Must be read before the new scale is set, or it would come out as 1. From x = 2 to 3 it is
    // 1.5, so a target 4 from the pivot ends up 6 away.
    const float ratio = newScale.x / target.LocalScale().x;
    target.SetLocalScale(newScale);
    target.SetPosition(pivot + (target.Position() - pivot) * ratio);
}

}  // namespace Morvaine::TransformExtensions
