#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/audio.hpp"
#include "playthrough.hpp"

namespace Morvaine::Play {

namespace {

struct Recording {
    std::string name;
    std::vector<float> samples;
};
std::optional<Recording> recording;

void PutLittleEndian(std::ofstream& file, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

/// 16-bit stereo PCM, which every sound tool reads.
void SaveWave(const std::string& path, const std::vector<float>& samples) {
    std::ofstream file(path, std::ios::binary);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    PutLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    PutLittleEndian(file, 16, 4);
    PutLittleEndian(file, 1, 2);  // PCM
    PutLittleEndian(file, 2, 2);  // channels
    PutLittleEndian(file, Audio::CaptureRate, 4);
    PutLittleEndian(file, Audio::CaptureRate * 4, 4);
    PutLittleEndian(file, 4, 2);
    PutLittleEndian(file, 16, 2);
    file.write("data", 4);
    PutLittleEndian(file, dataBytes, 4);
    for (const float sample : samples) {
        const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
        PutLittleEndian(file, static_cast<uint16_t>(value), 2);
    }
    if (!file) throw Failure("could not write " + path);
}

/// record NAME [without music|sfx] | record stop: from NAME on, the game plays into a loopback instead of a
/// speaker, and each frame's share of the mix is kept; stop writes it to NAME.wav beside the pictures. The mix starts
/// silent: what was playing before is not heard. Without one bus, the other can be heard alone.
void Record(Playthrough& game, const Words& words) {
    if (words.Text(0) != "stop") {
        Audio::Open(Audio::Output::Loopback);
        if (words.list.size() == 3 && words.Text(1) == "without")
            Audio::SetBusVolume(words.Text(2) == "music" ? SoundBus::Music : SoundBus::SFX, 0);
        recording = Recording{words.Text(0), {}};
        game.afterStep = [&game] {
            const std::vector<float> block = Audio::Capture(static_cast<float>(game.frameSeconds));
            recording->samples.insert(recording->samples.end(), block.begin(), block.end());
        };
        game.Step();
        return;
    }
    if (!recording) throw Failure("expected record NAME before record stop");
    game.afterStep = nullptr;
    if (!game.pictureFolder.empty()) {
        std::filesystem::create_directories(game.pictureFolder);
        SaveWave(fmt::format("{}/{}.wav", game.pictureFolder, recording->name), recording->samples);
    }
    recording.reset();
}

}  // namespace

AT_STARTUP(AddCommand("record NAME|stop [without] [BUS]", Record));

}  // namespace Morvaine::Play
