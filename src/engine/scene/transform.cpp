/*
 * Stores local poses and works out world poses only when they are read. A setter marks the
 * transform and all below it out of date and tells the watchers; World() then recomputes it from
 * its parent, which brings stale ancestors up to date first. So a transform that is up to date has
 * only such ancestors, and one that is out of date has nothing fresh below it. The early returns
 * and the bits in freshChildren rest on this.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <bit>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/lifecycle.hpp"

namespace Morvaine::inline Engine {
namespace {

/// An axis of scale 0 gives 0.
Vector3 Unscaled(Vector3 v, Vector3 scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

// The axes already carry the scale, so this both turns and stretches.
Vector3 Along(const Vector3 (&axes)[3], Vector3 v) { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }

}  // namespace

REGISTER(Transform);

void Transform::SetLocalPosition(Vector3 value) {
    position = value;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion value) {
    // Products of rotations, as in Rotate, drift away from unit length little by little.
    rotation = value.Normalized();
    Invalidate();
}

void Transform::SetLocalScale(Vector3 value) {
    scale = value;
    Invalidate();
}

void Transform::SetPosition(Vector3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

void Transform::SetRotation(Quaternion value) {
    // World is parent times local, so the parent's turn is taken off from the left: 120 degrees
    // under a parent at 90 about the same axis is stored as 30.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * value : value);
}

void Transform::SetPositionAndRotation(Vector3 newPosition, Quaternion newRotation) {
    SetPosition(newPosition);
    SetRotation(newRotation);
}

Vector3 Transform::TransformPoint(Vector3 local) const { return World().position + Along(World().axes, local); }

// Undoes each level from the root down, in the order position, rotation, scale. For a root at x =
// 10 with scale 2 and no turn, the world point x = 14 gives 4, then 2.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    if (parent) point = parent->InverseTransformPoint(point);
    return Unscaled(rotation.Inverse() * (point - position), scale);
}

void Transform::Recompute() const {
    world = {position,
             scale,
             rotation,
             {rotation * Vector3(scale.x, 0, 0), rotation * Vector3(0, scale.y, 0), rotation * Vector3(0, 0, scale.z)}};
    if (parent) {
        const Pose& above = parent->World();
        world.position = above.position + Along(above.axes, position);
        world.rotation = above.rotation * rotation;
        world.scale = above.scale * scale;
        // The axes pass through the parent's axes and not its rotation and scale, so they also
        // hold the shear that uneven scales give a turned child.
        for (Vector3& axis : world.axes) axis = Along(above.axes, axis);
    }
    world.matrix = {world.axes[0], world.axes[1], world.position};
    outdated = false;
    ++version;
    // Now that this one is fresh, the parent's next move has to reach it again.
    if (parent && indexInParent < TrackedChildren) parent->freshChildren |= uint64_t{1} << indexInParent;
}

void Transform::Invalidate() {
    // After a glide it is out of date but not told, and the walk must still go on.
    if (outdated && told) return;  // then all below is out of date and told too
    outdated = told = true;
    if (watcher) watcher(watcherContext);
    // A crowd's bodies move in every step, and of each one's children only those read since are not yet told.
    for (uint64_t fresh = std::exchange(freshChildren, 0); fresh != 0; fresh &= fresh - 1) {
        // Takes the lowest set bit, which the loop then clears: 0b1010 visits child 1, then child
        // 3. Children without a bit are already out of date and told.
        children[static_cast<size_t>(std::countr_zero(fresh))]->Invalidate();
    }
    for (size_t i = TrackedChildren; i < children.size(); ++i) children[i]->Invalidate();
}

void Transform::ChildrenChanged(size_t from) {
    // Those from `from` on have new places, and may be anything: they are walked at the next move.
    const auto below = [](size_t count) {
        // Shifting a 64-bit value by 64 is undefined, hence the separate case; below(3) is 0b111.
        return count >= TrackedChildren ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
    };
    for (size_t i = from; i < children.size(); ++i) {
        // A child past the bits gets 64, which Recompute takes as having none.
        children[i]->indexInParent = static_cast<uint8_t>(std::min(i, TrackedChildren));
    }
    // With five children, `from` 2 and bits 0b01001, the lower two places keep 0b01 and the rest
    // are set, giving 0b11101. Bits past the last child drop out.
    freshChildren = (freshChildren & below(from)) | (below(children.size()) & ~below(from));
}

// Leaves freshChildren as it is, so that a later Invalidate still finds the children whose
// watchers have not been told.
void Transform::InvalidateQuietly() {
    if (outdated) return;  // then all below is out of date too
    outdated = true;
    told = false;
    for (Transform* child : children) child->InvalidateQuietly();
}

void Transform::Glide(Vector3 localPosition, Quaternion localRotation) {
    position = localPosition;
    rotation = localRotation.Normalized();
    InvalidateQuietly();
}

void Transform::Watch(void (*moved)(void*), void* context) {
    watcher = moved;
    watcherContext = context;
}

Transform& Transform::Root() { return parent ? parent->Root() : *this; }

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent && !newParent->IsAlive()) newParent = nullptr;
    if (newParent == parent || !IsAlive()) return;
    if (newParent && newParent->IsChildOf(this))
        throw InvalidOperationError(Describe() + " cannot be its own ancestor");
    // A copy and not a reference, since the reads after Link overwrite the cached pose.
    const Pose before = World();
    Lifecycle::Link(*sceneObject, newParent, sceneObject->GetScene());
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(before.position, before.rotation);
        // A world scale of 2 under a parent of 4 becomes 0.5.
        SetLocalScale(parent ? Unscaled(before.scale, parent->LossyScale()) : before.scale);
    }
    // Comes after the pose is restored, so that components enabled by the new parent find the
    // object where it will stay.
    Lifecycle::Refresh(*sceneObject);
    if (!sceneObject->IsActiveInHierarchy()) return;
    // The list is kept for the next change, so that pooled effects move about without allocating; a change made
    // while it is walked gets a list of its own.
    static std::vector<Ref<Component>> spare;
    std::vector<Ref<Component>> moved = std::exchange(spare, {});
    const auto collect = [](Component& component, void* list) {
        static_cast<std::vector<Ref<Component>>*>(list)->push_back(&component);
        return false;
    };
    // Collected before any call, because OnParentChanged may alter the tree; each component is
    // then checked again just before its turn.
    Search(Scope::Children, Inactive::Skip, collect, &moved);
    for (Component* component : moved) {
        if (component && component->IsActiveAndEnabled()) Guarded(component, [&] { component->OnParentChanged(); });
    }
    // Clearing keeps the capacity, which is all that `spare` is for.
    moved.clear();
    spare = std::move(moved);
}

int Transform::SiblingIndex() const {
    // Searches the list, since indexInParent stops counting at 64.
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    const size_t from = static_cast<size_t>(SiblingIndex());
    std::erase(parent->children, this);
    const int to = Clamp(index, 0, parent->ChildCount());
    parent->children.insert(parent->children.begin() + to, this);
    // Only places from the lower of the two on have changed: moving D to 1 in A B C D gives A D B
    // C, and A keeps its bit.
    parent->ChildrenChanged(std::min(from, static_cast<size_t>(to)));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return this == ancestor || (parent && parent->IsChildOf(ancestor));
}

// The first child that matches decides: if the rest of the path is not below it, later children of
// the same name are not tried.
Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->Name() == path.substr(0, slash))
            return slash == path.npos ? child : child->Find(path.substr(slash + 1)).Get();
    }
    return nullptr;
}

// Goes level by level, so a nearer match wins over an earlier but deeper one. The queue grows
// while it is read, hence the index instead of an iterator.
Ref<Transform> Transform::FindDeep(std::string_view name) const {
    std::vector<Transform*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        Transform* next = queue[i];
        if (next->Name() == name) return next;
        queue.insert(queue.end(), next->children.begin(), next->children.end());
    }
    return nullptr;
}

}  // namespace Morvaine::inline Engine
