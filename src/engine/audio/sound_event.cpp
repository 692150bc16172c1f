/*
 * Registers the sound assets and finds the clips of an event that lists none.
 */
#include "engine/audio/sound_event.hpp"

#include <fmt/core.h>

#include "engine/audio/decoder.hpp"
#include "engine/base/errors.hpp"
#include "engine/content/catalogue.hpp"

namespace Morvaine::inline Engine {
namespace {

std::shared_ptr<Asset> LoadClip(const ContentFile& file, const std::string& /*member*/) {
    auto clip = std::make_shared<SoundClip>();
    clip->path = file.path;
    try {
        // The file is opened here just to check it and measure its length; the decoder closes it
        // again at the end of the statement.
        clip->seconds = SoundDecoder(file.path).Seconds();
    } catch (const FileError& error) {
        throw ContentError(error.what());
    }
    return clip;
}

}  // namespace

AT_STARTUP(Catalogue::AddFormat(".ogg", {.load = LoadClip}));
REGISTER(SoundClip);
REGISTER(SoundParameter);
REGISTER(SoundEvent);

void SoundEvent::OnValidate() {
    // MakeRoomFor relies on this: with a limit of 0 it would try to remove an instance when there
    // are none.
    if (maxInstances < 1) throw ContentError("maxInstances must be at least 1");
}

const std::vector<Ref<SoundClip>>& SoundEvent::Clips() {
    if (!clips.empty()) return clips;
    // Each clip added raises the number that is tried next, and the first gap ends the search:
    // with _1, _2 and _4 present, two clips are found. The result stays in `clips`, so later calls
    // return it directly.
    const auto next = [this] { return fmt::format("{}_{}", address, clips.size() + 1); };
    while (Catalogue::Contains(next())) clips.push_back(Catalogue::Load<SoundClip>(next()));
    if (clips.empty()) throw ContentError(fmt::format("{} lists no clips, and there is no {}.ogg", Describe(), next()));
    return clips;
}

}  // namespace Morvaine::inline Engine
