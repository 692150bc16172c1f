/*
 * Plays the game's sounds into a loopback output and judges the captured samples by loudness and
 * brightness. Listen is the core: it runs game frames and captures the same length of audio after
 * each, so that game time and sound time stay in step. The tests open the output anew where a
 * measurement must not hear what an earlier one left behind. The last test skips playback and
 * decodes the clips themselves.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/decoder.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

/// The strength of the left (0) or right (1) channel.
float Loudness(const std::vector<float>& stereo, size_t side = 0) {
    // The samples are interleaved, so a channel is each second value from its side on and holds
    // half of the count, hence the factor 2 in the mean. Empty input gives 0 / 0, which is no
    // number and fails the comparisons made with it.
    double sum = 0;
    for (size_t i = side; i < stereo.size(); i += 2) sum += stereo[i] * stereo[i];
    return static_cast<float>(std::sqrt(2 * sum / static_cast<double>(stereo.size())));
}

/// Grows with the share of high frequencies.
float Brightness(const std::vector<float>& stereo) {
    // A sample is compared with the one two places back, its neighbour in the same channel. Fast
    // waves change more between neighbours than slow ones of equal strength, and dividing by the
    // loudness removes the volume. The input must not be silent.
    std::vector<float> steps(stereo.size());
    for (size_t i = 2; i < stereo.size(); ++i) steps[i] = stereo[i] - stereo[i - 2];
    return Loudness(steps) / Loudness(stereo);
}

// Loudness below this counts as silence.
constexpr float Silence = 1e-4f;

class AudioTest : public GameTest {
protected:
    AudioTest() { Audio::Open(Audio::Output::Loopback); }

    static Ref<SoundEvent> Sound(const std::string& name) { return Catalogue::Load<SoundEvent>("sounds/" + name); }

    // Runs a whole number of frames, rounded: with frames of 0.2 seconds, 2 seconds are 10 frames.
    // The frame comes before the capture, so changes made by the test are heard in the next block.
    std::vector<float> Listen(double seconds) {
        std::vector<float> heard;
        for (long frame = std::lround(seconds / frameSeconds); frame > 0; --frame) {
            Frames();
            const auto block = Audio::Capture(static_cast<float>(frameSeconds));
            heard.insert(heard.end(), block.begin(), block.end());
        }
        return heard;
    }
};

TEST_F(AudioTest, ASoundPassesThroughItsOwnBusAndTheMaster) {
    const auto heard = [&](const char* sound, SoundBus bus, float volume) {
        // Opened again for each measurement, so that the full and the halved run start alike.
        Audio::Open(Audio::Output::Loopback);
        Audio::SetBusVolume(bus, volume);
        Audio::Play(Sound(sound));
        return Loudness(Listen(0.4));
    };
    const struct {
        const char* sound;
        SoundBus bus;
        // The expected ratio of loudness with the bus at half volume to that at full. It is 0.5
        // for a bus on the sound's path and 1 for one that is not.
        float share;
    } cases[] = {{"world/lever", SoundBus::SFX, 0.5f},   {"world/lever", SoundBus::Master, 0.5f},
                 {"world/lever", SoundBus::Music, 1},    {"music/boss", SoundBus::Music, 0.5f},
                 {"music/boss", SoundBus::Master, 0.5f}, {"music/boss", SoundBus::SFX, 1}};
    for (const auto& c : cases) {
        const float full = heard(c.sound, c.bus, 1);
        EXPECT_GT(full, 0.01f) << c.sound;
        EXPECT_NEAR(heard(c.sound, c.bus, 0.5f) / full, c.share, 0.02f) << c.sound << " " << EnumName(c.bus);
    }
}

TEST_F(AudioTest, APausedSoundIsSilentAndGoesOnAfterwards) {
    for (const char* name : {"world/rumble", "music/boss"}) {
        const EventInstance sound = Audio::Play(Sound(name));
        Listen(0.2);
        sound.SetPaused(true);
        // The first moment after pausing is dropped unchecked. The 5 seconds after it must be
        // silent, while the state still reads Playing.
        Listen(0.1);
        EXPECT_LT(Loudness(Listen(5)), Silence) << name;
        EXPECT_EQ(sound.State(), PlaybackState::Playing);
        sound.SetPaused(false);
        EXPECT_GT(Loudness(Listen(0.2)), 0.01f) << name;
        // Stopped at once, so that it does not sound beneath the next case.
        sound.Stop(false);
    }
}

TEST_F(AudioTest, EveryParameterCanBeHeard) {
    const auto heard = [&](const char* parameter, float value) {
        Audio::Open(Audio::Output::Loopback);
        Audio::SetParameter(parameter, value, true);
        Audio::Play(Sound("hero/assassin_first"));
        return Listen(0.6);
    };
    const auto tail = [](const std::vector<float>& all) {
        // Leaves out the beginning, where the dry sound is. The offset counts floats, of which
        // each moment of stereo takes two.
        return Loudness({all.begin() + Audio::CaptureRate / 2, all.end()});
    };
    const auto plain = heard("SFXLPF", 0);
    // The plain sound must have ended by then, or a tail heard below could not be put down to
    // reverb or delay.
    EXPECT_LT(tail(plain), Silence);
    for (const char* name : {"GameplayLPF", "SFXLPF", "SFXPitch"}) {
        // A lowered pitch dulls the sound just as the filters do, so one test serves the three.
        EXPECT_LT(Brightness(heard(name, 1)), 0.8f * Brightness(plain)) << name;
    }
    for (const char* name : {"SFXReverb", "SFXDelay"}) EXPECT_GT(tail(heard(name, 1)), 5 * Silence) << name;
    EXPECT_LT(Loudness(heard("MutePlayer", 1)), Silence);

    // Relies on the call before it, which left MutePlayer at 1 on the output still open. The lever
    // must be heard all the same.
    Audio::Play(Sound("world/lever"));
    EXPECT_GT(Loudness(Listen(0.5)), 0.01f) << "only the hero is muted";
}

TEST_F(AudioTest, AnInstanceSeeksAParameterOfItsOwn) {
    Audio::SetParameter("MutePlayer", 1, true);
    // The global value of 1 applies at once, but the instance's own 0 is set without that flag and
    // is approached gradually. The start is therefore quiet, and half a second later the sound
    // must be at least five times as loud.
    Audio::Play(Sound("hero/level_up")).SetParameter("MutePlayer", 0, false);
    const float early = Loudness(Listen(0.06));
    Listen(0.44);
    EXPECT_GT(Loudness(Listen(0.06)), std::max(5 * early, 0.01f));
}

TEST_F(AudioTest, ASoundFollowsItsObjectAndOutlivesIt) {
    Spawn(R"({"AudioListener": {}})");
    const auto lift = Spawn(R"({"position": [30, 0]})");
    const EventInstance sound = Audio::Play(Sound("world/lift_loop"), lift->transform);
    // 30 units from the listener, the loop is out of hearing.
    EXPECT_LT(Loudness(Listen(0.5), 1), Silence);

    lift->transform->SetPosition({-6, 0, 0});
    // Gives the sound a frame to take up the new place before its object is gone. From then on it
    // must stay there, to the left, yet still be heard a little on the right.
    Frames();
    Destroy(lift);
    const auto heard = Listen(3);
    EXPECT_GT(Loudness(heard, 0), 1.5f * Loudness(heard, 1));
    EXPECT_GT(Loudness(heard, 1), Silence);
    EXPECT_EQ(sound.State(), PlaybackState::Playing);
}

TEST_F(AudioTest, AStreamLoopsSurvivesAStallAndFadesOut) {
    const EventInstance sound = Audio::Play(Sound("ambience/cave"));
    // Takes 5 seconds of sound without running a game frame, as when the game hangs. The longer
    // frames after it leave more time between refills.
    Audio::Capture(5);
    frameSeconds = 0.2;
    Listen(2);
    // Each second is judged by itself, so that a gap would not be hidden in the average of the
    // rest.
    for (int second = 0; second < 34; ++second) ASSERT_GT(Loudness(Listen(1)), 0.003f) << second;

    sound.Stop(true);
    // A stop with a fade passes through Stopping, still audible at first, before it reaches
    // Stopped.
    EXPECT_GT(Loudness(Listen(0.4)), 0.003f);
    EXPECT_EQ(sound.State(), PlaybackState::Stopping);
    Listen(2);
    EXPECT_EQ(sound.State(), PlaybackState::Stopped);
    EXPECT_LT(Loudness(Listen(0.2)), Silence);
}

TEST_F(AudioTest, ASoundLastsAsLongWithoutASpeakerAndAtAnyTimeScale) {
    Time::SetScale(0);
    const auto event = Sound("interface/submit");
    for (const auto output : {Audio::Output::Loopback, Audio::Output::None}) {
        Audio::Open(output);
        const EventInstance sound = Audio::Play(event);
        double seconds = 0;
        // The limit of 5 seconds ends the loop if the sound never does. The expected length then
        // fails instead of the test hanging.
        for (; sound.State() == PlaybackState::Playing && seconds < 5; seconds += frameSeconds) {
            // Listening for one frame's length runs exactly one frame, so both outputs advance
            // alike.
            output == Audio::Output::None ? Frames() : void(Listen(frameSeconds));
        }
        EXPECT_NEAR(seconds, event->clips[0]->seconds, 0.05);
    }
}

TEST_F(AudioTest, ACrowdOfOneSoundVariesAndReplacesItsOldest) {
    const auto event = Sound("combat/hit_flesh");
    const EventInstance first = Audio::Play(event);
    for (int i = 1; i < 20; ++i) {
        const int before = event->lastClip;
        Audio::Play(event);
        EXPECT_NE(event->lastClip, before);
        // After i more plays there are i + 1 instances, and the first is given up once that
        // exceeds the maximum. With a maximum of 4 it survives i = 3 and ends at i = 4. No frames
        // run in between, so it cannot have ended by playing out.
        EXPECT_EQ(first.State() == PlaybackState::Playing, i < event->maxInstances);
    }
}

TEST_F(AudioTest, BadSoundFilesAreRefusedByName) {
    AddContent("noise.ogg", "OggS, but no more than that");
    AddContent("lost.json", R"({"type": "SoundEvent"})");
    for (const std::string address : {"noise", "lost"}) {
        try {
            Audio::Play(dynamic_cast<SoundEvent*>(&Catalogue::Load(address)));
            // Reached when nothing was thrown. A refusal must also carry the address, so that the
            // bad asset can be found.
            ADD_FAILURE() << address;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(address), std::string::npos) << error.what();
        }
    }
}

TEST_F(AudioTest, EveryClipIsUsedAudibleUnclippedAndFreeOfClicks) {
    // Goes up for each clip in the catalogue and down for each use by an event. Events may come
    // before their clips, in which case the count wraps below zero and returns, as unsigned
    // arithmetic allows.
    size_t unused = 0;
    for (const std::string& address : Catalogue::Addresses("sounds/")) {
        Asset& asset = Catalogue::Load(address);
        if (dynamic_cast<SoundClip*>(&asset)) ++unused;
        auto* event = dynamic_cast<SoundEvent*>(&asset);
        if (!event) continue;
        for (const Ref<SoundClip>& clip : event->Clips()) {
            SCOPED_TRACE(clip->address);
            --unused;
            SoundDecoder decoder(clip->path);
            std::vector<float> samples(static_cast<size_t>(decoder.frames * decoder.channels));
            ASSERT_EQ(decoder.Read(samples).size(), samples.size());
            const auto [lowest, highest] = std::ranges::minmax(samples);
            const float peak = std::max(-lowest, highest);
            EXPECT_GT(peak, 0.05f);
            // A sample at full scale counts as clipped, so the peak must stay below 1.
            EXPECT_LT(peak, 1);
            if (event->loop) {
                // The seam of a loop: the last sample belongs to the last channel, so it is
                // compared with that channel's first one, index 1 in stereo. A large jump between
                // them would click at each turn.
                EXPECT_LT(std::abs(samples[static_cast<size_t>(decoder.channels - 1)] - samples.back()), 0.05f * peak);
            } else {
                // A sound that plays once may begin at up to a tenth of its peak, but must end far
                // closer to zero.
                EXPECT_LT(std::abs(samples.front()), 0.1f * peak);
                EXPECT_LT(std::abs(samples.back()), 0.01f * peak);
            }
        }
    }
    EXPECT_EQ(unused, 0u);
}

}  // namespace
}  // namespace Morvaine
