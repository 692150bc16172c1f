// Feeds any text to the content reader as a file of its own: a record, a template or a bundle. A bad file must be
// refused with a ContentError naming its place; nothing else may escape, crash or corrupt memory.

#include <cstdint>
#include <string_view>

#include "engine/base/errors.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/content/json.hpp"
#include "fuzz_game.hpp"

using namespace Morvaine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Fuzz::FuzzGame game;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    try {
        const std::shared_ptr<Asset> asset = Catalogue::Build(Catalogue::Expand(Json::Parse(text), "fuzz"), "fuzz", "Fuzz");
    } catch (const ContentError&) {
    }
    game.Frames(1);
    return 0;
}
