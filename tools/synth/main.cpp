// Turns the recipes beside this file into the game's Ogg clips. README.md describes their language.

#include <sndfile.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "mix.hpp"

namespace Morvaine::Synth {
namespace {

// Takes one list of samples per channel. There must be at least one channel, and the others must
// be as long as the first, whose length is used for all.
void WriteOgg(const Clip& clip, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO format{};
    format.samplerate = sampleRate;
    format.channels = static_cast<int>(clip.size());
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    // The pointer closes the file on every way out, a throw included. When opening fails there is
    // no handle, so the library is asked for its general error.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> out(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    if (!out) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
    // The quality has to be set before the first samples are written.
    double quality = clip.size() == 1 ? 0.3 : 0.15;
    sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    constexpr size_t blockFrames = 4096;  // The encoder keeps a block on the stack.
    for (size_t start = 0; start < clip.front().size(); start += blockFrames) {
        Samples block;
        // The file wants the channels interleaved: left 0, right 0, left 1, right 1. A clip of
        // 10000 frames goes out as 4096, 4096 and 1808.
        for (size_t i = start; i < std::min(start + blockFrames, clip.front().size()); ++i)
            for (const Samples& channel : clip) block.push_back(channel[i]);
        // This call counts single samples, not frames.
        if (sf_write_float(out.get(), block.data(), std::ssize(block)) != std::ssize(block))
            throw std::runtime_error(file.string() + ": " + sf_strerror(out.get()));
    }
}

void Generate(const Library& library, const std::filesystem::path& folder, std::vector<std::string> wanted) {
    const bool all = wanted.empty();
    for (const Recipe& sound : library.sounds) {
        const std::string name = sound.book + "/" + sound.heading.name;
        // Names are crossed off as they are met, so what is left at the end matched no recipe.
        // That error comes only after the other clips are written.
        if (!all && std::erase(wanted, name) == 0) continue;
        for (int take = 0; take < sound.heading.Number("takes", 1); ++take) {
            // Takes count from 0 for the renderer but from 1 in the file's name.
            const auto file = folder / (name + "_" + std::to_string(take + 1) + ".ogg");
            WriteOgg(RenderSound(sound, library, take), file);
            std::cout << file.string() << '\n';
        }
    }
    if (!wanted.empty()) throw std::runtime_error("no recipe makes \"" + wanted.front() + "\"");
}

}  // namespace
}  // namespace Morvaine::Synth

int main(int argc, char** argv) {
    using namespace Morvaine::Synth;
    if (argc < 3) {
        std::cerr << "usage: morvaine-synth RECIPE_FOLDER OUTPUT_FOLDER [BOOK/SOUND...]\n";
        return 2;
    }
    try {
        // With no names given, the two pointers meet and the empty list means every sound.
        Generate(Library::Read(argv[1]), argv[2], {argv + 3, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
