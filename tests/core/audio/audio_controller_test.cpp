/*
 * Checks how music, listed sounds, emitters and interface sounds start, fade and stop through the
 * static AudioController. The tests take SoundInstance handles and let game time run, then ask the
 * handles whether the sound has finished. A handle passes through two stages: it counts as
 * finished as soon as its fade begins, and it loses its sound once the fade is over.
 */
#include "core/audio/audio_controller.hpp"

#include "core/audio/sound_sources.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

class AudioControllerTest : public GameTest {
protected:
    static SoundReference Sound(const std::string& name) { return {Catalogue::Load<SoundEvent>("sounds/" + name)}; }
};

TEST_F(AudioControllerTest, TheSameMusicGoesOnAndOtherMusicFadesItOut) {
    AudioController::SetCurrentMusic(Sound("music/cave"));
    const SoundInstance cave = AudioController::CurrentMusic();
    AudioController::SetCurrentMusic(Sound("music/cave"));
    RunFor(3);
    EXPECT_FALSE(cave.SoundFinished());

    AudioController::SetCurrentMusic(Sound("music/boss"));
    // The fade has only begun: the handle reports finished at once, yet still knows its name.
    // Three seconds later the sound is gone, and the handle equals an empty reference.
    EXPECT_TRUE(cave.SoundFinished());
    EXPECT_EQ(cave.Name(), "sounds/music/cave");
    RunFor(3);
    EXPECT_EQ(cave.Name(), std::nullopt);
    EXPECT_TRUE(cave == SoundReference{});

    // Stopping the instance behind the controller's back leaves boss as the current music, so the
    // next request must look at whether it still plays and not just compare the references.
    AudioController::CurrentMusic().StopImmediate();
    AudioController::SetCurrentMusic(Sound("music/boss"));
    const SoundInstance boss = AudioController::CurrentMusic();
    EXPECT_FALSE(boss.SoundFinished()) << "music that has ended starts anew";
    AudioController::SetCurrentMusic({});
    EXPECT_TRUE(boss.SoundFinished());
    EXPECT_FALSE(AudioController::CurrentMusic());
}

TEST_F(AudioControllerTest, ItsEndFadesSoundsOutYetTheNextSceneMayAskForTheSameMusic) {
    const auto controller = Spawn(R"({"AudioController": {}})");
    AudioController::SetCurrentMusic(Sound("music/title"));
    const SoundInstance music = AudioController::CurrentMusic(), lift = Sound("world/lift_loop").PlaySound();
    // The lift loop is not music, so it fades with the controller only because it is on this list.
    AudioController::AddToAutoStopList(lift);
    RunFor(1);
    Destroy(controller);
    EXPECT_TRUE(music && music.SoundFinished());
    EXPECT_TRUE(lift && lift.SoundFinished());

    AudioController::SetCurrentMusic(Sound("music/title"));
    RunFor(3);
    EXPECT_FALSE(AudioController::CurrentMusic().SoundFinished());
}

TEST_F(AudioControllerTest, APauseHoldsOnlyTheListedSounds) {
    const auto emitter =
        Spawn(R"({"AudioEmitter": {"EventReference": "sounds/world/lever"}})")->GetComponent<AudioEmitter>();
    // Started outside any emitter, so the pause does not hold it and it runs out within the three
    // seconds, while the emitter's sound waits for the pause to end.
    const SoundInstance unlisted = Sound("world/lever").PlaySound();
    AudioController::PauseSounds(true);
    RunFor(3);
    EXPECT_FALSE(emitter->soundInstance.SoundFinished());
    EXPECT_TRUE(unlisted.SoundFinished());
    AudioController::PauseSounds(false);
    RunFor(3);
    EXPECT_TRUE(emitter->soundInstance.SoundFinished());

    emitter->SetEnabled(false);
    emitter->SetEnabled(true);
    EXPECT_FALSE(emitter->soundInstance.SoundFinished());
    emitter->SetEnabled(false);
    EXPECT_TRUE(emitter->soundInstance.SoundFinished());
}

TEST_F(AudioControllerTest, InterfaceSoundsAndTriggersPlayWhatContentNames) {
    Spawn(R"({"AudioController": {"submit": "sounds/interface/submit", "select": "sounds/interface/select"}})");
    AudioController::PlayUISound(UISoundType::Submit);
    // The controller was given no cancel sound, and the call passes quietly. The select event's
    // lastClip stays at -1, which shows that nothing else was played instead.
    AudioController::PlayUISound(UISoundType::Cancel);
    EXPECT_EQ(Sound("interface/submit").eventReference->lastClip, 0);
    EXPECT_EQ(Sound("interface/select").eventReference->lastClip, -1);
    EXPECT_THROW(AudioController::PlayUISound(static_cast<UISoundType>(3)), NotImplementedError);

    const auto lever = Catalogue::Load<SoundData>("sounds/world/lever");
    Spawn(R"({"SoundTrigger": {}})")->GetComponent<SoundTrigger>()->OnPlaySound(lever);
    EXPECT_EQ(lever->lastClip, 0);
}

}  // namespace
}  // namespace Morvaine
