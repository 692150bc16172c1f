/*
 * Reads clips written as poses keyed by time and turns them into one track of keys per property,
 * which it can then evaluate at a given time. ReadMembers first gathers the style (named poses,
 * ease, rate), then feeds the timed members to a ClipBuilder, and has it finish the tracks once
 * loop and length are known. In playback KeyAt finds the segment and Evaluate works out a number
 * in it, while Words turns word keys into values of a wanted type. A number that is NaN stands for
 * the property's rest value throughout.
 */
#include "engine/animation/clip.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/content/reader.hpp"

namespace Morvaine::inline Engine {

REGISTER(AnimationClip);

namespace {

// Ends the recursion of a pose that names itself, directly or through others.
constexpr int DeepestPose = 16;

// The cast matters: isdigit is undefined for a negative char.
bool IsTime(const std::string& name) { return !name.empty() && std::isdigit(static_cast<unsigned char>(name[0])); }

// A key whose numbers are NaN, which Evaluate replaces with the rest value it is given.
ClipTrack::Key RestKey(float time, Ease ease) {
    ClipTrack::Key key{time, ease, {}, {}};
    key.numbers.fill(std::numeric_limits<float>::quiet_NaN());
    return key;
}

/// Returns how many numbers the value gives.
int ReadValue(const Reader& value, ClipTrack::Key& key) {
    const Json& json = value.json;
    // Null leaves the key at rest.
    if (json.IsNull()) return 0;
    if (json.IsBool() || json.IsNumber()) {
        key.numbers[0] = json.IsBool() ? json.AsBool() : static_cast<float>(json.AsNumber());
        return 1;
    }
    if (json.IsString() && json.AsString().starts_with('#')) {
        const auto color = value.As<Color>();
        // A colour fills four numbers, and the fifth keeps its NaN.
        key.numbers = {color.r, color.g, color.b, color.a, key.numbers.back()};
        return 4;
    }
    if (json.IsString()) {
        key.word = json.AsString();
        return 0;
    }
    if (!json.IsArray() || value.Count() > key.numbers.size())
        value.Expected("a flag, a word, a colour or up to five numbers");
    for (size_t i = 0; i < value.Count(); ++i) key.numbers[i] = value[i].As<float>();
    return static_cast<int>(value.Count());
}

/// The slope at a key between two segments: flat where the motion turns, so that nothing overshoots.
float FlowingSlope(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

// Maps 0 to 0 and, except for Step, 1 to 1. Back overshoots on the way, with about 1.09 at t =
// 0.5. Step holds the old value until KeyAt moves on to the next key. Smooth does not come here,
// as Evaluate handles it.
float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left * left;
        case Ease::Back: return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::Step: return 0;
        default: return t;
    }
}

/// Turns whole poses, keyed by time, into one track for each property.
class ClipBuilder {
public:
    ClipBuilder(AnimationClip& clip, const ClipStyle& style) : clip(clip), style(style) {}

    void AddKey(float keyTime, const Reader& key) {
        time = keyTime;
        ease = key.Has("ease") ? key["ease"].As<Ease>() : style.ease;
        // Notes the times at which a named pose sets the whole figure; Finish needs them.
        if (key.json.IsString() || key.Has("pose")) wholeKeys.push_back(RestKey(time, ease));
        AddPose(key, 0);
    }

    void Finish() {
        for (ClipTrack& track : clip.tracks) {
            // What one named pose moves is at rest in the poses that leave it out.
            if (std::ranges::find(posed, track.property) != posed.end()) {
                // If the pose at 0 moves an arm and the pose at 1 does not mention it, the arm
                // gets a rest key at 1. A property given just inline in keys gets none, and moves
                // straight on to its next key.
                for (const ClipTrack::Key& key : wholeKeys) AddIfMissing(track, key);
            }
            // Gives the track a key at 0, so there is a value to start from however late its first
            // written key comes.
            AddIfMissing(track, RestKey(0, style.ease));
            // Keys arrive in source order with the rest keys after them, but KeyAt needs them by
            // time. The closing key below also relies on this, as it copies the first one.
            std::ranges::sort(track.keys, {}, &ClipTrack::Key::time);
            if (clip.loops) {
                // Repeats the first key at the end, so the loop closes without a jump. It may
                // simply be appended, because ReadMembers refuses a length short of the last key.
                ClipTrack::Key closing = track.keys.front();
                closing.time = clip.length;
                AddIfMissing(track, closing);
            }
        }
    }

private:
    static void AddIfMissing(ClipTrack& track, const ClipTrack::Key& key) {
        if (std::ranges::find(track.keys, key.time, &ClipTrack::Key::time) == track.keys.end())
            track.keys.push_back(key);
    }

    void AddPose(const Reader& pose, int depth) {
        if (pose.json.IsString()) return AddNamedPose(pose, depth);
        // Named poses go in before the key's own values, and later names after earlier ones. As
        // AddValue replaces what is there, the later one wins.
        if (pose.json.Get("pose").IsArray()) {
            const Reader names = pose["pose"];
            for (size_t i = 0; i < names.Count(); ++i) AddNamedPose(names[i], depth);
        } else if (pose.Has("pose")) {
            AddNamedPose(pose["pose"], depth);
        }
        pose.ForEachMember([&](const std::string& name, const Reader& value) {
            if (name == "call") {
                AddEvent(value);
            } else if (name != "pose" && name != "ease") {
                AddValue(name, value, depth > 0);
            }
        });
    }

    void AddNamedPose(const Reader& nameReader, int depth) {
        const auto name = nameReader.As<std::string>();
        const Json* pose = style.poses.Find(name);
        // Works as an empty pose unless the style defines one of that name. Its key is still noted
        // as whole, so posed properties return to rest.
        if (!pose && name == "rest") return;
        if (!pose) nameReader.Expected("the name of a pose");
        if (depth > DeepestPose) nameReader.Fail("the pose is built on itself");
        AddPose(Reader(*pose, nameReader, name), depth + 1);
    }

    void AddValue(const std::string& property, const Reader& value, bool fromPose) {
        auto track = std::ranges::find(clip.tracks, property, &ClipTrack::property);
        if (track == clip.tracks.end()) {
            track = clip.tracks.emplace(track);
            track->property = property;
        }
        if (fromPose) posed.push_back(property);
        // Drops what an earlier pose set at this same time.
        std::erase_if(track->keys, [this](const ClipTrack::Key& key) { return key.time == time; });
        // The width is the largest count of numbers in any key; a track of words alone stays at 0.
        track->width = std::max(track->width, ReadValue(value, track->keys.emplace_back(RestKey(time, ease))));
    }

    void InsertEvent(const ClipEvent& event) {
        // Keeps events in order of time, and those of one time in the order written, which is the
        // order RaiseEvents walks them.
        clip.events.insert(std::ranges::upper_bound(clip.events, time, {}, &ClipEvent::time), event);
    }

    void AddEvent(const Reader& call) {
        if (call.json.IsString()) return InsertEvent({time, call.json.AsString(), {}});
        // A list in first place marks a list of calls: ["hit", 3] is one call with an argument,
        // [["hit", 3], ["step"]] is two.
        if (call.Count() > 0 && call[0].json.IsArray()) {
            for (size_t i = 0; i < call.Count(); ++i) AddEvent(call[i]);
            return;
        }
        if (call.Count() < 1 || call.Count() > 2)
            call.Expected("a method, [method, argument] or a list of those lists");
        InsertEvent({time, call[0].As<std::string>(), call.Count() == 2 ? call[1].json : Json()});
    }

    AnimationClip& clip;
    const ClipStyle& style;
    float time = 0;
    Ease ease = Ease::Smooth;
    std::vector<ClipTrack::Key> wholeKeys;
    std::vector<std::string> posed;
};

}  // namespace

// The last key at or before the time: with keys at 0, 0.5 and 1, a time of 0.7 gives index 1.
// Times before the second key give 0.
size_t ClipTrack::KeyAt(float time) const {
    size_t key = 0;
    while (key + 1 < keys.size() && keys[key + 1].time <= time) ++key;
    return key;
}

float ClipTrack::Evaluate(size_t key, float time, int number, float rest, bool loops) const {
    const auto valueAt = [&](size_t index) {
        const float value = keys[index].numbers[static_cast<size_t>(number)];
        return std::isnan(value) ? rest : value;
    };
    const size_t next = key + 1, last = keys.size() - 1;
    const float from = valueAt(key);
    // The last key's value holds from there on.
    if (key == last) return from;
    const float rise = valueAt(next) - from;
    if (rise == 0) return from;
    const float span = keys[next].time - keys[key].time, t = (time - keys[key].time) / span;
    // The ease belongs to the key being approached, not to the one being left.
    if (keys[next].ease != Ease::Smooth) return from + rise * Eased(keys[next].ease, t);

    const auto slopeAfter = [&](size_t index) {
        return (valueAt(index + 1) - valueAt(index)) / (keys[index + 1].time - keys[index].time);
    };
    // In a loop the neighbours wrap round: the last segment comes before the first, and the first
    // after the last, so the speed is continuous over the seam. Without a loop the motion starts
    // and ends at rest.
    const float before = key > 0 ? slopeAfter(key - 1) : loops ? slopeAfter(last - 1) : 0;
    const float after = next < last ? slopeAfter(next) : loops ? slopeAfter(0) : 0;
    // A cubic curve with these slopes, scaled by the span to fit t from 0 to 1. Neighbouring
    // slopes of 1 and 3 give 1.5 at their key, and with both ends flat the middle lies at half the
    // rise.
    const float leaving = FlowingSlope(before, rise / span) * span, arriving = FlowingSlope(rise / span, after) * span;
    return from + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

const std::vector<Value>& ClipTrack::Words(const Type& type, const std::string& file) const {
    // Parsed once for each type. The list sits behind a shared pointer, so a reference handed out
    // earlier stays good when this cache grows.
    for (const auto& [known, words] : wordsByType) {
        if (known == &type) return *words;
    }
    const ReadContext context{file + ": " + property};
    const auto words = std::make_shared<std::vector<Value>>(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        // A key without a word leaves an empty Value in its place, so the indices still match the
        // keys.
        if (keys[i].word.empty()) continue;
        (*words)[i] = Value(type);
        Reader(Json(keys[i].word), context).ReadInto((*words)[i].GetPlace());
    }
    return *wordsByType.emplace_back(&type, words).second;
}

bool ClipStyle::ReadMember(const std::string& name, const Reader& value) {
    if (name == "poses") {
        value.ForEachMember([this](const std::string& pose, const Reader& values) { poses[pose] = values.json; });
    } else if (name == "ease") {
        value.Read(ease);
    } else if (name == "rate") {
        value.Read(rate);
        if (rate <= 0) value.Expected("a rate above 0");
    } else {
        return false;
    }
    return true;
}

bool AnimationClip::IsClipMember(const std::string& name) {
    return IsTime(name) || name == "length" || name == "loop" || name == "poses" || name == "ease" || name == "rate";
}

void AnimationClip::ReadMembers(const Reader& reader, ClipStyle style) {
    source = reader.Where();
    // A pass of its own, because poses, ease and rate may be written after the keys that depend on
    // them. The style is a copy, so the caller's stays as it was.
    reader.ForEachMember([&](const std::string& member, const Reader& value) { style.ReadMember(member, value); });

    ClipBuilder builder(*this, style);
    float lastKey = 0;
    reader.ForEachMember([&](const std::string& member, const Reader& key) {
        if (!IsTime(member)) return;
        float time = 0;
        const char* end = member.data() + member.size();
        // The whole name must be read as a number, so "1.5s" fails.
        if (std::from_chars(member.data(), end, time).ptr != end) key.Fail("the key's name is not a time");
        lastKey = std::max(lastKey, time / style.rate);
        // Written times are divided by the rate: at a rate of 10, the key "5" lies at 0.5 s.
        builder.AddKey(time / style.rate, key);
    });

    // "loop" may give the length in place of true.
    const bool loopGivesLength = reader.json.Get("loop").IsNumber();
    loops = loopGivesLength || (reader.Has("loop") && reader["loop"].As<bool>());
    // A number under "loop" takes precedence over "length".
    if (loopGivesLength || reader.Has("length")) {
        const Reader given = reader[loopGivesLength ? "loop" : "length"];
        length = given.As<float>() / style.rate;
        if (length <= 0 || length < lastKey) given.Expected("a length above 0 that reaches the last key");
    } else if (lastKey > 0) {
        // With a single key at 0 the clip keeps the length it already had.
        length = lastKey;
    }
    // Has to come last, since closing a loop uses both `loops` and `length`.
    builder.Finish();
}

// Makes a still clip of one key at time 0, leaving length and looping alone.
void AnimationClip::ReadPose(const Reader& reader, const ClipStyle& style) {
    source = reader.Where();
    ClipBuilder builder(*this, style);
    builder.AddKey(0, reader);
    builder.Finish();
}

void AnimationClip::Read(const Reader& reader) {
    reader.ForEachMember([](const std::string& member, const Reader& value) {
        // Unknown members are refused here, while ReadMembers passes over them in silence.
        if (member != "type" && !IsClipMember(member))
            value.Fail("a clip has times, length, loop, poses, ease and rate");
    });
    ReadMembers(reader, {});
}

}  // namespace Morvaine::inline Engine
