/*
 * Uploads a texture in one of three forms: four channels, packed blocks or a single alpha channel.
 * Upload picks the form, and Allocate makes new storage only when size, mipmaps or format differ
 * from what is there. Bind sets the shrinking filter when it is needed, and BindAsTarget adds a
 * frame buffer on first use. All of it needs the context current, and leaves the texture or frame
 * buffer bound.
 */
#include "platform/render/gl/GpuTexture.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

namespace platform {
namespace {

constexpr Rgba8 kBlank{0, 0, 0, 0};
/// Blocks of 4×4 pixels with the alpha apart, as `PackedTexture` makes them, and blocks of the
/// colour alone for an opaque picture.
constexpr GLenum kPackedFormat = 0x83F3;
constexpr GLenum kOpaquePackedFormat = 0x83F0;

bool SamplesPacked() {
    // The extensions are searched once, at the first call, and the answer is kept for the whole
    // program.
    static const bool samples = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const std::string_view name{
                reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i))};
            if (name == "GL_EXT_texture_compression_s3tc" ||
                name == "GL_ANGLE_texture_compression_dxt5") {
                return true;
            }
        }
        return false;
    }();
    return samples;
}

void SetWrap(Texture::Wrap wrap) {
    const GLint mode = wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

GLint ShrinkingFilter(GpuTexture::Filter filter, bool mipmaps) {
    // A filter that reads mipmaps would make a texture without them incomplete when its storage
    // has only one level to offer, so plain linear is used.
    if (!mipmaps) return GL_LINEAR;
    return filter == GpuTexture::Filter::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                  : GL_LINEAR_MIPMAP_LINEAR;
}

}  // namespace

/// All levels at once: adding the mipmaps later would make the driver copy the whole texture.
void GpuTexture::Allocate(IVec2 newSize, bool withMipmaps, GLenum newFormat) {
    size = newSize;
    mipmaps = withMipmaps;
    format = newFormat;
    // The new GL texture starts with default parameters, so Bind has to set the filter again.
    filter.reset();
    // Its frame buffer refers to the old texture, and its depth buffer has the old size.
    target.reset();
    // Storage from glTexStorage2D cannot be resized, so a new name is needed. The assignment
    // swaps, and the temporary deletes the old texture.
    name = GlTexture{};
    const auto longestSide = static_cast<unsigned>(std::max(size.x, size.y));
    glBindTexture(GL_TEXTURE_2D, name);
    // The bit width of the longest side is the number of levels down to one pixel: 256 gives 9,
    // and so does 300, whose last level is 1 after 300, 150, 75, 37, 18, 9, 4 and 2.
    glTexStorage2D(GL_TEXTURE_2D, mipmaps ? std::bit_width(longestSide) : 1, format, size.x,
                   size.y);
}

void GpuTexture::Upload(const Texture& texture) {
    // A texture that hands its pixels over keeps none here, so it goes on to the paths below even
    // with alphaOnly set.
    if (texture.alphaOnly && !texture.pixels.empty()) {
        UploadAlpha(texture);
        return;
    }
    // Pixels that are handed over are ours to change; others are copied only if they must be.
    Texture::Handed handed = texture.handOver ? texture.handOver() : Texture::Handed{};
    if (handed.packed && SamplesPacked()) {
        UploadPacked(handed.packed);
        SetWrap(texture.wrap);
        return;
    }
    // Packed blocks that the driver cannot sample are turned back into pixels; the first level is
    // enough, as the mipmaps are generated below.
    std::vector<Rgba8> prepared =
        handed.packed ? handed.packed.Unpack(0) : std::move(handed.pixels);
    // The source is const, so its pixels are copied when blanks have to be coloured. Without
    // blanks, prepared stays empty and the upload reads the source directly.
    if (prepared.empty() && HasBlanks(texture.pixels)) prepared = texture.pixels;
    const bool isPainted = !prepared.empty() || !texture.pixels.empty();
    // A camera's target has no pixels and gets a single level, whatever its mipmaps flag says.
    const bool withMipmaps = texture.mipmaps && isPainted;
    if (texture.size != size || withMipmaps != mipmaps || format != GL_RGBA8) {
        Allocate(texture.size, withMipmaps, GL_RGBA8);
    }

    if (!isPainted) {
        // New storage has undefined contents, so an unpainted texture is cleared to transparent.
        prepared.assign(size.x * size.y, kBlank);
    } else {
        BleedIntoBlanks(prepared, size.x);
    }
    // Allocate binds the texture too, but it is skipped when the storage is reused.
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    prepared.empty() ? texture.pixels.data() : prepared.data());
    // Only the first level was written, so the others must be made again after each upload.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SetWrap(texture.wrap);
}

/// The levels go to the driver as they are, and it keeps them so.
void GpuTexture::UploadPacked(const PackedTexture& blocks) {
    // The blocks decide about mipmaps here, since compressed levels are not generated by the
    // driver but sent one by one.
    const bool withMipmaps = blocks.levels.size() > 1;
    const GLenum blockFormat = blocks.opaque ? kOpaquePackedFormat : kPackedFormat;
    if (blocks.size != size || withMipmaps != mipmaps || format != blockFormat) {
        Allocate(blocks.size, withMipmaps, blockFormat);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    for (int level = 0; level < std::ssize(blocks.levels); ++level) {
        const IVec2 levelSize = blocks.LevelSize(level);
        const auto& bytes = blocks.levels[level];
        glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, levelSize.x, levelSize.y, blockFormat,
                                  static_cast<GLsizei>(bytes.size()), bytes.data());
    }
}

/// One channel, which is read as the alpha of white.
void GpuTexture::UploadAlpha(const Texture& texture) {
    if (texture.size != size || texture.mipmaps != mipmaps || format != GL_R8) {
        Allocate(texture.size, texture.mipmaps, GL_R8);
        // The swizzle belongs to the texture object, so it is set only when a new one is made.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    std::vector<std::uint8_t> alphas(texture.pixels.size());
    std::ranges::transform(texture.pixels, alphas.begin(), [](Rgba8 pixel) { return pixel.a; });
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows of single bytes need not start on a word.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    alphas.data());
    // Back to GL's default, which suits rows of four-byte pixels. With it, a row of 5 single bytes
    // would be read as taking 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SetWrap(texture.wrap);
}

void GpuTexture::Bind(Filter wanted) {
    glBindTexture(GL_TEXTURE_2D, name);
    // The filter is remembered per texture, which holds only while no other code changes this
    // parameter.
    if (filter == wanted) return;
    filter = wanted;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, ShrinkingFilter(wanted, mipmaps));
}

void GpuTexture::BindAsTarget() {
    // The frame buffer is reused until Allocate replaces the texture.
    if (target) {
        glBindFramebuffer(GL_FRAMEBUFFER, target->frame);
        return;
    }
    target.emplace();
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth);
    // Attachments must cover the same area, so the depth buffer takes the texture's size; Upload
    // has to have set it first.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target->frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth);
}

}  // namespace platform
