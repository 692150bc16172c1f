/*
 * Works out what each virtual camera sees and which one leads. Enabled cameras keep themselves in
 * a shared list, from which Leader picks. UpdateShot finds the target, confines it, damps the way
 * there, moves the object, and then lays the noise over the result.
 */
#include "engine/camera/virtual_camera.hpp"

#include "engine/base/live_list.hpp"
#include "engine/camera/noise.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"

namespace Morvaine::inline Engine {

REGISTER(CameraConfiner);
REGISTER(VirtualCamera);

namespace {

LiveList<VirtualCamera> cameras;

float ConfineAxis(float value, float center, float slack) {
    return slack > 0 ? Clamp(value, center - slack, center + slack) : center;
}

// The share of the lag that stays depends on time, not on the number of frames. With a damping of
// 1, a step of 0.5 s leaves 0.01^0.5 = 0.1 of the lag, and a second one leaves 0.01.
float Damp(float from, float to, float damping) {
    constexpr float LagLeft = 0.01f;
    return damping > 0 ? Lerp(to, from, std::pow(LagLeft, Time::Delta() / damping)) : to;
}

}  // namespace

Shot Shot::Mix(const Shot& from, const Shot& to, float weight) {
    return {Lerp(from.position, to.position, weight), from.roll + DeltaAngle(from.roll, to.roll) * Clamp01(weight),
            Lerp(from.orthographicSize, to.orthographicSize, weight)};
}

Vector2 CameraConfiner::Confine(Vector2 center, Vector2 halfView) const {
    if (!boundingShape || !IsEnabled()) return center;
    const Bounds bounds = boundingShape->GetBounds();
    const Vector2 extents = bounds.extents + Vector2{0, overTop / 2};
    // Middle and extents both grow by half of overTop, which raises the top edge by all of it and
    // leaves the bottom edge in place.
    const Vector2 middle = Vector2(bounds.center) + Vector2{0, overTop / 2};
    const Vector2 slack = extents - halfView;
    return {ConfineAxis(center.x, middle.x, slack.x), ConfineAxis(center.y, middle.y, slack.y)};
}

void VirtualCamera::OnEnabled() { cameras.Add(this); }

void VirtualCamera::OnDisabled() { cameras.Remove(this); }

VirtualCamera* VirtualCamera::Leader() {
    VirtualCamera* leader = nullptr;
    cameras.ForEach([&](VirtualCamera& camera) {
        if (!leader || camera.priority >= leader->priority) leader = &camera;
    });
    return leader;
}

const Shot& VirtualCamera::UpdateShot(float aspect) {
    const int64_t frame = Time::FrameCount();
    if (lastFrame == frame) return shot;
    const Ref<CameraConfiner> confiner = GetComponent<CameraConfiner>();
    const ObjectId bounds = confiner ? confiner->boundingShape.Id() : ObjectId{};
    // An empty lastFrame equals no number, so the first update also cuts instead of easing.
    const bool continues = lastFrame == frame - 1 && bounds == lastBounds;
    lastFrame = frame;
    lastBounds = bounds;

    const Vector3 here = transform->Position();
    Vector2 position = follow ? follow->Position().XY() + offset : here.XY();
    // Confined before it is damped, the view eases to a stop at a wall.
    if (confiner) position = confiner->Confine(position, {orthographicSize * aspect, orthographicSize});
    if (follow) {
        if (continues) position = {Damp(here.x, position.x, damping.x), Damp(here.y, position.y, damping.y)};
        transform->SetPosition({position, here.z});
    }

    shot = {position, SignedAngle({0, 1}, transform->Up()), orthographicSize};
    if (const Ref<CameraNoise> noise = GetComponent<CameraNoise>(); noise && noise->IsEnabled()) {
        noise->Advance(Time::Delta());
        // The noise goes into the shot and not the transform; otherwise the next frame would damp
        // from a shaken position and the shake would build up in the camera's path.
        shot.position += noise->Offset();
        shot.roll += noise->Roll();
    }
    return shot;
}

}  // namespace Morvaine::inline Engine
