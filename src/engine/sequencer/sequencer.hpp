#pragma once

#include <memory>

#include "engine/content/asset.hpp"
#include "engine/scene/component.hpp"

namespace Morvaine::inline Engine {

class Director;

/// What a clip's behaviour and a track's mixer see of one evaluated frame.
struct ClipFrame {
    Director* director = nullptr;
    /// The track's bound object; null when the track is unbound.
    Object* bound = nullptr;
    float weight = 0;
    /// Seconds from the clip's start.
    double localTime = 0, duration = 0;
};

/// The data of one clip while the director plays; made afresh from the clip's template at every play.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
    virtual void OnGraphStart(Director&) {}
    /// The clip has become active.
    virtual void OnPlay(const ClipFrame&) {}
    /// Each frame while the clip is active, before its track's mixer.
    virtual void ProcessFrame(const ClipFrame&) {}
    /// The clip has stopped being active, or the director paused.
    virtual void OnPause(const ClipFrame&) {}
    virtual void OnGraphStop(Director&) {}
};

/// A clip as content writes it: a place on its track and what it carries.
struct ClipAsset : Object {
    /// Whether two clips of this kind mix where they overlap.
    virtual bool Blends() const { return false; }
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& director) const = 0;
    FIELDS(ClipAsset, void)
};

struct Clip {
    double start = 0, duration = 1;
    /// Seconds over which the weight rises from 0 and falls back to it; overlapping blending clips cross-fade.
    double easeIn = 0, easeOut = 0;
    std::shared_ptr<ClipAsset> asset;
    std::string label;

    double End() const { return start + duration; }
    /// 0 outside, 1 inside, between in its eases.
    float WeightAt(double time) const;

    FIELDS(Clip, void, start, duration, easeIn, easeOut, asset, label)
};

/// Something that happens at one time of a track: every pass over it fires it, a skip's too.
struct Marker : Object {
    double time = 0;
    virtual void Fire(Director& director, Object* bound) = 0;
    FIELDS(Marker, void, time)
};

/// One input of a mixer.
struct MixerInput {
    const Clip* clip = nullptr;
    ClipBehaviour* behaviour = nullptr;
    float weight = 0;
    double localTime = 0;
};

/// Mixes a track's clips each frame, gaps included.
class Mixer {
public:
    virtual ~Mixer() = default;
    virtual void OnGraphStart(Director&) {}
    virtual void ProcessFrame(Director& director, Object* bound, std::span<const MixerInput> inputs) = 0;
    virtual void OnGraphStop(Director&) {}
    /// When the director pauses; play goes on from where it was.
    virtual void OnPause(Director&) {}
    /// When the director is torn down; a mixer that changed something in play puts it back here.
    virtual void OnDestroy(Director&) {}

    /// The last input whose weight is above 0, or -1.
    static int CurrentInput(std::span<const MixerInput> inputs);
};

/// A row of clips or markers, bound by its name to a scene object through the director.
struct TrackAsset : Object {
    std::string name;
    std::vector<Clip> clips;
    std::vector<std::shared_ptr<Marker>> markers;
    /// A track that an author has muted does nothing in play.
    bool muted = false;

    /// None for a track of markers alone.
    virtual std::unique_ptr<Mixer> CreateMixer(Director&) { return nullptr; }

    FIELDS(TrackAsset, void, name, clips, markers, muted)
};

/// A cutscene: tracks of clips over a length of time.
struct Sequence : Record {
    double duration = 0;
    std::vector<std::shared_ptr<TrackAsset>> tracks;

    /// The end of the last clip or marker when no duration is written.
    double Duration() const;
    void OnValidate() override;

    FIELDS(Sequence, Record, duration, tracks)
};

/// Plays a sequence on the objects that its tracks are bound to. Time is in double-precision seconds of game time.
class Director : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    Ref<Sequence> sequence;
    bool playOnAwake = false;
    /// Track name → the object that it drives.
    OrderedMap<std::string, Ref<Object>> bindings;
    /// Names that clips use for objects of the scene.
    OrderedMap<std::string, Ref<Object>> references;

    /// Raised after a stop, the end included, once the sequence is torn down; also when a playing director goes.
    Event<Director&> stopped;

    void Play();
    void Pause();
    /// Tears the sequence down and raises `stopped`.
    void Stop();
    /// Jumps; what lies between fires its markers, and clips passed over are evaluated at their end.
    void SetTime(double seconds);
    double Time() const { return time; }
    double Duration() const { return sequence ? sequence->Duration() : 0; }
    State GetState() const { return state; }
    void SetBinding(const std::string& trackName, Object* object);
    Object* Resolve(const std::string& referenceName) const;

    FIELDS(Director, Component, sequence, playOnAwake, bindings, references)

private:
    struct ClipRun {
        std::unique_ptr<ClipBehaviour> behaviour;
        bool active = false;
    };
    struct TrackRun {
        TrackAsset* track = nullptr;
        std::unique_ptr<Mixer> mixer;
        std::vector<ClipRun> clips;
        std::vector<size_t> order;  // clip indices by start
    };

    void OnStarted() override;
    void OnDisabled() override;
    void Update() override;
    void Build();
    void TearDown();
    /// Moves from the present time to `to`, firing and evaluating what lies between.
    void Advance(double to);
    void Evaluate(double at);
    void EvaluateTrack(TrackRun& run, double at);
    Object* Bound(const TrackAsset& track) const;

    std::vector<TrackRun> runs;
    double time = 0;
    State state = State::Stopped;
};

}  // namespace Morvaine::inline Engine
