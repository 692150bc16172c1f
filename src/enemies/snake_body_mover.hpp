#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine {

/// A pose that the head had.
struct Marker {
    Vector3 position;
    Quaternion rotation;

    Marker() = default;
    Marker(Vector3 position, Quaternion rotation = {}) : position(position), rotation(rotation) {}
};

/// Lays a serpent's segments along the path that its head took: each stands where the head was so many steps ago.
class SnakeBodyMover : public Component {
public:
    Ref<Transform> headSpriteTransform;
    /// The farthest from the head first.
    std::vector<Ref<Transform>> bodyParts;
    /// Oldest first.
    std::vector<Marker> markerList;
    int maxSize = 0;
    /// Recorded poses (fixed steps) between two segments.
    int bodyPartsListDistance = 0;
    bool initialized = false;

    /// Lays the body out straight behind the head, for a head that moves `speed` units a second.
    void Init(int spacing, float speed);

    void OnDisabled() override { initialized = false; }

    FIELDS(SnakeBodyMover, Component, headSpriteTransform, bodyParts)

private:
    void FixedUpdate() override;
    void PlaceSegments();
};

}  // namespace Morvaine
