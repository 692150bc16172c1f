/*
 * Stores named colours, numbers and vectors for shaders, and loads .glsl files as Shader assets.
 * Each setter goes through one template over its own map, so a colour and a number may share a
 * name without clashing.
 */
#include "engine/render/material.hpp"

#include "engine/content/catalogue.hpp"

namespace Morvaine::inline Engine {
namespace {

/// Makes no string for a name that is there already: properties are set in every step.
template <class T>
void Set(OrderedMap<std::string, T>& values, std::string_view property, T value) {
    T* known = values.Find(property);
    (known ? *known : values[std::string(property)]) = value;
}

std::shared_ptr<Asset> LoadShader(const ContentFile& file, const std::string&) {
    auto shader = std::make_shared<Shader>();
    shader->source = file.Bytes();
    // A plain text search: a mention in a comment, or the longer _MainTex_ST, counts as reading
    // the picture too.
    shader->readsPicture = shader->source.find("_MainTex") != std::string::npos;
    return shader;
}

}  // namespace

REGISTER(Material);
AT_STARTUP(Catalogue::AddFormat(".glsl", {.load = LoadShader}));

void MaterialProperties::SetColor(std::string_view property, Color value) { Set(colors, property, value); }

void MaterialProperties::SetFloat(std::string_view property, float value) { Set(floats, property, value); }

void MaterialProperties::SetVector(std::string_view property, Vector4 value) { Set(vectors, property, value); }

// To the caller, a missing name and a colour set to Clear look alike.
Color MaterialProperties::GetColor(std::string_view property) const {
    const Color* color = colors.Find(property);
    return color ? *color : Color::Clear;
}

}  // namespace Morvaine::inline Engine
