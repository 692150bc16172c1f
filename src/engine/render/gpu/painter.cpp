/*
 * Draws a picture in passes over a few surfaces: two that take turns as the picture, one for
 * wholes drawn beforehand, one for a whole drawn in place, and the window. Begin chooses the
 * surface and notes its background; Paint, Filter and Overlay then draw, and CopyToWindow scales
 * an offscreen result into the window. DrawInto switches between surfaces and carries out the
 * pending clear, while UseMaterial picks the program and fills its uniforms. Much of the state is
 * OpenGL's own (the bound framebuffer, the scissor, blending, the vertex array), so the order of
 * calls matters. The counting of shaded pixels runs on the processor beside the drawing.
 */
#include "engine/render/gpu/painter.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/base/time.hpp"

namespace Morvaine::inline Engine {
namespace {

using ScreenVertex = DrawList::ScreenVertex;

// Positions are in pixels from the bottom left: on a screen 800 wide, x = 400 becomes 400 / 800 *
// 2 - 1 = 0, the middle. The three locations must agree with those that MakeVertexArray describes.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
uniform vec2 _ScreenSize;
uniform float _Depth;
out vec2 uv;
out vec4 tint;
void main() {
    uv = coordinate;
    tint = color;
    gl_Position = vec4(position / _ScreenSize * 2.0 - 1.0, _Depth, 1.0);
})";

// Goes before every fragment source, so a material's shader must not bring its own version line.
// The line directive at the end restarts the numbering, so that the compiler's messages count from
// the start of the material's source.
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
        // This only marks the shader for deletion; it lives on while it is attached, and goes with
        // the program.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, VertexShader);
    attach(GL_FRAGMENT_SHADER, (FragmentPrelude + fragment).c_str());
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &good);
    if (good) return program;
    // By now the message holds what the fragment stage reported, since that was compiled last. The
    // linker's log is asked for only when that is empty.
    if (!*message) glGetProgramInfoLog(program, sizeof message, nullptr, message);
    glDeleteProgram(program);
    throw ContentError(fmt::format("{}: {}", name, message));
}

// Leaves the new array bound, which the Painter's constructor relies on. Each attribute remembers
// the buffer that was bound when it was described, so later draws need only the array.
GLuint MakeVertexArray(GLuint buffer) {
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto describe = [](GLuint index, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        // Whatever is not a float is normalised: a colour byte of 255 reaches the shader as 1.0.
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
    // Both edges are rounded and clamped before the width is taken, so that clips sharing an edge
    // meet on the same pixel. A clip from -10.4 to 20.6 becomes 0 to 21, a width of 21. An
    // inverted clip gets a width of 0, as OpenGL refuses negative ones.
    const auto snap = [](float edge) { return Clamp(RoundToInt(edge), 0, 1 << 15); };
    const int left = snap(clip->x), bottom = snap(clip->y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(snap(clip->Max().x) - left, 0), std::max(snap(clip->Max().y) - bottom, 0));
}

/// The area of a triangle of pixels inside a rectangle: the triangle is cut by each side in turn.
double AreaInside(Vector2 a, Vector2 b, Vector2 c, Rect bounds) {
    // Cutting a convex shape by a straight line adds at most one corner, so four cuts leave at
    // most 3 + 4 = 7, within the nine.
    Vector2 polygon[9] = {a, b, c}, cut[9];
    int corners = 3;
    const auto cutBy = [&](auto inside, auto crossing) {
        int kept = 0;
        for (int i = 0; i < corners; ++i) {
            const Vector2 from = polygon[i], to = polygon[(i + 1) % corners];
            // Walks the edges in order, keeping each corner that is inside and adding a point
            // wherever an edge crosses the line. A polygon wholly outside ends with no corners,
            // and the later cuts and the sum then do nothing.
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
        // The shoelace sum gives twice the signed area; its sign depends on the winding, which the
        // absolute value below drops.
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

/// Cells of the screen this many pixels wide, for telling what opaque triangles hide.
constexpr int CellSize = 4;

/// Visits each cell of a grid so many cells wide and high that lies under the triangle's bounds, with its corner.
template <class Visit>
void ForEachCellUnder(Vector2 a, Vector2 b, Vector2 c, Vector2Int cells, Visit visit) {
    // The left and bottom are rounded down and the right and top up, then held to the grid. A
    // triangle from x = 5 to x = 13 gives floor(1.25) = 1 and ceil(3.25) = 4, so columns 1 to 3
    // are visited. These are the cells under its bounds, and some may not touch the triangle
    // itself.
    const int left = std::max(FloorToInt(std::min({a.x, b.x, c.x}) / CellSize), 0);
    const int right = std::min(CeilToInt(std::max({a.x, b.x, c.x}) / CellSize), cells.x);
    const int bottom = std::max(FloorToInt(std::min({a.y, b.y, c.y}) / CellSize), 0);
    const int top = std::min(CeilToInt(std::max({a.y, b.y, c.y}) / CellSize), cells.y);
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x)
            visit(static_cast<size_t>(y) * cells.x + x,
                  Vector2{static_cast<float>(x * CellSize), static_cast<float>(y * CellSize)});
    }
}

// The point is inside when it lies on the same side of all three edges, whichever way the triangle
// winds. A point on an edge gives zero there and counts as inside.
bool Inside(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    const auto side = [](Vector2 from, Vector2 to, Vector2 p) {
        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// Clearing keeps to the scissor, so the Clip in force limits what is wiped. Paint uses this to
// clear no more of an offscreen surface than a whole's clip covers.
void Wipe(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Painter::Painter(Vector2Int size) : size(size), passSize(size) {
    glGenBuffers(3, buffers);
    coverArray = MakeVertexArray(buffers[2]);
    // Made second so that it is still bound on the next line: the index buffer's binding is stored
    // in the vertex array, and must land in this one.
    listArray = MakeVertexArray(buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // Colours are already multiplied by their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    drawnByProcessor = name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

Painter::~Painter() {
    for (const auto& [shader, program] : programs) glDeleteProgram(program);
    glDeleteVertexArrays(1, &listArray);
    glDeleteVertexArrays(1, &coverArray);
    glDeleteBuffers(3, buffers);
    glDeleteRenderbuffers(1, &depthBuffer);
}

// The alpha of the added colour is ignored because the flash shader reads only its rgb, and a
// flash with zero alpha mixes nothing in, whatever its colour.
bool Painter::IsPlain(const Material* material) {
    if (!material) return true;
    return !material->shader && material->GetColor("_Add_Color").WithAlpha(0) == Color::Clear &&
           material->GetColor("_Flash_Color").a == 0;
}

void Painter::Begin(Color background, bool inWindow) {
    drawCalls = triangles = 0;
    shadedPixels = 0;
    picture = inWindow ? WindowSurface : Front;
    // Asked for its side effect: an offscreen picture gets its depth buffer attached here, before
    // the pending clear, which clears depth along with colour.
    HasDepth(picture);
    glViewport(0, 0, size.x, size.y);
    // Cleared when first drawn into, so that what is drawn offscreen first needs no switch back and forth.
    unclearedPicture = background.WithAlpha(1);
}

void Painter::Paint(const DrawList& list, bool hideBehindOpaque) {
    glEnable(GL_BLEND);
    glBindVertexArray(listArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices).size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
    // The index buffer's binding belongs to the vertex array, so listArray has to be bound before
    // this upload.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.indices).size_bytes(), list.indices.data(), GL_STREAM_DRAW);

    // Each batch has a depth of its own, nearer than those before it. Opaque ones are drawn first, nearest first, so
    // that nothing they hide is ever shaded; the rest follow in order, tested against them.
    const bool layered = hideBehindOpaque && HasDepth(picture) &&
                         std::ranges::any_of(list.batches, [](const auto& batch) { return batch.opaque; });
    const auto depthOf = [&](size_t index) {
        // With three batches the depths are 0.5, 0 and -0.5, where smaller is nearer. Dividing by
        // one more than the count keeps them strictly between -1 and 1, clear of both clip planes
        // and nearer than the cleared depth.
        return layered ? 1 - 2 * static_cast<float>(index + 1) / static_cast<float>(list.batches.size() + 1) : 0;
    };
    if (countShading) MarkHidden(list, layered);
    // A scratch picture of another size than the list's goes at once, so that a trail's room is not kept.
    if (surfaces[Scratch] && surfaces[Scratch]->size != list.scratchSize) {
        surfaces[Scratch].reset();
        depthAttached &= ~(1u << Scratch);
    }
    size_t first = 0;
    if (!list.batches.empty() && list.batches[0].prelude) {
        if (!surfaces[Scratch])
            surfaces[Scratch] = std::make_unique<GpuTexture>(list.scratchSize, Sampling{.smooth = true});
        DrawInto(Scratch);
        passSize = list.scratchSize;
        glViewport(0, 0, passSize.x, passSize.y);
        Clip(list.batches[0].clip);
        Wipe(Color::Clear);
        // The list must close its prelude with an EndWhole, as nothing else stops this loop. That
        // batch is stepped over afterwards, and the main loop starts with the one after it.
        for (first = 1; list.batches[first].kind != DrawList::Batch::Kind::EndWhole; ++first) {
            const DrawList::Batch& batch = list.batches[first];
            if (batch.indexCount == 0) continue;
            Clip(batch.clip);
            UseMaterial(batch.material);
            batch.texture->Bind();
            DrawTriangles(list, batch);
        }
        ++first;
        // The shaders divide by passSize, so it has to change back together with the viewport, or
        // positions on the screen would be scaled by the scratch picture's size.
        passSize = size;
        glViewport(0, 0, size.x, size.y);
    }
    DrawInto(picture);
    if (layered) {
        glEnable(GL_DEPTH_TEST);
        // Equal depths pass, so that the triangles of one batch still cover one another in order.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        // Counts down from the last batch, the nearest; the test comes before the decrement, so
        // the unsigned index ends properly at zero.
        for (size_t i = list.batches.size(); i-- > 0;) {
            const DrawList::Batch& batch = list.batches[i];
            if (batch.kind != DrawList::Batch::Kind::Triangles || !batch.opaque || batch.indexCount == 0) continue;
            Clip(batch.clip);
            UseMaterial(batch.material, depthOf(i));
            batch.texture->Bind();
            DrawTriangles(list, batch, i);
        }
        // What follows is tested against the depths of the opaque batches but leaves them
        // unchanged.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
    }
    bool inWhole = false;
    for (size_t i = first; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        Clip(batch.clip);
        switch (batch.kind) {
            case DrawList::Batch::Kind::Triangles:
                if (batch.indexCount == 0 || (layered && batch.opaque)) break;
                UseMaterial(batch.material, depthOf(i));
                batch.texture->Bind();
                DrawTriangles(list, batch, inWhole ? Unlayered : i);
                break;
            case DrawList::Batch::Kind::BeginWhole:
                inWhole = true;
                // Apart has no depth buffer, and what is drawn there is layered by order alone.
                // The test returns at EndWhole, when the result is laid on the picture at that
                // batch's depth.
                if (layered) glDisable(GL_DEPTH_TEST);
                DrawInto(Apart);
                Wipe(Color::Clear);
                break;
            case DrawList::Batch::Kind::EndWhole:
                DrawInto(picture);
                if (layered) glEnable(GL_DEPTH_TEST);
                // The materials were applied when the whole's parts were drawn, so the finished
                // image needs only the plain shader and its vertices' tint.
                UseMaterial(nullptr, depthOf(i));
                // A whole drawn where it stands lies apart; those drawn first share the scratch picture.
                TextureOf(std::exchange(inWhole, false) ? Apart : Scratch).Bind();
                DrawTriangles(list, batch, i);
                break;
        }
    }
    // Filter and Overlay draw at depth 0, which a nearer opaque batch would hide if the test
    // stayed on.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    Clip({});
}

bool Painter::HasDepth(Surface surface) {
    if (surface == Scratch || surface == Apart) return false;
    if (surface == WindowSurface) {
        // The window is asked once and the answer kept.
        if (!windowDepth) {
            GLint bits = 0;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                                  &bits);
            windowDepth = bits > 0;
        }
        return *windowDepth;
    }
    // One buffer of the screen's size serves both Front and Back. The bits in depthAttached record
    // which framebuffers already have it.
    if (!depthBuffer) {
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    }
    if (!(depthAttached & (1u << surface))) {
        glBindFramebuffer(GL_FRAMEBUFFER, TextureOf(surface).Framebuffer());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
        depthAttached |= 1u << surface;
    }
    return true;
}

void Painter::MarkHidden(const DrawList& list, bool layered) {
    const Vector2Int cells = Cells();
    // Each cell holds the highest index among the opaque batches that cover it, or -1 for none.
    // Without layers every cell stays at -1, so nothing is subtracted from the count.
    hiddenBy.assign(static_cast<size_t>(cells.x) * cells.y, -1);
    if (!layered) return;
    // A cell counts as hidden only when one opaque triangle covers all of it.
    for (size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        if (batch.kind != DrawList::Batch::Kind::Triangles || !batch.opaque) continue;
        for (size_t t = batch.firstIndex; t + 2 < batch.firstIndex + batch.indexCount; t += 3) {
            const Vector2 a = list.vertices[list.indices[t]].position, b = list.vertices[list.indices[t + 1]].position,
                          c = list.vertices[list.indices[t + 2]].position;
            ForEachCellUnder(a, b, c, cells, [&](size_t cell, Vector2 corner) {
                const auto inside = [&](float dx, float dy) { return Inside(corner + Vector2{dx, dy}, a, b, c); };
                // A triangle is convex, so when the cell's four corners are inside it, the whole
                // cell is.
                if (inside(0, 0) && inside(CellSize, 0) && inside(0, CellSize) && inside(CellSize, CellSize))
                    hiddenBy[cell] = std::max(hiddenBy[cell], static_cast<int>(i));
            });
        }
    }
}

// The caller has already set the surface, clip, material and texture. The offset is in bytes: a
// batch that starts at index 6 begins at byte 24.
void Painter::DrawTriangles(const DrawList& list, const DrawList::Batch& batch, size_t index) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
    ++drawCalls;
    triangles += static_cast<int>(batch.indexCount / 3);
    if (countShading) CountShading(list, batch, index);
}

void Painter::Filter(const Material& material, bool intoWindow) {
    // A surface cannot be sampled while it is drawn into, so the picture moves to the other one,
    // or to the window. It must be offscreen beforehand, as the window has no texture to read.
    const Surface source = picture;
    DrawInto(picture = intoWindow ? WindowSurface : source == Front ? Back : Front);
    glDisable(GL_BLEND);
    // Bound only after DrawInto, which may create the target's texture and leave that one bound
    // instead.
    TextureOf(source).Bind();
    DrawScreenArea(&material, {0, 0, 1, 1});
    if (countShading) shadedPixels += static_cast<double>(size.x) * size.y;
}

void Painter::CopyToWindow(Rect area) {
    // Taken before the window is bound, since creating a framebuffer would change the binding.
    // Only the reading side is set again below, so the blit still draws into the window, and what
    // lies outside the area stays black.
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
    // Reads the framebuffer bound for reading: normally that of the last pass, or the picture at
    // its own size after CopyToWindow. Rows come from the bottom up.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

GpuTexture& Painter::TextureOf(Surface surface) {
    // Scratch has a size of its own, so Paint creates it before it gets here. The bit set below is
    // what spares a surface from the next ReleaseUnusedSurfaces.
    if (!surfaces[surface]) surfaces[surface] = std::make_unique<GpuTexture>(size, Sampling{.smooth = false});
    surfacesUsed |= 1u << surface;
    return *surfaces[surface];
}

void Painter::ReleaseUnusedSurfaces() {
    for (int surface = 0; surface < WindowSurface; ++surface) {
        if (surfacesUsed & (1u << surface)) continue;
        surfaces[surface].reset();
        // A texture made later in this place has a new framebuffer with no depth buffer, so
        // HasDepth must attach it again.
        depthAttached &= ~(1u << surface);
    }
    surfacesUsed = 0;
}

void Painter::DrawInto(Surface surface) {
    // A driver that draws on the processor keeps whatever a pass drew from until it next paints a pass in the same
    // place, and a pass begun while the one before is still being painted takes another place, which may not be
    // used again for many rooms. The screen's picture draws from the room's pages and backdrops, so it waits for
    // the offscreen pass before it, or a room long left would keep them; it mostly waits to lay that pass over
    // itself anyway.
    if (drawnByProcessor && surface == picture && drawingInto && *drawingInto != surface) glFinish();
    drawingInto = surface;
    glBindFramebuffer(GL_FRAMEBUFFER, surface == WindowSurface ? 0 : TextureOf(surface).Framebuffer());
    if (surface != picture || !unclearedPicture) return;
    // Clearing obeys both the scissor and the depth mask, so both are opened first. The background
    // is taken out as it is used, so the clear happens once per picture.
    Clip({});
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    Wipe(*std::exchange(unclearedPicture, std::nullopt));
}

unsigned Painter::ProgramOf(const Material* material) {
    const Shader* shader = material ? material->shader.Get() : nullptr;
    // Key 0 is for no material and 1 for a material without a shader; other keys come from the
    // shader's id. A shader that fails gets a plain program stored under its own key, so it is not
    // compiled again.
    unsigned& program = programs[shader ? shader->Id().Key() : material ? 1 : 0];
    // A shader that does not compile is reported once, and drawn plainly.
    if (!program && shader) Guarded(material, [&] { program = Link(shader->address, shader->source); });
    if (!program) program = Link("The sprite shader", material && !shader ? FlashShader : PlainShader);
    return program;
}

void Painter::UseMaterial(const Material* material, float depth) {
    const GLuint program = ProgramOf(material);
    // A name the program does not use gives -1, which OpenGL ignores when setting a uniform, so a
    // material may hold values its shader never reads.
    const auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    glUseProgram(program);
    glUniform2f(at("_ScreenSize"), static_cast<float>(passSize.x), static_cast<float>(passSize.y));
    glUniform1f(at("_Depth"), depth);
    if (!material) return;
    glUniform1f(at("_Time"), static_cast<float>(Time::Now()));
    // Uniforms keep their values in the program, which materials share. Without this, a sprite
    // drawn after a flashing one would flash too if its own material did not set the colour.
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
    // The area is cropped rather than squeezed: from x = -0.25 to 0.5 it becomes 0 to 0.5, and uv
    // still matches the place on the screen. It is drawn into whichever surface the last pass left
    // bound.
    const Rect inside = Rect::FromCorners(within(area.Min()), within(area.Max()));
    if (inside.width <= 0 || inside.height <= 0) return;
    DrawScreenArea(&material, inside);
    if (countShading) shadedPixels += static_cast<double>(inside.width * size.x) * (inside.height * size.y);
}

void Painter::DrawScreenArea(const Material* material, Rect area) {
    const Pixel shade = Pixel::From(Color::White);
    const Vector2 screen{static_cast<float>(size.x), static_cast<float>(size.y)};
    const Vector2 low = area.Min(), high = area.Max();
    // The order is that of a triangle strip: bottom left, bottom right, top left, top right. White
    // leaves the shader's colour untinted.
    const ScreenVertex corners[] = {{low * screen, low, shade},
                                    {Vector2{high.x, low.y} * screen, {high.x, low.y}, shade},
                                    {Vector2{low.x, high.y} * screen, {low.x, high.y}, shade},
                                    {high * screen, high, shade}};
    UseMaterial(material);
    glBindVertexArray(coverArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Paint's array is bound again so that later work on the index buffer does not touch
    // coverArray.
    glBindVertexArray(listArray);
    ++drawCalls;
}

// Rounded up, so a part cell at the edge counts: a width of 1366 gives 1369 / 4 = 342 cells.
Vector2Int Painter::Cells() const { return {(size.x + CellSize - 1) / CellSize, (size.y + CellSize - 1) / CellSize}; }

// Measured against the pass's size, so a scratch pass is limited by its own picture and not by the
// screen. A clip that lies wholly outside gives a width or height of zero.
Rect Painter::Visible(const std::optional<Rect>& clip) const {
    const Rect screen{0, 0, static_cast<float>(passSize.x), static_cast<float>(passSize.y)};
    if (!clip) return screen;
    const float left = std::max(0.0f, clip->x), bottom = std::max(0.0f, clip->y);
    const float right = std::min(screen.width, clip->Max().x), top = std::min(screen.height, clip->Max().y);
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

void Painter::CountShading(const DrawList& list, const DrawList::Batch& batch, size_t index) {
    const Rect bounds = Visible(batch.clip);
    if (bounds.width <= 0 || bounds.height <= 0) return;
    for (size_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
        const Vector2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                      c = list.vertices[list.indices[i + 2]].position;
        shadedPixels += AreaInside(a, b, c, bounds);
        // What is drawn offscreen is not tested against the picture's depths, so nothing is taken
        // off for it.
        if (index == Unlayered || hiddenBy.empty()) continue;
        // Less what nearer opaque triangles hide from it.
        ForEachCellUnder(a, b, c, Cells(), [&](size_t cell, Vector2 corner) {
            // The comparison is strict, so a batch does not hide itself. A triangle over half of a
            // hidden 4 by 4 cell had 8 pixels counted there, and those 8 are taken off again.
            if (hiddenBy[cell] > static_cast<int>(index))
                shadedPixels -= AreaInside(a, b, c, {corner.x, corner.y, CellSize, CellSize});
        });
    }
}

}  // namespace Morvaine::inline Engine
