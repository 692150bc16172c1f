// The tracks that any sequence may use: activation, animator states, keyframed fields, sounds and camera shots.

#include <optional>

#include "engine/animation/animator.hpp"
#include "engine/animation/poser.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/sound_event.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/content/reader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/sequencer/sequencer.hpp"

namespace Morvaine::inline Engine {
namespace {

/// The scene object that a binding or a reference names: itself, or the object of a component or a transform.
SceneObject* ObjectOf(Object* bound) {
    if (auto* object = dynamic_cast<SceneObject*>(bound)) return object;
    if (auto* component = dynamic_cast<Component*>(bound)) return component->sceneObject;
    return nullptr;
}

template <class T>
T* ComponentOf(Object* bound) {
    if (auto* component = dynamic_cast<T*>(bound)) return component;
    SceneObject* object = ObjectOf(bound);
    return object ? object->GetComponent<T>().Get() : nullptr;
}

template <class B>
B* As(const MixerInput& input) {
    return dynamic_cast<B*>(input.behaviour);
}

/// A clip kind that carries no data of its own beyond what it is.
struct PlainBehaviour : ClipBehaviour {};

}  // namespace

// Activation -------------------------------------------------------------------------------------------------------

/// What the bound object is left as once the sequence ends.
enum class PostPlayback { Revert, Active, Inactive, LeaveAsIs };

/// The bound object is active while one of its clips is.
struct ActivationClip : ClipAsset {
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override {
        return std::make_unique<PlainBehaviour>();
    }
    FIELDS(ActivationClip, ClipAsset)
};

class ActivationMixer : public Mixer {
public:
    explicit ActivationMixer(PostPlayback after) : after(after) {}

    void ProcessFrame(Director&, Object* bound, std::span<const MixerInput> inputs) override {
        SceneObject* object = ObjectOf(bound);
        if (!object) return;
        if (!target) {
            target = object;
            wasActive = object->IsActiveSelf();
        }
        object->SetActive(CurrentInput(inputs) >= 0);
    }
    void OnDestroy(Director&) override {
        if (!target) return;
        if (after == PostPlayback::Revert) target->SetActive(wasActive);
        if (after == PostPlayback::Active) target->SetActive(true);
        if (after == PostPlayback::Inactive) target->SetActive(false);
    }

private:
    PostPlayback after;
    Ref<SceneObject> target;
    bool wasActive = false;
};

struct ActivationTrack : TrackAsset {
    PostPlayback postPlayback = PostPlayback::Revert;
    std::unique_ptr<Mixer> CreateMixer(Director&) override { return std::make_unique<ActivationMixer>(postPlayback); }
    FIELDS(ActivationTrack, TrackAsset, postPlayback)
};

// Animator states --------------------------------------------------------------------------------------------------

/// Puts the bound animator in a state as the clip begins; the state then runs on by itself.
struct AnimatorStateBehaviour : ClipBehaviour {
    std::string state;
    /// Seconds of cross-fade from the state before; 0 cuts.
    float crossFade = 0;
    void OnPlay(const ClipFrame& frame) override {
        Animator* animator = ComponentOf<Animator>(frame.bound);
        if (!animator || !animator->HasState(state)) return;
        if (crossFade > 0) {
            animator->CrossFadeInFixedTime(state, crossFade);
        } else {
            animator->Play(state);
        }
    }
    FIELDS(AnimatorStateBehaviour, void, state, crossFade)
};

struct AnimatorStateClip : ClipAsset {
    AnimatorStateBehaviour data;
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override {
        return std::make_unique<AnimatorStateBehaviour>(data);
    }
    FIELDS(AnimatorStateClip, ClipAsset, data)
};

struct AnimatorTrack : TrackAsset {
    FIELDS(AnimatorTrack, TrackAsset)
};

// Keyframes --------------------------------------------------------------------------------------------------------

/// Keys written as in an animation clip ("0": {".alpha": 0}, "1.5": {"Lamp.color.a": 1}), over the clip's own time.
struct KeyframeClip : ClipAsset {
    AnimationClip keys;
    bool Blends() const override { return true; }
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override {
        return std::make_unique<PlainBehaviour>();
    }
    void Read(const Reader& reader) {
        if (reader.Has("keys")) keys.ReadMembers(reader["keys"], {});
    }
    FIELDS(KeyframeClip, ClipAsset)
};

/// Writes the keys of the clips in play into the bound object and its descendants, mixed by weight. In a gap, and
/// once the sequence has ended, the fields keep what was last written.
class KeyframeMixer : public Mixer {
public:
    void ProcessFrame(Director&, Object* bound, std::span<const MixerInput> inputs) override {
        SceneObject* object = ObjectOf(bound);
        if (!object) return;
        if (!poser || target.Get() != object) {
            poser.emplace(*object);
            target = object;
        }
        bool any = false;
        for (const MixerInput& input : inputs) {
            const auto* clip = dynamic_cast<const KeyframeClip*>(input.clip->asset.get());
            if (!clip || input.weight <= 0) continue;
            poser->Bind(clip->keys);
            poser->Add(clip->keys, static_cast<float>(input.localTime), input.weight);
            any = true;
        }
        if (any) poser->Write();
    }

private:
    std::optional<Poser> poser;
    Ref<SceneObject> target;
};

struct KeyframeTrack : TrackAsset {
    std::unique_ptr<Mixer> CreateMixer(Director&) override { return std::make_unique<KeyframeMixer>(); }
    FIELDS(KeyframeTrack, TrackAsset)
};

// Sounds -----------------------------------------------------------------------------------------------------------

/// Plays a sound as its clip begins, at the bound object when there is one. A skip that jumps over the clip plays
/// nothing: a burst of every sound at once would be worse than silence.
struct SoundCueBehaviour : ClipBehaviour {
    /// Seconds into the clip after which it is too late to start the sound.
    static constexpr double LateStart = 0.25;

    Ref<SoundEvent> sound;
    /// Otherwise the sound plays on past the clip's end.
    bool stopAtEnd = false;
    EventInstance playing;

    void OnPlay(const ClipFrame& frame) override {
        if (!sound || frame.localTime > LateStart) return;
        SceneObject* at = ObjectOf(frame.bound);
        playing = Audio::Play(sound.Get(), at ? at->transform : nullptr);
    }
    void OnPause(const ClipFrame&) override {
        if (stopAtEnd) playing.Stop(true);
    }
    FIELDS(SoundCueBehaviour, void, sound, stopAtEnd)
};

struct SoundCue : ClipAsset {
    SoundCueBehaviour data;
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override {
        return std::make_unique<SoundCueBehaviour>(data);
    }
    FIELDS(SoundCue, ClipAsset, data)
};

struct SoundTrack : TrackAsset {
    FIELDS(SoundTrack, TrackAsset)
};

// Camera shots -----------------------------------------------------------------------------------------------------

/// The virtual camera that the brain shows while the clip plays.
struct CameraShotBehaviour : ClipBehaviour {
    Ref<VirtualCamera> camera;
};

struct CameraShot : ClipAsset {
    /// The director's name for the virtual camera.
    std::string camera;
    bool Blends() const override { return true; }
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& director) const override {
        auto behaviour = std::make_unique<CameraShotBehaviour>();
        behaviour->camera = ComponentOf<VirtualCamera>(director.Resolve(camera));
        return behaviour;
    }
    FIELDS(CameraShot, ClipAsset, camera)
};

/// Makes the bound brain show the current shot, eased in from the game's own view and cross-faded into the next;
/// between shots, and after the end, the game's own view.
class CameraShotMixer : public Mixer {
public:
    void ProcessFrame(Director&, Object* bound, std::span<const MixerInput> inputs) override {
        CameraBrain* found = ComponentOf<CameraBrain>(bound);
        if (!found) return;
        brain = found;
        const MixerInput *to = nullptr, *from = nullptr;
        for (const MixerInput& input : inputs) {
            const auto* shot = As<CameraShotBehaviour>(input);
            if (input.weight <= 0 || !shot || !shot->camera) continue;
            from = to;
            to = &input;
        }
        if (!to) return brain->ClearOverride();
        VirtualCamera* toCamera = As<CameraShotBehaviour>(*to)->camera.Get();
        VirtualCamera* fromCamera = from ? As<CameraShotBehaviour>(*from)->camera.Get() : nullptr;
        // Alone, a shot fades from the game's view; over another, from that one.
        brain->SetOverride(fromCamera, toCamera, from ? to->weight / (to->weight + from->weight) : to->weight);
    }
    void OnDestroy(Director&) override {
        if (brain) brain->ClearOverride();
    }

private:
    Ref<CameraBrain> brain;
};

/// Its default name is the one that the gameplay scene's binder looks for.
struct CameraShotTrack : TrackAsset {
    CameraShotTrack() { name = "Camera"; }
    std::unique_ptr<Mixer> CreateMixer(Director&) override { return std::make_unique<CameraShotMixer>(); }
    FIELDS(CameraShotTrack, TrackAsset)
};

REGISTER(ActivationClip);
REGISTER(ActivationTrack);
REGISTER(AnimatorStateClip);
REGISTER(AnimatorTrack);
REGISTER(KeyframeClip);
REGISTER(KeyframeTrack);
REGISTER(SoundCue);
REGISTER(SoundTrack);
REGISTER(CameraShot);
REGISTER(CameraShotTrack);

}  // namespace Morvaine::inline Engine
