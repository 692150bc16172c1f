#pragma once

#include <functional>

#include "core/audio/sound.hpp"
#include "ui/cutscene/cutscene_manager.hpp"

namespace Morvaine::inline Engine {
class Animator;
class Director;
struct LocalizedString;
}  // namespace Morvaine::inline Engine

namespace Morvaine {

class ViewCollider;
struct QuestCounter;
struct ShakeData;

/// The base of the few rooms whose scene runs in code: the steps those scenes share. It holds nothing; a room's
/// component decides what happens and when.
class FixGraph : public Component {
public:
    FIELDS(FixGraph, Component)

protected:
    /// Whether the trigger holds a target in clear sight.
    static bool CheckView(ViewCollider& trigger);

    /// What this object saved in the slot, or `defaultState` when it saved nothing. With `keyWithRoom` the key
    /// holds the room's name as well, so that two rooms' objects of one name keep apart.
    void LoadState(bool keyWithRoom, std::string& currentState, const std::string& defaultState) const;
    /// Reaches the file at the next save of the slot.
    void SaveState(bool keyWithRoom, const std::string& currentState) const;
    std::string StateKey(bool keyWithRoom) const;

    /// Plays on `source`, paused with the game and, when asked, stopped by the next change of room.
    static SoundInstance PlaySound(const SoundReference& sound, const Transform* source, bool changeRoomStopSound);
    /// An unset reference stops the music.
    static void SetMusic(const SoundReference& music);
    static void PlayAnimation(std::string_view stateName, Animator& animator);
    static void ShakeCamera(const ShakeData& shake);
    /// Through the cutscene player, which holds the hero and mutes it while the sequence plays. With
    /// `waitUntilFinish`, `onEnd` runs once as the sequence stops, before the player lets go.
    void PlayCutscene(Director& director, UI::FadeType fadeIn, UI::FadeType fadeOut, bool waitUntilFinish,
                      std::function<void()> onEnd = {});
    /// After the welcome delay with `defeatDelay` set, otherwise after the defeat delay.
    static void DisplayTitle(const LocalizedString& title, bool defeatDelay);
    static bool CheckQuestCompleted(const QuestCounter& quest);
    static void CompleteQuest(QuestCounter& quest);
    /// Calls `onEnd` once, at the first contact that the collider's trigger has: something staying in it, or with
    /// `triggerExit` something leaving it.
    void WaitUntilTrigger2D(bool triggerExit, Transform& collider, std::function<void()> onEnd = {});
};

}  // namespace Morvaine
