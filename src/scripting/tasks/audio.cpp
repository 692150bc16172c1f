// Sounds, music and sequences played from graphs.

#include "core/audio/audio_controller.hpp"
#include "core/audio/sound.hpp"
#include "core/utils/string_utils.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/scene/transform.hpp"
#include "engine/sequencer/sequencer.hpp"
#include "ui/cutscene/cutscene_manager.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine::Graphs::Audio {

using Morvaine::Engine::Transform;

struct PlaySound : ActionOn<Transform> {
    Param<Ref<SoundData>> soundData;
    Param<SoundInstance> instanceReturned;
    Param<bool> changeRoomStopSound = false;
    void OnExecute() override {
        if (const Ref<SoundData> sound = soundData) {
            const SoundInstance instance = sound->PlaySound(agent);
            instanceReturned = instance;
            AudioController::AddToPauseSoundsList(instance);
            if (changeRoomStopSound) AudioController::AddToAutoStopList(instance);
        }
        EndAction(true);
    }
    std::string Label() const override {
        const Ref<SoundData> sound = soundData.IsUnset() ? Ref<SoundData>() : soundData.Get();
        return sound ? "♫ Play <b>" + StringExtensions::UnderscoreByReduction(sound->name) + "</b>"
                     : "♫ Play <b>NULL</b>";
    }
    FIELDS(PlaySound, ActionOn<Transform>, soundData, instanceReturned, changeRoomStopSound)
};

struct SetMusic : ActionOn<Transform> {
    SoundReference soundReference;
    void OnExecute() override {
        AudioController::SetCurrentMusic(soundReference);
        EndAction(true);
    }
    std::string Label() const override {
        return soundReference.IsNull() ? "♫ Set Music <b>NULL</b>" : "♫ Set Music <b></b>";
    }
    FIELDS(SetMusic, ActionOn<Transform>, soundReference)
};

struct StopSound : ActionTask {
    Param<SoundInstance> sound;
    Param<bool> fadeOut = false;
    void OnExecute() override {
        const SoundInstance instance = sound;
        if (fadeOut) {
            instance.StopWithFade();
        } else {
            instance.StopImmediate();
        }
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + " " + Labels::Text(sound); }
    FIELDS(StopSound, ActionTask, sound, fadeOut)
};

REGISTER_TASK(PlaySound);
REGISTER_TASK(SetMusic);
REGISTER_TASK(StopSound);
REGISTER_AS("SoundInstance", SoundInstance);

}  // namespace Morvaine::Graphs::Audio

namespace Morvaine::Graphs::Timeline {

/// Plays a director without the cutscene player; waiting, it ends when the director stops, a skip included. The
/// handler stays on the director until that stop even when the graph stops the task first, and then ends nothing.
struct PlayTimeline : ActionTask {
    Param<Ref<Director>> director;
    Param<bool> waitUntilFinish = true;
    void OnExecute() override {
        const Ref<Director> played = director;
        if (!played) return EndAction(false);
        if (waitUntilFinish) {
            played->stopped.Subscribe(this, [this](Director& stopped) {
                stopped.stopped.UnsubscribeAll(this);
                EndAction(true);
            });
        }
        played->Play();
        if (!waitUntilFinish) EndAction(true);
    }
    std::string Label() const override { return "► Timeline " + Labels::Text(director); }
    FIELDS(PlayTimeline, ActionTask, director, waitUntilFinish)
};

/// Plays a director through the cutscene player: the bars, the held skip, the player held and muted. Waiting, its
/// handler goes on the director before the player's own, so it runs first at the stop, and the graph sees the end
/// at its next update, once the player has been given back.
struct PlayCutscene : ActionTask {
    Param<Ref<Director>> director;
    Param<bool> waitUntilFinish = true;
    Param<UI::FadeType> fadeIn = UI::FadeType::Soft, fadeOut = UI::FadeType::Soft;
    void OnExecute() override {
        const Ref<Director> played = director;
        if (!played) return EndAction(false);
        UI::CutsceneManager& player = UI::UIManager::CutsceneManager();
        if (waitUntilFinish) {
            played->stopped.Subscribe(this, [this](Director& stopped) {
                stopped.stopped.UnsubscribeAll(this);
                EndAction(true);
            });
        }
        player.PlayCutscene({played, fadeIn, fadeOut});
        if (!waitUntilFinish) EndAction(true);
    }
    std::string Label() const override { return "► Cutscene " + Labels::Text(director); }
    FIELDS(PlayCutscene, ActionTask, director, waitUntilFinish, fadeIn, fadeOut)
};

REGISTER_TASK(PlayTimeline);
REGISTER_TASK(PlayCutscene);

}  // namespace Morvaine::Graphs::Timeline
