#pragma once

#include "engine/animation/clip.hpp"

namespace Morvaine::inline Engine {

class SceneObject;

/// Parts of a component that clips name as if they were children: a rig's bones.
class PosableParts {
public:
    /// Empty when there is no such part. The place must last as long as the component.
    virtual Place FindPart(std::string_view name) = 0;

protected:
    ~PosableParts() = default;
};

/// Writes clips into the fields of one object and its descendants. A field rests at the value that it had when it
/// was first bound, and goes back to it once no clip keys it. It allocates only for a clip that is new to it.
class Poser {
public:
    explicit Poser(SceneObject& root);

    /// Finds the clip's fields ahead of its first use. Those that are missing are reported and left out.
    void Bind(const AnimationClip& clip);
    /// Lays the clip at a time over the pose being made; clips whose weights sum to 1 are mixed.
    void Add(const AnimationClip& clip, float seconds, float weight = 1);
    /// Writes the pose that was made. A `fade` below 1 keeps some of the pose that Hold remembered.
    void Write(float fade = 1);
    /// Remembers the pose last written, to fade from.
    void Hold();

    /// Calls the event's method. Throws ContentError when nothing has it.
    void Call(const AnimationClip& clip, const ClipEvent& event) const;

private:
    /// One number, flag or word that clips can write.
    struct Slot {
        enum class Kind : uint8_t { Float, Int, Flag, Turn, Word };
        Kind kind = Kind::Float;
        bool keyed = false, displaced = false;
        /// A rotation is three slots, of which the last writes.
        uint8_t axis = 0;
        float rest = 0, value = 0, shown = 0, held = 0;
        void* address = nullptr;
        const void* field = nullptr;
        Object* owner = nullptr;
        ObjectId ownerId;
        std::shared_ptr<Value> restWord;
        const Value *word = nullptr, *shownWord = nullptr;
    };
    struct Link {
        const ClipTrack* track = nullptr;
        const std::vector<Value>* words = nullptr;
        int number = 0;
        size_t slot = 0;
    };
    struct BoundClip {
        ObjectId clip;
        std::vector<Link> links;
    };
    struct Target {
        Object* owner = nullptr;
        Place place;
        const void* field = nullptr;
    };

    const std::vector<Link>& Links(const AnimationClip& clip);
    Target FindTarget(std::string_view property) const;
    void LinkTrack(const AnimationClip& clip, const ClipTrack& track, std::vector<Link>& links);
    size_t SlotFor(const Target& target, Slot::Kind kind, void* address, float rest, uint8_t axis = 0);
    bool Store(size_t index);

    SceneObject& root;
    std::vector<Slot> slots;
    std::vector<BoundClip> bound;
};

}  // namespace Morvaine::inline Engine
