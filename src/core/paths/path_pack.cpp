/*
 * Spreads evenly spaced points along a chain of curves, and keeps a path as JSON text inside a
 * component. A PathPack that comes without points computes them when validated. A PathReference
 * that uses no asset parses its text on creation instead, and takes points and length as written
 * there. Serializing writes the same fields back from whichever pack is current.
 */
#include "core/paths/path_pack.hpp"

#include "engine/content/json.hpp"
#include "engine/engine.hpp"

namespace Morvaine {

REGISTER(PathPack);
REGISTER(PathReference);

namespace {

/// Walks the curves in short chords and drops a point after every spacing, and one at the end of an open path.
void SpreadPoints(PathPack& path) {
    // 200 chords for each curve, ten times what followers measure with.
    constexpr int chords = 10 * BezierCurve::Resolution;
    Vector3 previous = path.curves.front().startPosition;
    path.pathPoints = {previous};
    path.pathLength = 0;
    // The start is point 0, so the count of points gives the next distance: 3 points at a spacing
    // of 0.5 put the next at 1.5. Multiplying avoids the drift of repeated adding.
    const auto nextDrop = [&path] { return path.spaceBetweenPoints * static_cast<float>(path.pathPoints.size()); };
    for (const BezierCurve& curve : path.curves) {
        for (int i = 1; i <= chords; ++i) {
            const Vector3 point = curve.GetTransitionPoint(static_cast<float>(i) / chords);
            const float reached = path.pathLength + (point - previous).Length();
            // One chord may take several points. With a spacing of 0.1 and 3 points, a chord from
            // 0.25 to 0.45 gets them at 0.3 and 0.4, a quarter and three quarters along.
            while (nextDrop() <= reached) {
                path.pathPoints.push_back(Lerp(previous, point, InverseLerp(path.pathLength, reached, nextDrop())));
            }
            path.pathLength = reached;
            previous = point;
        }
    }
    const bool endHasPoint = (path.pathPoints.back() - previous).Length() < path.spaceBetweenPoints / 100;
    // A last point that all but meets the end gives way to the exact end, or on a loop to the
    // start it would double. A length of 2 at a spacing of 0.5 leaves 5 points open and 4 looped.
    // The start itself is never removed.
    if (endHasPoint && path.pathPoints.size() > 1) path.pathPoints.pop_back();
    if (!path.loop) path.pathPoints.push_back(previous);
}

Json ToJson(Vector3 point) {
    Json json;
    json["x"] = point.x;
    json["y"] = point.y;
    json["z"] = point.z;
    return json;
}

float ToFloat(const Json& json) { return static_cast<float>(json.AsNumber()); }

Vector3 ToPoint(const Json& json) { return {ToFloat(json.Get("x")), ToFloat(json.Get("y")), ToFloat(json.Get("z"))}; }

// Reading and writing share this table, so their keys cannot drift apart.
constexpr std::pair<const char*, Vector3 BezierCurve::*> ControlPoints[] = {
    {"startPosition", &BezierCurve::startPosition},
    {"startTangent", &BezierCurve::startTangent},
    {"endTangent", &BezierCurve::endTangent},
    {"endPosition", &BezierCurve::endPosition}};

}  // namespace

void PathPack::OnValidate() {
    if (!pathPoints.empty() || curves.empty()) return;
    // With a spacing of zero the dropping loop would never get past the end of a chord.
    if (spaceBetweenPoints < 0.001f) throw ContentError("spaceBetweenPoints must be at least 0.001");
    SpreadPoints(*this);
}

void PathReference::OnCreated() {
    if (!UsingAsset()) SelfDeserialize();
}

Ref<PathPack> PathReference::PathPack() {
    if (!pathPack) SelfDeserialize();
    return pathPack;
}

void PathReference::SelfDeserialize() {
    const Json json = UsingAsset() ? Json() : Json::Parse(serializedPath);
    // The type needs its full name, since the method PathPack hides it here.
    ownPath = std::make_unique<Morvaine::PathPack>();
    ownPath->spaceBetweenPoints = ToFloat(json.Get("spaceBetweenPoints"));
    ownPath->loop = json.Get("loop").AsBool();
    for (const Json& written : json.Get("curves").Elements()) {
        BezierCurve& curve = ownPath->curves.emplace_back();
        for (const auto& [name, point] : ControlPoints) curve.*point = ToPoint(written.Get(name));
    }
    for (const Json& point : json.Get("pathPoints").Elements()) ownPath->pathPoints.push_back(ToPoint(point));
    ownPath->pathLength = ToFloat(json.Get("pathLength"));
    // ownPath keeps the pack alive for as long as this component; setting pathPack spares later
    // calls the parsing.
    pathPack = ownPath.get();
}

// Needs pathPack to be set already.
void PathReference::SelfSerialize() {
    Json curves = Json::MakeArray(), points = Json::MakeArray();
    for (const BezierCurve& curve : pathPack->curves) {
        Json written;
        for (const auto& [name, point] : ControlPoints) written[name] = ToJson(curve.*point);
        curves.Append(std::move(written));
    }
    for (const Vector3 point : pathPack->pathPoints) points.Append(ToJson(point));

    Json json;
    json["spaceBetweenPoints"] = pathPack->spaceBetweenPoints;
    json["loop"] = pathPack->loop;
    json["curves"] = std::move(curves);
    json["pathPoints"] = std::move(points);
    json["pathLength"] = pathPack->pathLength;
    serializedPath = json.Dump();
}

}  // namespace Morvaine
