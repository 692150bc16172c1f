#include "engine/render/gpu/painter.hpp"

#include <GLES3/gl3.h>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/base/time.hpp"

namespace Morvaine::inline Engine {
namespace {

using ScreenVertex = DrawList::ScreenVertex;

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
uniform vec2 _ScreenSize;
out vec2 uv;
out vec4 tint;
void main() {
    uv = coordinate;
    tint = color;
    gl_Position = vec4(position / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec2 _ScreenSize;
uniform float _Time;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
#line 1
)";

constexpr const char* PlainShader = "void main() { pixel = texture(_MainTex, uv) * tint; }";

constexpr const char* FlashShader = R"(
uniform vec4 _Add_Color, _Flash_Color;
void main() {
    vec4 texel = texture(_MainTex, uv);
    vec3 lit = min(texel.rgb + _Add_Color.rgb * texel.a, texel.a);
    pixel = vec4(mix(lit, _Flash_Color.rgb * texel.a, _Flash_Color.a), texel.a) * tint;
})";

/// Throws ContentError with the compiler's words.
GLuint Link(const std::string& name, const std::string& fragment) {
    const GLuint program = glCreateProgram();
    char message[1024] = "";
    GLint good = GL_TRUE;
    const auto attach = [&](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, VertexShader);
    attach(GL_FRAGMENT_SHADER, (FragmentPrelude + fragment).c_str());
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &good);
    if (good) return program;
    if (!*message) glGetProgramInfoLog(program, sizeof message, nullptr, message);
    glDeleteProgram(program);
    throw ContentError(fmt::format("{}: {}", name, message));
}

GLuint MakeVertexArray(GLuint buffer) {
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto describe = [](GLuint index, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(ScreenVertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(ScreenVertex, position));
    describe(1, 2, GL_FLOAT, offsetof(ScreenVertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color));
    return array;
}

void Clip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const auto snap = [](float edge) { return Clamp(RoundToInt(edge), 0, 1 << 15); };
    const int left = snap(clip->x), bottom = snap(clip->y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(snap(clip->Max().x) - left, 0), std::max(snap(clip->Max().y) - bottom, 0));
}

/// The area of a triangle of pixels inside a rectangle: the triangle is cut by each side in turn.
double AreaInside(Vector2 a, Vector2 b, Vector2 c, Rect bounds) {
    Vector2 polygon[9] = {a, b, c}, cut[9];
    int corners = 3;
    const auto cutBy = [&](auto inside, auto crossing) {
        int kept = 0;
        for (int i = 0; i < corners; ++i) {
            const Vector2 from = polygon[i], to = polygon[(i + 1) % corners];
            if (inside(from)) cut[kept++] = from;
            if (inside(from) != inside(to)) cut[kept++] = crossing(from, to);
        }
        std::copy_n(cut, kept, polygon);
        corners = kept;
    };
    const auto sideX = [&](float edge, bool below) {
        cutBy([=](Vector2 p) { return below ? p.x <= edge : p.x >= edge; },
              [=](Vector2 p, Vector2 q) { return Vector2{edge, p.y + (q.y - p.y) * (edge - p.x) / (q.x - p.x)}; });
    };
    const auto sideY = [&](float edge, bool below) {
        cutBy([=](Vector2 p) { return below ? p.y <= edge : p.y >= edge; },
              [=](Vector2 p, Vector2 q) { return Vector2{p.x + (q.x - p.x) * (edge - p.y) / (q.y - p.y), edge}; });
    };
    sideX(bounds.x, false);
    sideX(bounds.Max().x, true);
    sideY(bounds.y, false);
    sideY(bounds.Max().y, true);
    double twice = 0;
    for (int i = 0; i < corners; ++i) {
        const Vector2 p = polygon[i], q = polygon[(i + 1) % corners];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

void Wipe(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Painter::Painter(Vector2Int size) : size(size) {
    glGenBuffers(3, buffers);
    coverArray = MakeVertexArray(buffers[2]);
    listArray = MakeVertexArray(buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Painter::~Painter() {
    for (const auto& [shader, program] : programs) glDeleteProgram(program);
    glDeleteVertexArrays(1, &listArray);
    glDeleteVertexArrays(1, &coverArray);
    glDeleteBuffers(3, buffers);
}

bool Painter::IsPlain(const Material* material) {
    if (!material) return true;
    return !material->shader && material->GetColor("_Add_Color").WithAlpha(0) == Color::Clear &&
           material->GetColor("_Flash_Color").a == 0;
}

void Painter::Begin(Color background, bool inWindow) {
    drawCalls = triangles = 0;
    shadedPixels = 0;
    DrawInto(picture = inWindow ? WindowSurface : Front);
    glViewport(0, 0, size.x, size.y);
    Clip({});
    Wipe(background.WithAlpha(1));
}

void Painter::Paint(const DrawList& list) {
    glEnable(GL_BLEND);
    glBindVertexArray(listArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices).size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.indices).size_bytes(), list.indices.data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.batches) {
        Clip(batch.clip);
        switch (batch.kind) {
            case DrawList::Batch::Kind::Triangles:
                if (batch.indexCount == 0) break;
                UseMaterial(batch.material);
                batch.texture->Bind();
                DrawTriangles(list, batch);
                break;
            case DrawList::Batch::Kind::BeginWhole:
                DrawInto(Scratch);
                Wipe(Color::Clear);
                break;
            case DrawList::Batch::Kind::EndWhole:
                DrawInto(picture);
                UseMaterial(nullptr);
                TextureOf(Scratch).Bind();
                DrawTriangles(list, batch);
                break;
        }
    }
    Clip({});
}

void Painter::DrawTriangles(const DrawList& list, const DrawList::Batch& batch) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
    ++drawCalls;
    triangles += static_cast<int>(batch.indexCount / 3);
    if (countShading) CountShading(list, batch);
}

void Painter::Filter(const Material& material, bool intoWindow) {
    const Surface source = picture;
    DrawInto(picture = intoWindow ? WindowSurface : source == Front ? Back : Front);
    glDisable(GL_BLEND);
    TextureOf(source).Bind();
    DrawScreenArea(&material, {0, 0, 1, 1});
    if (countShading) shadedPixels += static_cast<double>(size.x) * size.y;
}

void Painter::CopyToWindow(Rect area) {
    const GLuint source = TextureOf(picture).Framebuffer();
    DrawInto(WindowSurface);
    Wipe(Color::Black);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBlitFramebuffer(0, 0, size.x, size.y, RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.Max().x),
                      RoundToInt(area.Max().y), GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Painter::Finish() { glFinish(); }

Bitmap Painter::Read() {
    Bitmap bitmap(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

GpuTexture& Painter::TextureOf(Surface surface) {
    if (!surfaces[surface]) surfaces[surface] = std::make_unique<GpuTexture>(size, Sampling{.smooth = false});
    return *surfaces[surface];
}

void Painter::DrawInto(Surface surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface == WindowSurface ? 0 : TextureOf(surface).Framebuffer());
}

unsigned Painter::ProgramOf(const Material* material) {
    const Shader* shader = material ? material->shader.Get() : nullptr;
    unsigned& program = programs[shader ? shader->Id().Key() : material ? 1 : 0];
    // A shader that does not compile is reported once, and drawn plainly.
    if (!program && shader) Guarded(material, [&] { program = Link(shader->address, shader->source); });
    if (!program) program = Link("The sprite shader", material && !shader ? FlashShader : PlainShader);
    return program;
}

void Painter::UseMaterial(const Material* material) {
    const GLuint program = ProgramOf(material);
    const auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    glUseProgram(program);
    glUniform2f(at("_ScreenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    if (!material) return;
    glUniform1f(at("_Time"), static_cast<float>(Time::Now()));
    for (const char* name : {"_Add_Color", "_Flash_Color"}) glUniform4f(at(name), 0, 0, 0, 0);
    for (const auto& [name, value] : material->colors)
        glUniform4f(at(name.c_str()), value.r, value.g, value.b, value.a);
    for (const auto& [name, value] : material->vectors)
        glUniform4f(at(name.c_str()), value.x, value.y, value.z, value.w);
    for (const auto& [name, value] : material->floats) glUniform1f(at(name.c_str()), value);
}

void Painter::Overlay(const Material& material, Rect area) {
    glEnable(GL_BLEND);
    Clip({});
    const auto within = [](Vector2 corner) { return Vector2{Clamp01(corner.x), Clamp01(corner.y)}; };
    const Rect inside = Rect::FromCorners(within(area.Min()), within(area.Max()));
    if (inside.width <= 0 || inside.height <= 0) return;
    DrawScreenArea(&material, inside);
    if (countShading) shadedPixels += static_cast<double>(inside.width * size.x) * (inside.height * size.y);
}

void Painter::DrawScreenArea(const Material* material, Rect area) {
    const Pixel shade = Pixel::From(Color::White);
    const Vector2 screen{static_cast<float>(size.x), static_cast<float>(size.y)};
    const Vector2 low = area.Min(), high = area.Max();
    const ScreenVertex corners[] = {{low * screen, low, shade},
                                    {Vector2{high.x, low.y} * screen, {high.x, low.y}, shade},
                                    {Vector2{low.x, high.y} * screen, {low.x, high.y}, shade},
                                    {high * screen, high, shade}};
    UseMaterial(material);
    glBindVertexArray(coverArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(listArray);
    ++drawCalls;
}

Rect Painter::Visible(const std::optional<Rect>& clip) const {
    const Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    if (!clip) return screen;
    const float left = std::max(0.0f, clip->x), bottom = std::max(0.0f, clip->y);
    const float right = std::min(screen.width, clip->Max().x), top = std::min(screen.height, clip->Max().y);
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

void Painter::CountShading(const DrawList& list, const DrawList::Batch& batch) {
    const Rect bounds = Visible(batch.clip);
    if (bounds.width <= 0 || bounds.height <= 0) return;
    for (size_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
        shadedPixels += AreaInside(list.vertices[list.indices[i]].position, list.vertices[list.indices[i + 1]].position,
                                   list.vertices[list.indices[i + 2]].position, bounds);
    }
}

}  // namespace Morvaine::inline Engine
