#pragma once

#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {

/// What a change of parent leaves as it is.
enum class Keep { WorldPose, LocalPose };

/// Where an object is, and its place in the tree. Every scene object has one.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return position; }
    Quaternion LocalRotation() const { return rotation; }
    Vector3 LocalEulerAngles() const { return rotation.EulerAngles(); }
    Vector3 LocalScale() const { return scale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return World().position; }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The product of the scales from the root down.
    Vector3 LossyScale() const { return World().scale; }
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 newPosition, Quaternion newRotation);

    /// Its x is exactly 1 for a character facing right and -1 for one facing left.
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    void SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation({1, 0, 0}, direction)); }
    /// Turns about its own axes.
    void Rotate(float x, float y, float z) { SetLocalRotation(rotation * Quaternion::Euler(x, y, z)); }
    /// Moves along its own axes, ignoring scale.
    void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    /// Local to world, in the plane.
    const Affine& Matrix() const { return World().matrix; }

    /// Differs from its last reading whenever the world pose may have changed since.
    uint32_t Version() const { return World(), version; }
    /// `moved(context)` is called when the world pose goes out of date, once until it is next read, but not for a
    /// glide. There is one watcher, the physics; it must only take note.
    void Watch(void (*moved)(void*), void* context);
    /// The context given to Watch with `moved`, or null while something else or nothing watches.
    void* WatchedBy(void (*moved)(void*)) const { return watcher == moved ? watcherContext : nullptr; }
    /// Sets the local pose without telling the watchers here or below: for drawing a body between its steps, and
    /// for putting it back. A later move tells them as usual.
    void Glide(Vector3 localPosition, Quaternion localRotation);

    /// Null for a root.
    Ref<Transform> Parent() const { return parent; }
    Transform& Root();
    /// A destroyed or null parent makes it a root of the scene that it is in.
    void SetParent(Transform* newParent, Keep keep = Keep::WorldPose);
    /// In order. Copy the list before reparenting or destroying what is in it.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws std::out_of_range.
    Ref<Transform> GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// True for itself too.
    bool IsChildOf(const Transform* ancestor) const;
    /// A child by name, or a descendant by "Child/Grandchild".
    Ref<Transform> Find(std::string_view path) const;
    /// The nearest descendant of this name, at any depth.
    Ref<Transform> FindDeep(std::string_view name) const;

    void OnFieldWritten(const void*) override { Invalidate(); }

    FIELDS(Transform, Component, position, rotation, scale)

private:
    friend class Lifecycle;
    struct Pose {
        Vector3 position, scale;
        Quaternion rotation;
        Vector3 axes[3];
        Affine matrix;
    };
    const Pose& World() const {
        if (outdated) Recompute();
        return world;
    }
    void Recompute() const;
    void Invalidate();
    void InvalidateQuietly();

    // A move of a crowd's bodies walks down through every transform below them: what that walk reads comes first,
    // in one line of the cache.
    mutable bool outdated = true;
    /// While outdated: whether the watchers here and below have been told.
    bool told = false;
    /// Its place among its parent's children, up to the last that freshChildren has room for.
    uint8_t indexInParent = 0;
    mutable uint32_t version = 0;
    void (*watcher)(void*) = nullptr;
    void* watcherContext = nullptr;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    /// A bit for each of the first children that may have been read or added since the last move told them: only
    /// those need the walk. Those past the bits are always walked.
    uint64_t freshChildren = 0;
    static constexpr size_t TrackedChildren = 64;
    void ChildrenChanged(size_t from);
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    mutable Pose world;
};

}  // namespace Morvaine::inline Engine
