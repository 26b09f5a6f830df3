#include "platform/render/gl/GpuTexture.h"

#include <bit>

namespace platform {
namespace {

constexpr Rgba8 kBlank{0, 0, 0, 0};

/// Gives each blank pixel the colour of a painted one nearby, and keeps it transparent. Filtering
/// mixes the two, and would otherwise draw a dark rim round every shape.
void BleedEdges(std::vector<Rgba8>& pixels, int width) {
    const int count = static_cast<int>(pixels.size());
    std::vector<char> coloured(count);
    std::vector<int> queue;
    queue.reserve(count);
    for (int i = 0; i < count; ++i) {
        coloured[i] = pixels[i] != kBlank;
        if (coloured[i]) queue.push_back(i);
    }
    for (std::size_t next = 0; next < queue.size() && std::ssize(queue) < count; ++next) {
        const int from = queue[next];
        for (const int to : {from - 1, from + 1, from - width, from + width}) {
            if (to < 0 || to >= count || coloured[to]) continue;
            coloured[to] = true;
            pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
            queue.push_back(to);
        }
    }
}

bool HasBlanks(const std::vector<Rgba8>& pixels) {
    return std::ranges::find(pixels, kBlank) != pixels.end();
}

GLint ShrinkingFilter(GpuTexture::Filter filter, bool mipmaps) {
    if (!mipmaps) return GL_LINEAR;
    return filter == GpuTexture::Filter::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                  : GL_LINEAR_MIPMAP_LINEAR;
}

}  // namespace

/// All levels at once: adding the mipmaps later would make the driver copy the whole texture.
void GpuTexture::Allocate(IVec2 newSize, bool withMipmaps) {
    size = newSize;
    mipmaps = withMipmaps;
    filter.reset();
    target.reset();
    name = GlTexture{};
    const auto longestSide = static_cast<unsigned>(std::max(size.x, size.y));
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, mipmaps ? std::bit_width(longestSide) : 1, GL_RGBA8, size.x,
                   size.y);
}

void GpuTexture::Upload(const Texture& texture) {
    // Pixels that are handed over are ours to change; others are copied only if they must be.
    std::vector<Rgba8> prepared = texture.handOver ? texture.handOver() : std::vector<Rgba8>{};
    if (prepared.empty() && HasBlanks(texture.pixels)) prepared = texture.pixels;
    const bool isPainted = !prepared.empty() || !texture.pixels.empty();
    const bool withMipmaps = texture.mipmaps && isPainted;
    if (texture.size != size || withMipmaps != mipmaps) Allocate(texture.size, withMipmaps);

    if (!isPainted) {
        prepared.assign(size.x * size.y, kBlank);
    } else if (HasBlanks(prepared)) {
        BleedEdges(prepared, size.x);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    prepared.empty() ? texture.pixels.data() : prepared.data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);

    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GpuTexture::Bind(Filter wanted) {
    glBindTexture(GL_TEXTURE_2D, name);
    if (filter == wanted) return;
    filter = wanted;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, ShrinkingFilter(wanted, mipmaps));
}

void GpuTexture::BindAsTarget() {
    if (target) {
        glBindFramebuffer(GL_FRAMEBUFFER, target->frame);
        return;
    }
    target.emplace();
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target->frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth);
}

}  // namespace platform
