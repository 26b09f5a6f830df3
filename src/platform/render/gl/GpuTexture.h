#pragma once

#include <optional>

#include "platform/render/Texture.h"
#include "platform/render/gl/GlName.h"

namespace platform {

/// A texture on the graphics card.
class GpuTexture {
public:
    /// Trilinear also blends between the mipmaps.
    enum class Filter { Bilinear, Trilinear };

    void Upload(const Texture& texture);
    /// To the first texture unit.
    void Bind(Filter wanted);
    /// Makes it what is drawn into, with a depth buffer of its own.
    void BindAsTarget();

private:
    struct Target {
        GlFramebuffer frame;
        GlRenderbuffer depth;
    };

    void Allocate(IVec2 newSize, bool withMipmaps, GLenum newFormat);
    void UploadPacked(const PackedTexture& blocks);
    void UploadAlpha(const Texture& texture);

    GlTexture name;
    IVec2 size{0};
    bool mipmaps = false;
    GLenum format = GL_RGBA8;
    std::optional<Filter> filter;
    std::optional<Target> target;
};

}  // namespace platform
