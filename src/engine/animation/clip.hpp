#pragma once

#include "engine/content/asset.hpp"
#include "engine/content/json.hpp"

namespace Morvaine::inline Engine {

/// How a value arrives at a key. Smooth flows through the keys, and slows where the motion turns or ends.
enum class Ease { Smooth, Linear, In, Out, Back, Step };

/// The keys of one property: "Child.field", ".field" of the object itself, or a bone of its rig.
struct ClipTrack {
    static constexpr int MostNumbers = 5;

    struct Key {
        float time = 0;
        Ease ease = Ease::Smooth;
        /// Not a number where the key leaves the property at rest.
        std::array<float, MostNumbers> numbers;
        /// A sprite's address, an enumeration's name or a text.
        std::string word;
    };

    std::string property;
    /// In order, the first at time 0.
    std::vector<Key> keys;
    /// The most numbers that a key gives; 0 for a track of words.
    int width = 0;

    /// The last key at or before the time.
    size_t KeyAt(float time) const;
    /// One of the numbers at a time, with `key` from KeyAt.
    float Evaluate(size_t key, float time, int number, float rest, bool loops) const;
    /// The keys' words as values of the field's type. An empty one leaves the field at rest.
    const std::vector<Value>& Words(const Type& type, const std::string& file) const;

private:
    mutable std::vector<std::pair<const Type*, std::shared_ptr<std::vector<Value>>>> wordsByType;
};

/// A registered method that a clip calls as its time passes.
struct ClipEvent {
    float time = 0;
    /// "Method" of the animator's object or its nearest ancestor that has it, or "Child.Method".
    std::string method;
    Json argument;
};

/// What the clips of one controller have in common.
struct ClipStyle {
    Json poses;
    Ease ease = Ease::Smooth;
    /// Written times per second.
    float rate = 1;

    /// Takes the member if it is "poses", "ease" or "rate".
    bool ReadMember(const std::string& name, const Reader& value);
};

/// Values and calls laid out in time. docs/content.md shows how one is written.
class AnimationClip : public Asset {
public:
    /// In seconds. A clip that gives no length and has no key after 0 lasts one.
    float length = 1;
    bool loops = false;
    std::vector<ClipTrack> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
    /// Where it is written, for messages.
    std::string source;

    /// True for a member that belongs to a clip, as against the state that it is written in.
    static bool IsClipMember(const std::string& name);
    /// Reads the clip's members and passes over the others.
    void ReadMembers(const Reader& reader, ClipStyle style);
    /// Makes it hold one pose.
    void ReadPose(const Reader& reader, const ClipStyle& style);
    void Read(const Reader& reader);

    FIELDS(AnimationClip, Asset)
};

}  // namespace Morvaine::inline Engine
