#pragma once

#include "engine/scene/transform.hpp"

namespace Morvaine::TransformExtensions {

/// The first descendant, depth first, whose name contains the text in any case.
Ref<Transform> SearchChildren(const Transform& parent, std::string_view desiredName);
std::vector<std::string> GetChildrenName(const Transform& parent);
/// Scales about a point in the world. The change along x moves the position on every axis.
void ScaleAround(Transform& target, Vector3 pivot, Vector3 newScale);

}  // namespace Morvaine::TransformExtensions
