/*
 * Owns one texture on the graphics device and, once something asks for it, a framebuffer that
 * draws into that texture. The constructor reserves the storage without filling it; pixels then
 * arrive through Write from a bitmap, through Copy from another texture, or by drawing into
 * Framebuffer. A running total of bytes follows construction and destruction. The device number
 * taken at construction tells the destructor whether the names it holds still mean anything.
 */
#include "engine/render/gpu/gpu_texture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/host/window.hpp"

namespace Morvaine::inline Engine {
namespace {

size_t bytesInUse = 0;

// The product is a size_t from its first factor on, so a large size does not overflow int.
size_t BytesOf(Vector2Int size) { return sizeof(Pixel) * size.x * size.y; }

}  // namespace

GpuTexture::GpuTexture(Vector2Int size, Sampling sampling) : size(size), device(Window::Device()) {
    glGenTextures(1, &name);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is one mipmap level, and the default minifying filter expects a full set, so sampling
    // would fail without this.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, sampling.smooth ? GL_LINEAR : GL_NEAREST);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    bytesInUse += BytesOf(size);
}

GpuTexture::~GpuTexture() {
    bytesInUse -= BytesOf(size);
    // The bytes are given back either way, but names from a closed device could belong to other
    // objects on the new one.
    if (IsLost()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &name);
}

void GpuTexture::Write(Vector2Int corner, const Bitmap& bitmap, int firstRow, int rowCount) {
    // A band at a time, so that a large backdrop needs no second copy of itself on the way to the device.
    constexpr int BandPixels = 1 << 16;
    const int bandRows = std::max(BandPixels / std::max(bitmap.width, 1), 1);
    static std::vector<Pixel> staging;
    Bind();
    for (int row = 0; row < rowCount; row += bandRows) {
        const int rows = std::min(bandRows, rowCount - row);
        staging.resize(static_cast<size_t>(bitmap.width) * rows);
        const Pixel* first = &bitmap.At(0, firstRow + row);
        std::transform(first, first + staging.size(), staging.begin(),
                       [](Pixel pixel) { return pixel.Premultiplied(); });
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y + row, bitmap.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        staging.data());
    }
}

void GpuTexture::Copy(GpuTexture& source, Vector2Int from, Vector2Int size, Vector2Int to) {
    // Both come first, since making a framebuffer binds it for reading and drawing alike.
    const unsigned reading = source.Framebuffer(), drawing = Framebuffer();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
    glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, to.x, to.y, to.x + size.x, to.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GpuTexture::Bind() const { glBindTexture(GL_TEXTURE_2D, name); }

unsigned GpuTexture::Framebuffer() {
    if (framebuffer) return framebuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    return framebuffer;
}

bool GpuTexture::IsLost() const { return device != Window::Device(); }

size_t GpuTexture::BytesInUse() { return bytesInUse; }

}  // namespace Morvaine::inline Engine
