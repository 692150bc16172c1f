/*
 * Records the head's pose on each fixed step and sets the segments on older ones. Segment k reads
 * entry k * bodyPartsListDistance, so the first, farthest from the head, takes the oldest pose.
 * Init must run before the body follows, and again after the component was disabled.
 */
#include "enemies/snake_body_mover.hpp"

#include "engine/base/time.hpp"
#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(SnakeBodyMover);

void SnakeBodyMover::Init(int spacing, float speed) {
    const int count = static_cast<int>(bodyParts.size());
    bodyPartsListDistance = spacing;
    markerList.clear();
    maxSize = spacing * count;

    const float step = Time::FixedDelta * speed;
    const Vector3 right = headSpriteTransform->Right();
    const Quaternion rotation = headSpriteTransform->Rotation();
    // Starts far enough back for the last marker to land on the head: 4 parts at a spacing of 5
    // make 20 steps and 21 markers.
    Vector3 at = headSpriteTransform->Position() - right * (step * static_cast<float>(spacing * count));
    markerList.emplace_back(at, rotation);
    if (count > 0) bodyParts.front()->SetPositionAndRotation(at, rotation);
    for (const auto& part : bodyParts) {
        for (int i = 0; i < spacing; ++i) {
            at = at + right * step;
            markerList.emplace_back(at, rotation);
        }
        part->SetPositionAndRotation(markerList.back().position, rotation);
    }
    PlaceSegments();
    initialized = true;
}

void SnakeBodyMover::FixedUpdate() {
    if (!initialized) return;
    markerList.emplace_back(headSpriteTransform->Position(), headSpriteTransform->Rotation());
    if (std::ssize(markerList) > maxSize) {
        // Drops poses from the old end; each later pose then moves down the list, which carries
        // the segments forward.
        markerList.erase(markerList.begin(), markerList.end() - maxSize);
    }
    PlaceSegments();
}

void SnakeBodyMover::PlaceSegments() {
    for (size_t k = 0; k < bodyParts.size(); ++k) {
        // One whose place falls on the newest pose, or past it, keeps where it is.
        const auto index = static_cast<ptrdiff_t>(k) * bodyPartsListDistance;
        if (index >= std::ssize(markerList) - 1) continue;
        const Marker& marker = markerList[static_cast<size_t>(index)];
        bodyParts[k]->SetPositionAndRotation(marker.position, marker.rotation);
    }
}

}  // namespace Morvaine
