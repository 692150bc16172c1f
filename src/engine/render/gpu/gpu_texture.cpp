#include "engine/render/gpu/gpu_texture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/host/window.hpp"

namespace Morvaine::inline Engine {
namespace {

size_t bytesInUse = 0;

size_t BytesOf(Vector2Int size) { return sizeof(Pixel) * size.x * size.y; }

}  // namespace

GpuTexture::GpuTexture(Vector2Int size, Sampling sampling) : size(size), device(Window::Device()) {
    glGenTextures(1, &name);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
    if (IsLost()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &name);
}

void GpuTexture::Write(Vector2Int corner, const Bitmap& bitmap, int firstRow, int rowCount) {
    static std::vector<Pixel> staging;
    staging.resize(static_cast<size_t>(bitmap.width) * rowCount);
    const Pixel* first = &bitmap.At(0, firstRow);
    std::transform(first, first + staging.size(), staging.begin(), [](Pixel pixel) { return pixel.Premultiplied(); });
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    staging.data());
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
