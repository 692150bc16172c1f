#pragma once

#include "engine/render/sprite.hpp"

namespace Morvaine::inline Engine {

/// A fragment shader: a .glsl file with a `main` that writes the premultiplied `pixel`. It is given `_MainTex`,
/// `uv`, `tint`, `_Time` and `_ScreenSize`, and declares the material's properties as uniforms.
class Shader : public Asset {
public:
    std::string source;
    /// False when the source never names `_MainTex`: as a full-screen pass it is then laid over the picture, blended,
    /// instead of replacing it, which spares a copy of every pixel.
    bool readsPicture = true;
};

/// Named values for a shader.
struct MaterialProperties {
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Vector4> vectors;

    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);
    void SetVector(std::string_view property, Vector4 value);
    /// Clear when it has none of that name.
    Color GetColor(std::string_view property) const;

    FIELDS(MaterialProperties, void, colors, floats, vectors)
};

enum class BlendMode { Normal, Additive };

/// How something is drawn. Without a shader of its own it knows three properties: the colour "_Add_Color" is added,
/// the colour "_Flash_Color" covers the picture as far as its alpha says, and the vector "_MainTex_ST" scales (x, y)
/// and offsets (z, w) the texture of a mesh or a line.
class Material : public Asset, public MaterialProperties {
public:
    Ref<Shader> shader;
    BlendMode blend = BlendMode::Normal;
    /// Multiplies whatever is drawn.
    Color tint = Color::White;
    /// Colours of SVG art ("#f2c29b") that are painted with a colour property ("_Skin_Color_Primary") instead.
    OrderedMap<std::string, std::string> recolor;

    FIELDS(Material, Asset, shader, blend, tint, recolor, colors, floats, vectors)
};

}  // namespace Morvaine::inline Engine
