/*
 * Translates between layer names and their positions in the record "engine/layers", which is
 * loaded at the first lookup. Reading a mask from content goes through Layer, so unknown names are
 * refused there too.
 */
#include "engine/scene/layers.hpp"

#include <algorithm>

#include "engine/base/errors.hpp"
#include "engine/base/statics.hpp"
#include "engine/content/catalogue.hpp"
#include "engine/content/reader.hpp"

namespace Morvaine::inline Engine {
namespace {

struct LayerNames : Record {
    std::vector<std::string> names;

    // A layer is one bit of a 32-bit mask, so a 33rd would share the bit of the first.
    void OnValidate() override {
        if (names.size() > 32) throw ContentError("there can be 32 layers at most");
    }

    FIELDS(LayerNames, Record, names)
};
REGISTER(LayerNames);

/// Looked up once: layers are named in many steps of every frame.
Ref<LayerNames> layers;
RESET_ON_SHUTDOWN(layers);

const std::vector<std::string>& Names() {
    if (!layers) layers = Catalogue::Load<LayerNames>("engine/layers");
    return layers->names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto& names = Names();
    const auto found = std::ranges::find(names, name);
    // An empty name is refused even if the record has an empty entry.
    if (name.empty() || found == names.end()) throw ContentError("there is no layer \"" + std::string(name) + "\"");
    return static_cast<int>(found - names.begin());
}

std::string Layer::Name() const { return index >= 0 && index < std::ssize(Names()) ? Names()[index] : ""; }

void Layer::Read(const Reader& reader) {
    const std::string& name = reader.json.AsString();
    // Checked before Named, so that the error is raised through the reader.
    if (name.empty() || std::ranges::count(Names(), name) == 0) reader.Expected("a layer of engine/layers");
    *this = Named(name);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
    return mask;
}

void LayerMask::Read(const Reader& reader) {
    // "Everything" is tested first, so a layer of that name could not be picked by a lone string.
    // It also sets the bits of layers that have no name.
    if (reader.json.IsString()) {
        *this = reader.json.AsString() == "Everything" ? Everything() : Of(reader.As<Layer>());
        return;
    }
    // Cleared first, so the list replaces the old mask and an empty list means no layers. Layers 0
    // and 3 give 1 | 8 = 9.
    bits = 0;
    for (const Layer layer : reader.As<std::vector<Layer>>()) *this = *this | Of(layer);
}

}  // namespace Morvaine::inline Engine
