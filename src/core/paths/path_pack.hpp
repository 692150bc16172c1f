#pragma once

#include "core/paths/bezier_curve.hpp"
#include "engine/content/asset.hpp"

namespace Morvaine {

/// A path of curves, with evenly spaced points along it for followers.
struct PathPack : Record {
    float spaceBetweenPoints = 0.2f;
    bool loop = false;
    std::vector<BezierCurve> curves;
    /// Content may leave these two out: they are then worked out from the curves.
    std::vector<Vector3> pathPoints;
    float pathLength = 0;

    void OnValidate() override;

    FIELDS(PathPack, Record, spaceBetweenPoints, loop, curves, pathPoints, pathLength)
};

/// A path in its object's own space: an asset, or JSON text that the component carries.
class PathReference : public Component {
public:
    Ref<Morvaine::PathPack> pathPack;
    std::string serializedPath;

    /// With neither an asset nor a text, an empty path.
    Ref<Morvaine::PathPack> PathPack();
    bool UsingAsset() const { return serializedPath.empty(); }
    /// Makes a path of its own from the text. What the text lacks is zero.
    void SelfDeserialize();
    void SelfSerialize();

    void OnCreated() override;

    FIELDS(PathReference, Component, pathPack, serializedPath)

private:
    std::unique_ptr<Morvaine::PathPack> ownPath;
};

}  // namespace Morvaine
