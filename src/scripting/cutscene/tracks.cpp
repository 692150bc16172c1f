// The game's eight kinds of cutscene track: dialogue, the player and its puppet, shake, paths, text, input weight
// and game events.

#include "scripting/cutscene/tracks.hpp"

#include "scripting/cutscene/timeline_extensions.hpp"

#include "core/paths/bezier_curve.hpp"
#include "core/paths/path_pack.hpp"
#include "core/shake/shake_data.hpp"
#include "core/shake/shaker.hpp"
#include "engine/animation/animator.hpp"
#include "engine/camera/noise.hpp"
#include "engine/camera/noise_profile.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/canvas/text.hpp"
#include "engine/content/reader.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "player/player_controller.hpp"
#include "player/player_puppet.hpp"
#include "ui/gameplay/dialogue/dialogue_manager.hpp"

/// Lets cutscenes name a track, clip or marker class by its full C++ name.
#define REGISTER_TRACK(Class) REGISTER_AS(::Morvaine::FullTypeName(typeid(Class)), Class)

namespace Morvaine::Timeline {
namespace {

/// The first player controller of the loaded scenes, or null.
PlayerController* FindPlayer() {
    // Inactive objects are searched too, so a player that is switched off is still found.
    const auto found = Scenes::FindComponents<PlayerController>(Inactive::Include);
    return found.empty() ? nullptr : found.front().Get();
}

/// The player's root, whose world position is where it stands.
Transform& Root(PlayerController& player) {
    // Code that moves or measures the player goes through here, since the controller may sit on a
    // child; without a parent transform its own is used.
    return player.parentTransform ? *player.parentTransform : *player.transform;
}

// Null when the input has no behaviour or one of another class, derived classes included, so
// callers test the result before using it.
template <class B>
B* As(const MixerInput& input) {
    return TimelineExtensions::GetBehaviourByInput<B>(input);
}

}  // namespace
}  // namespace Morvaine::Timeline

// Dialogue ------------------------------------------------------------------------------------------------------------

namespace Morvaine::Timeline {

struct DialogueBehaviour : ClipBehaviour {
    LocalizedString name, sentence;
    bool fadeInName = false, fadeOutName = false;
    double start = 0, end = 0;

    // The localized text is looked up on each call rather than stored, so the mixer gets the
    // wording that holds when the line appears.
    std::string Name() const { return name.ToString(); }
    std::string Sentence() const { return sentence.ToString(); }
    FIELDS(DialogueBehaviour, void, name, sentence, fadeInName, fadeOutName)
};

}  // namespace Morvaine::Timeline

namespace Morvaine::Timeline::Dialogue {

std::string ShortSentence(const std::string& sentence, int maxCharacters) {
    std::string result;
    for (size_t i = 0; i < sentence.size(); ++i) {
        result += sentence[i];
        if (static_cast<int>(i) >= maxCharacters) return result + "...";
    }
    return result;
}

struct DialogueClip : ClipAsset {
    DialogueBehaviour data;
    // Hands out a copy of the clip's data, so whatever a running behaviour changes in itself does
    // not reach the asset.
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override {
        return std::make_unique<DialogueBehaviour>(data);
    }
    FIELDS(DialogueClip, ClipAsset, data)
};

/// Shows each clip's line once as it becomes the active one, for the clip's whole duration.
class DialogueMixer : public Mixer {
public:
    // Index of the input whose line was shown last, or -1 before the first; it keeps a line from
    // being sent again on every frame of its clip.
    int currentClip = -1;

    static UI::DialogueManager* Box() { return UI::DialogueManager::Instance.Get(); }
    void OnGraphStart(Director&) override {
        if (UI::DialogueManager* box = Box()) box->StartCutsceneDialogue();
    }
    void ProcessFrame(Director&, Object*, std::span<const MixerInput> inputs) override {
        for (size_t i = 0; i < inputs.size(); ++i) {
            if (inputs[i].weight <= 0 || static_cast<int>(i) == currentClip) continue;
            // Recorded before the checks below, so a clip without a line or a dialogue box is
            // passed over once and not tried again while it stays current.
            currentClip = static_cast<int>(i);
            const auto* line = As<DialogueBehaviour>(inputs[i]);
            UI::DialogueManager* box = Box();
            if (!line || !box) continue;
            box->ShowCutsceneDialogue({line->Name(), line->Sentence(), static_cast<float>(inputs[i].clip->duration),
                                       line->fadeInName, line->fadeOutName});
        }
    }
    void OnGraphStop(Director&) override {
        // Forgetting the clip lets the next play show its first line again, even when that is the
        // line this play ended on.
        currentClip = -1;
        if (UI::DialogueManager* box = Box()) box->EndCutsceneDialogue();
    }
};

struct DialogueTrack : TrackAsset {
    // Checks and labels the clips before any frame runs. A clip with another kind of asset, or
    // with none, makes the cast null and throws, so the mixer is not created.
    std::unique_ptr<Mixer> CreateMixer(Director&) override {
        for (Clip& clip : clips) {
            const auto* dialogue = dynamic_cast<const DialogueClip*>(clip.asset.get());
            if (!dialogue) throw NotImplementedError("A dialogue track holds dialogue clips only");
            const std::string name = dialogue->data.Name(), sentence = dialogue->data.Sentence();
            // The name "Ann" with the sentence "Hello" gives "Ann: Hello"; the fixed label is used
            // only when both are empty. The shortening affects this label alone, and the mixer
            // sends the whole sentence.
            clip.label = name.empty() && sentence.empty() ? "DialogueClip" : name + ": " + ShortSentence(sentence, 30);
        }
        return std::make_unique<DialogueMixer>();
    }
    FIELDS(DialogueTrack, TrackAsset)
};

// The registered name includes the namespace, so renaming or moving the class changes the name by
// which cutscenes must refer to it.
REGISTER_TRACK(DialogueClip);
REGISTER_TRACK(DialogueTrack);

}  // namespace Morvaine::Timeline::Dialogue

// The player and its puppet ------------------------------------------------------------------------------------------

namespace Morvaine::Timeline::Player {

struct PlayerAlphaBehaviour : ClipBehaviour {
    float alpha = 1;
    FIELDS(PlayerAlphaBehaviour, void, alpha)
};

struct PlayerMovementBehaviour : ClipBehaviour {
    /// The director's name for the point that the clip walks the player to.
    std::string position;
    // World point worked out by PlayerMovementClip::CreateBehaviour from the name above. It is
    // left out of FIELDS, and keeps its default when the name leads to no transform.
    Vector2 Position;
    FIELDS(PlayerMovementBehaviour, void, position)
};

struct PlayerAlphaClip : ClipAsset {
    PlayerAlphaBehaviour data;
    bool Blends() const override { return true; }
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override {
        return std::make_unique<PlayerAlphaBehaviour>(data);
    }
    FIELDS(PlayerAlphaClip, ClipAsset, data)
};

/// Its point is where the named object stands when the sequence is built.
struct PlayerMovementClip : ClipAsset {
    PlayerMovementBehaviour data;
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& director) const override {
        auto behaviour = std::make_unique<PlayerMovementBehaviour>(data);
        // The name may stand for a transform, a scene object or another component, and the casts
        // below reduce each to a transform. A null result passes through all of them as null.
        Object* point = director.Resolve(data.position);
        Transform* transform = dynamic_cast<Transform*>(point);
        if (auto* object = dynamic_cast<SceneObject*>(point)) transform = object->transform;
        if (auto* component = dynamic_cast<Component*>(point); component && !transform)
            transform = component->transform;
        // Only x and y are kept. The point is read once here, so an object that moves later does
        // not shift the walk's target.
        if (transform) behaviour->Position = {transform->Position().x, transform->Position().y};
        return behaviour;
    }
    FIELDS(PlayerMovementClip, ClipAsset, data)
};

/// Fades the player by its alpha clips, and walks it from each movement clip's point to the next.
class PlayerControlMixer : public Mixer {
public:
    Ref<PlayerController> playerController;
    // The first is where the player stood when the graph started; the second is where the current
    // walk begins, chosen anew whenever another movement clip takes the lead.
    Vector2 defaultPosition, startPosition;
    // Not owned. It is compared by address to notice that another movement clip has taken over.
    PlayerMovementBehaviour* currentPoint = nullptr;

    void OnGraphStart(Director&) override {
        playerController = FindPlayer();
        if (playerController) {
            const Vector3 at = Root(*playerController).Position();
            defaultPosition = {at.x, at.y};
        }
    }
    void ProcessFrame(Director&, Object*, std::span<const MixerInput> inputs) override {
        if (!playerController) return;
        // Starts opaque, and each active fade takes away its share. A clip with alpha 0.2 at
        // weight 0.5 removes 0.5 * 0.8, leaving 0.6; two clips with alpha 0 at weight 0.5 each
        // leave 0.
        float alpha = 1;
        for (const MixerInput& input : inputs)
            if (const auto* fade = As<PlayerAlphaBehaviour>(input); fade && input.weight > 0)
                alpha -= input.weight * (1 - fade->alpha);
        // Written on every frame, so the player is set back to 1 when no fade has weight.
        playerController->SetAlpha(alpha);

        const int current = TimelineExtensions::GetCurrentInputIndex(inputs);
        if (current < 0) return;
        auto* point = TimelineExtensions::GetBehaviourByIndex<PlayerMovementBehaviour>(inputs, current);
        // A leading clip that is not a movement clip leaves the player where it is and keeps
        // currentPoint as it was.
        if (!point) return;
        // The start is chosen only when the clip changes; the player's position is rewritten each
        // frame, so the walk must be measured from a fixed point.
        if (point != currentPoint) {
            currentPoint = point;
            startPosition = defaultPosition;
            // Looks back for the nearest earlier movement clip, passing over fades. With inputs
            // walk A, fade, walk B, the walk to B starts at A's point; the first walk finds none
            // and starts from defaultPosition.
            for (int i = current - 1; i >= 0; --i)
                if (const auto* before = As<PlayerMovementBehaviour>(inputs[static_cast<size_t>(i)])) {
                    startPosition = before->Position;
                    break;
                }
        }
        const MixerInput& input = inputs[static_cast<size_t>(current)];
        const double duration = input.clip->duration;
        // A clip without length counts as finished, which also avoids dividing by zero. At 1
        // second of 4, t is 0.25, so a walk from x 0 to x 8 stands at x 2.
        const float t = duration > 0 ? static_cast<float>(std::clamp(input.localTime / duration, 0.0, 1.0)) : 1.0f;
        const Vector2 p = startPosition + (currentPoint->Position - startPosition) * t;
        // The root's z is set to 0, whatever it was before the walk.
        Root(*playerController).SetPosition({p.x, p.y, 0});
    }
    void OnDestroy(Director&) override {
        // Only the fade is undone here; the player stays at the last point it was walked to.
        if (playerController) playerController->SetAlpha(1);
    }
};

struct PlayerControlTrack : TrackAsset {
    std::unique_ptr<Mixer> CreateMixer(Director&) override { return std::make_unique<PlayerControlMixer>(); }
    FIELDS(PlayerControlTrack, TrackAsset)
};

REGISTER_TRACK(PlayerAlphaClip);
REGISTER_TRACK(PlayerMovementClip);
REGISTER_TRACK(PlayerControlTrack);

}  // namespace Morvaine::Timeline::Player

namespace Morvaine::Timeline::PlayerPuppet {

/// Starts its state once per play on the puppet's five animators, body first; they then run on by themselves.
struct PlayerPuppetPlayAnimationBehaviour : ClipBehaviour {
    std::string animationName;
    // Starts false in each new behaviour and is not set back, so a second start needs a newly
    // created behaviour.
    bool animationStarted = false;
    void ProcessFrame(const ClipFrame& frame) override {
        // The track may be bound to the puppet component itself or to the scene object that
        // carries it.
        auto* puppet = dynamic_cast<Morvaine::PlayerPuppet*>(frame.bound);
        if (auto* object = dynamic_cast<SceneObject*>(frame.bound))
            puppet = object->GetComponent<Morvaine::PlayerPuppet>().Get();
        // Without a puppet the flag stays false, so the start is tried again on the next frame.
        if (!puppet || animationStarted) return;
        // Each animator is asked by itself, because some may be absent or lack the state; those
        // are left playing what they were.
        for (Animator* animator :
             {puppet->PuppetPlayerAnimator(), puppet->PuppetPrimaryAnimator(), puppet->PuppetSecondaryAnimator(),
              puppet->PuppetBackAnimator(), puppet->PuppetCapeAnimator()})
            if (animator && animator->HasState(animationName)) animator->Play(animationName);
        // Set even when no animator had the state, so the search is not repeated on each frame.
        animationStarted = true;
    }
};

struct PlayerPuppetPlayAnimationClip : ClipAsset {
    std::string animationName;
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override {
        auto behaviour = std::make_unique<PlayerPuppetPlayAnimationBehaviour>();
        behaviour->animationName = animationName;
        return behaviour;
    }
    FIELDS(PlayerPuppetPlayAnimationClip, ClipAsset, animationName)
};

/// Hides the real player from the start of the sequence to its end.
class PlayerPuppetControlMixer : public Mixer {
public:
    Ref<PlayerController> playerController;
    void OnGraphStart(Director&) override {
        playerController = FindPlayer();
        // The player is looked up and hidden once, here; no later frame writes its alpha from this
        // mixer.
        if (playerController) playerController->SetAlpha(0);
    }
    // Nothing is mixed: each clip's own behaviour drives the puppet from its ProcessFrame.
    void ProcessFrame(Director&, Object*, std::span<const MixerInput>) override {}
    void OnGraphStop(Director&) override {
        // Sets full opacity rather than an earlier value, so a player that was partly faded before
        // the sequence comes out opaque.
        if (playerController) playerController->SetAlpha(1);
    }
};

struct PlayerPuppetControlTrack : TrackAsset {
    std::unique_ptr<Mixer> CreateMixer(Director&) override {
        // Only play clips are relabelled; a clip of another kind is accepted and keeps its label.
        for (Clip& clip : clips)
            if (const auto* play = dynamic_cast<const PlayerPuppetPlayAnimationClip*>(clip.asset.get()))
                clip.label = "Play: " + play->animationName;
        return std::make_unique<PlayerPuppetControlMixer>();
    }
    FIELDS(PlayerPuppetControlTrack, TrackAsset)
};

REGISTER_TRACK(PlayerPuppetPlayAnimationClip);
REGISTER_TRACK(PlayerPuppetControlTrack);

}  // namespace Morvaine::Timeline::PlayerPuppet

// Shake ---------------------------------------------------------------------------------------------------------------

namespace Morvaine::Timeline::Shake {

struct NoiseControlBehaviour : ClipBehaviour {
    // Shared with the clip rather than copied, so the behaviour points at the same profile asset.
    Ref<NoiseProfile> noise;
};

struct NoiseControlClip : ClipAsset {
    Ref<NoiseProfile> noise;
    bool Blends() const override { return true; }
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override {
        auto behaviour = std::make_unique<NoiseControlBehaviour>();
        behaviour->noise = noise;
        return behaviour;
    }
    FIELDS(NoiseControlClip, ClipAsset, noise)
};

/// Drives the bound camera's noise with the current clip, and tells every shake listener the same.
class ShakeMixer : public Mixer {
public:
    // The camera's own noise settings, saved by BindCamera before the first overwrite and put back
    // by OnDestroy.
    Ref<NoiseProfile> defaultNoise;
    float defaultAmplitude = 0, defaultFrequency = 0;
    // True when the camera already had a noise component. It decides whether OnDestroy restores
    // that component or removes the one added here.
    bool hasDefaultValue = false;
    Ref<VirtualCamera> currentCameraRig;
    Ref<CameraNoise> currentChanel;

    // Needs currentCameraRig to be set. It must run before the channel is written, or the saved
    // defaults would be the shake's own values.
    void BindCamera() {
        currentChanel = currentCameraRig->GetComponent<CameraNoise>();
        hasDefaultValue = static_cast<bool>(currentChanel);
        if (hasDefaultValue) {
            defaultNoise = currentChanel->profile;
            defaultAmplitude = currentChanel->amplitudeGain;
            defaultFrequency = currentChanel->frequencyGain;
        } else {
            currentChanel = currentCameraRig->sceneObject->AddComponent<CameraNoise>();
        }
    }
    void ProcessFrame(Director&, Object* bound, std::span<const MixerInput> inputs) override {
        const int current = CurrentInput(inputs);
        // Stays empty with a null profile and no power when no noise clip leads, so the gap
        // between two clips is sent out as stillness.
        ShakeResult result;
        Ref<NoiseProfile> profile;
        float power = 0;
        if (current >= 0)
            if (const auto* noise = As<NoiseControlBehaviour>(inputs[static_cast<size_t>(current)])) {
                power = inputs[static_cast<size_t>(current)].weight;
                profile = noise->noise;
                result = ShakeResult(profile.Get(), power);
            }
        // Sent ahead of the checks below, so listeners are told even when shaking is switched off
        // for the camera or no camera is bound.
        Shaker::UpdateShake(result);
        if (!Shaker::ShakeActive()) return;
        // The camera is taken from the first bound object that is one, and then kept for the
        // mixer's life.
        if (!currentCameraRig) {
            auto* camera = dynamic_cast<VirtualCamera*>(bound);
            if (!camera) return;
            currentCameraRig = camera;
            BindCamera();
        }
        if (!currentChanel) return;
        currentChanel->profile = profile;
        // The weight serves as both gains: a clip blended in to 0.4 shakes at amplitude gain 0.4
        // and frequency gain 0.4. With no clip leading, both are 0.
        currentChanel->amplitudeGain = power;
        currentChanel->frequencyGain = power;
    }
    /// The listeners hear an empty shake whether or not a camera was bound, or the pad would go on rumbling.
    void OnDestroy(Director&) override {
        // Nothing is put back unless a camera was bound during play, since the saved defaults are
        // filled in only then.
        if (currentCameraRig && currentChanel) {
            if (hasDefaultValue) {
                currentChanel->profile = defaultNoise;
                currentChanel->amplitudeGain = defaultAmplitude;
                currentChanel->frequencyGain = defaultFrequency;
            } else {
                // The component was added by BindCamera, so it is removed and the camera is left
                // without one, as it was found.
                Morvaine::Engine::Destroy(currentChanel.Get());
            }
        }
        currentChanel = nullptr;
        Shaker::UpdateShake(ShakeResult());
    }
};

struct ShakeTrack : TrackAsset {
    std::unique_ptr<Mixer> CreateMixer(Director&) override {
        // A clip without a profile keeps its label, as there is no name to take.
        for (Clip& clip : clips)
            if (const auto* noise = dynamic_cast<const NoiseControlClip*>(clip.asset.get()); noise && noise->noise)
                clip.label = noise->noise->name;
        return std::make_unique<ShakeMixer>();
    }
    FIELDS(ShakeTrack, TrackAsset)
};

REGISTER_TRACK(NoiseControlClip);
REGISTER_TRACK(ShakeTrack);

}  // namespace Morvaine::Timeline::Shake

// Paths ---------------------------------------------------------------------------------------------------------------

namespace Morvaine::Timeline::FollowPath {

struct FollowPathBehaviour : ClipBehaviour {
    /// The director's name for the path.
    std::string pathReference;
    bool rotateZ = false;
    // Copied from the path pack when the behaviour is created, so later edits to the pack do not
    // reach a running sequence. This field and the two below are not in FIELDS, because
    // CreateBehaviour fills them.
    std::vector<BezierCurve> Curves;
    bool HasPath = false;
    // The curves are in this transform's local space. It is consulted each frame, so moving it
    // during play carries the whole path along.
    Ref<Transform> ReferenceBody;
    FIELDS(FollowPathBehaviour, void, pathReference, rotateZ)
};

struct FollowPathClip : ClipAsset {
    FollowPathBehaviour data;
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& director) const override {
        auto behaviour = std::make_unique<FollowPathBehaviour>(data);
        // The name may lead to the path component or to the scene object that holds it; an object
        // without one gives null and so no path.
        auto* path = dynamic_cast<PathReference*>(director.Resolve(data.pathReference));
        if (auto* object = dynamic_cast<SceneObject*>(director.Resolve(data.pathReference)))
            path = object->GetComponent<PathReference>().Get();
        behaviour->HasPath = path && path->PathPack();
        // The flag already proves that both the path and its pack exist, which the lines inside
        // rely on.
        if (behaviour->HasPath) {
            behaviour->Curves = path->PathPack()->curves;
            behaviour->ReferenceBody = path->transform;
        }
        return behaviour;
    }
    FIELDS(FollowPathClip, ClipAsset, data)
};

/// Moves the bound transform along the current clip's path over the clip's length; the last pose stays in play.
class FollowPathMixer : public Mixer {
public:
    void ProcessFrame(Director&, Object* bound, std::span<const MixerInput> inputs) override {
        auto* body = dynamic_cast<Transform*>(bound);
        // A binding to a scene object is turned into its transform; with neither kind bound, body
        // is null and the frame does nothing.
        if (auto* object = dynamic_cast<SceneObject*>(bound)) body = object->transform;
        const int current = CurrentInput(inputs);
        // With no clip leading, the body is not touched, which is how the last pose stays between
        // clips.
        if (!body || current < 0) return;
        const MixerInput& input = inputs[static_cast<size_t>(current)];
        const auto* follow = As<FollowPathBehaviour>(input);
        if (!follow || !follow->HasPath || follow->Curves.empty() || !follow->ReferenceBody) return;
        // A clip of no length is at its end.
        const double duration = input.clip->duration;
        const double progress = duration > 0 ? std::clamp(input.localTime / duration, 0.0, 1.0) : 1.0;
        // The whole part picks the curve and the rest is the place on it. With 3 curves and
        // progress 0.5, along is 1.5: curve 1 at t 0.5. Each curve takes an equal share of the
        // time, whatever its length.
        const double along = progress * static_cast<double>(follow->Curves.size());
        // At progress 1 with 3 curves, along is 3, one past the last index. Holding the index at 2
        // makes t 1, the end of the last curve.
        const size_t index = std::min(static_cast<size_t>(along), follow->Curves.size() - 1);
        const float t = static_cast<float>(along - static_cast<double>(index));
        const BezierCurve& curve = follow->Curves[index];
        const Vector3 at = follow->ReferenceBody->TransformPoint(curve.GetTransitionPoint(t));
        // The heading comes from a second point slightly further along the same curve, not the
        // next one. At t 1 both points coincide.
        if (follow->rotateZ) {
            const Vector3 ahead =
                follow->ReferenceBody->TransformPoint(curve.GetTransitionPoint(std::min(t + 0.01f, 1.0f)));
            const Vector3 heading = ahead - at;
            // Coinciding points have no direction, and atan2 of zeros would turn the body to angle
            // 0; skipping them keeps the last rotation. Otherwise the angle goes from radians to
            // degrees, so a heading straight up gives 90.
            if (heading.Length() > 1e-6f)
                body->SetRotation(Quaternion::Euler(0, 0, std::atan2(heading.y, heading.x) * 57.29578f));
        }
        // The path steers x and y only; the body keeps its own z, and with it its depth.
        body->SetPosition({at.x, at.y, body->Position().z});
    }
};

struct FollowPathTrack : TrackAsset {
    std::unique_ptr<Mixer> CreateMixer(Director&) override { return std::make_unique<FollowPathMixer>(); }
    FIELDS(FollowPathTrack, TrackAsset)
};

REGISTER_TRACK(FollowPathClip);
REGISTER_TRACK(FollowPathTrack);

}  // namespace Morvaine::Timeline::FollowPath

// Text ----------------------------------------------------------------------------------------------------------------

namespace Morvaine::Timeline::TextControl {

// The common base that lets the mixer ask for text without knowing whether it is fixed or
// localized.
struct TextControlBehaviour : ClipBehaviour {
    virtual std::string Text() const { return {}; }
};
struct TextConstantBehaviour : TextControlBehaviour {
    std::string text;
    std::string Text() const override { return text; }
    FIELDS(TextConstantBehaviour, void, text)
};
struct TextLocalizedBehaviour : TextControlBehaviour {
    LocalizedString text;
    // Looked up on each call, and the mixer calls it while the clip has weight, so a language
    // change can show during the clip.
    std::string Text() const override { return text.ToString(); }
    FIELDS(TextLocalizedBehaviour, void, text)
};

struct TextConstantClip : ClipAsset {
    TextConstantBehaviour templateBehaviour;
    bool Blends() const override { return true; }
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override {
        return std::make_unique<TextConstantBehaviour>(templateBehaviour);
    }
    // The fields lie one level down, under "template", so they are read here and FIELDS names none
    // of them.
    void Read(const Reader& reader) { reader["template"].Read(templateBehaviour); }
    FIELDS(TextConstantClip, ClipAsset)
};
struct TextLocalizedClip : ClipAsset {
    TextLocalizedBehaviour templateBehaviour;
    bool Blends() const override { return true; }
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override {
        return std::make_unique<TextLocalizedBehaviour>(templateBehaviour);
    }
    // Same nesting as in the constant clip; only the type of the text differs.
    void Read(const Reader& reader) { reader["template"].Read(templateBehaviour); }
    FIELDS(TextLocalizedClip, ClipAsset)
};

/// Shows the heaviest clip's text at the summed weight.
class TextControlMixer : public Mixer {
public:
    Ref<Morvaine::Engine::Text> boundText;
    std::string defaultText;
    float defaultAlpha = 1;

    void ProcessFrame(Director&, Object* bound, std::span<const MixerInput> inputs) override {
        // The bound object is searched only until a text component is found, and that component is
        // then used for the rest of the mixer's life.
        if (!boundText) {
            auto* text = dynamic_cast<Morvaine::Engine::Text*>(bound);
            if (auto* object = dynamic_cast<SceneObject*>(bound))
                text = object->GetComponent<Morvaine::Engine::Text>().Get();
            if (!text) return;
            boundText = text;
            defaultText = text->GetText();
            defaultAlpha = text->color.a;
        }
        float best = 0, alpha = 0;
        for (const MixerInput& input : inputs) {
            // A dynamic_cast to the base is needed here: As accepts only the exact class, so
            // asking it for the base would reject both the constant and the localized kind.
            const auto* behaviour = dynamic_cast<const TextControlBehaviour*>(input.behaviour);
            // The text is replaced each time a heavier clip turns up, so the heaviest is written
            // last. Weights 0.3 and 0.7 end on the second text with alpha 1; on a tie the earlier
            // clip stays.
            if (input.weight > best && behaviour) {
                boundText->SetText(behaviour->Text());
                best = input.weight;
            }
            alpha += input.weight;
        }
        // With no weight at all the alpha is 0, so the text vanishes while its last wording
        // remains in the component.
        boundText->color.a = alpha;
    }
};

struct TextControlTrack : TrackAsset {
    std::unique_ptr<Mixer> CreateMixer(Director&) override { return std::make_unique<TextControlMixer>(); }
    FIELDS(TextControlTrack, TrackAsset)
};

REGISTER_TRACK(TextConstantClip);
REGISTER_TRACK(TextLocalizedClip);
REGISTER_TRACK(TextControlTrack);

}  // namespace Morvaine::Timeline::TextControl

// Input weight --------------------------------------------------------------------------------------------------------

namespace Morvaine::Timeline::InputWeight {

/// Publishes the summed weight of the clips; -1 once paused or stopped.
class InputWeightBehaviour : public Mixer, public ClipBehaviour {
public:
    // Remembered from the latest frame because the pause and stop calls are not given the bound
    // object; before the first frame it is null and they do nothing.
    Ref<FloatVariable> floatVariable;
    using ClipBehaviour::ProcessFrame;
    void ProcessFrame(Director&, Object* bound, std::span<const MixerInput> inputs) override {
        auto* variable = dynamic_cast<FloatVariable*>(bound);
        if (!variable) return;
        floatVariable = variable;
        float sum = 0;
        // Clips at 0.25 and 0.75 publish 1. While the graph runs between clips the sum is 0, which
        // readers can tell from the -1 of a paused or stopped one.
        for (const MixerInput& input : inputs) sum += input.weight;
        variable->value = sum;
    }
    // Each base class has its own OnPause with a different parameter, so both are overridden to
    // write the same value.
    void OnPause(const ClipFrame&) override {
        if (floatVariable) floatVariable->value = -1;
    }
    void OnPause(Director&) override {
        if (floatVariable) floatVariable->value = -1;
    }
    void OnGraphStop(Director&) override {
        if (floatVariable) floatVariable->value = -1;
    }
};

struct InputWeightClip : ClipAsset {
    bool Blends() const override { return true; }
    // The clip counts through its weight alone, so its input carries no behaviour; a mixer reading
    // this track must not dereference one.
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director&) const override { return nullptr; }
    FIELDS(InputWeightClip, ClipAsset)
};

struct InputWeightTrack : TrackAsset {
    std::unique_ptr<Mixer> CreateMixer(Director&) override { return std::make_unique<InputWeightBehaviour>(); }
    FIELDS(InputWeightTrack, TrackAsset)
};

// Registered under a literal name instead of the class's full name, so this text must match what
// the cutscenes use.
REGISTER_AS("Morvaine.Timeline.InputWeight.FloatVariable", FloatVariable);
REGISTER_TRACK(InputWeightClip);
REGISTER_TRACK(InputWeightTrack);

}  // namespace Morvaine::Timeline::InputWeight

// Game events ---------------------------------------------------------------------------------------------------------

namespace Morvaine::Timeline::GameEventInvoker {

struct GameEventMarker : Marker {
    Ref<GameEvent> gameEvent;
    void Fire(Director&, Object* bound) override {
        // The bound object may be the receiver itself or the scene object that carries it.
        auto* receiver = dynamic_cast<GameEventReceiver*>(bound);
        if (auto* object = dynamic_cast<SceneObject*>(bound))
            receiver = object->GetComponent<GameEventReceiver>().Get();
        // The receiver acts only as a gate: it must exist for the event to fire, but the call goes
        // to the event itself. A marker without an event does nothing.
        if (receiver && gameEvent) gameEvent->Invoke();
    }
    FIELDS(GameEventMarker, Marker, gameEvent)
};

// Adds no mixer of its own; the work is done by the markers as they fire.
struct GameEventEmitterTrack : TrackAsset {
    FIELDS(GameEventEmitterTrack, TrackAsset)
};

REGISTER_TRACK(GameEventMarker);
REGISTER_TRACK(GameEventEmitterTrack);
REGISTER_AS("GameEventReceiver", GameEventReceiver);

}  // namespace Morvaine::Timeline::GameEventInvoker
