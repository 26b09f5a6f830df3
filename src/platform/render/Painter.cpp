/*
 * Draws shapes and letters with Cairo on an image in memory, then turns the result into a texture.
 * Shape calls only add to the current path; Fill, Stroke, Erase and Clip use it up, so each of
 * them needs its path built anew. Transforms apply to the points added after them and are undone
 * by a matching Save and Restore. The calls return the painter so that they can be chained. Pixels
 * takes a copy, undoes the multiplied alpha and mends the colour of transparent pixels, and
 * WritePng goes the other way, from a texture to a file.
 */
#include "platform/render/Painter.h"

#include <cairo.h>

#include <string>

namespace platform {
namespace {

constexpr const char* kFontFamily = "WenQuanYi Micro Hei";

void AddStop(cairo_pattern_t* pattern, double offset, Color color) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, color.a);
}

/// Cairo keeps a pixel as one word, with its alpha multiplied in.
Rgba8 FromCairo(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    const auto channel = [&](int shift) {
        const std::uint32_t value = word >> shift & 0xFF;
        // Divides the alpha out again: red 64 under alpha 128 gives 64 × 255 / 128 = 127. Alpha 0
        // has nothing to divide by, and 255 changes nothing.
        return static_cast<std::uint8_t>(alpha == 255 || alpha == 0 ? value : value * 255 / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Multiplies the alpha in, rounding down. No product exceeds 255, so no channel runs into the
// next, and the unsigned alpha can be shifted by 24 bits without overflow.
std::uint32_t ToCairo(Rgba8 pixel) {
    const std::uint32_t alpha = pixel.a;
    return alpha << 24 | (pixel.r * alpha / 255) << 16 | (pixel.g * alpha / 255) << 8 |
           pixel.b * alpha / 255;
}

/// Filtering mixes in the colour of transparent pixels, which would give every shape a dark rim.
void BleedIntoTransparentPixels(Texture& texture) {
    for (int y = 0; y < texture.size.y; ++y) {
        for (int x = 0; x < texture.size.x; ++x) {
            if (texture.At(x, y).a != 0) continue;
            // A transparent pixel with no visible neighbour turns white.
            Rgba8 nearest{255, 255, 255, 0};
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, texture.size.y - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, texture.size.x - 1); ++nx) {
                    // Takes the colour of the most solid pixel among those around it. Transparent
                    // ones never pass this test, so pixels already rewritten do not hand their
                    // colour on, and the work can be done in place.
                    if (texture.At(nx, ny).a > nearest.a) nearest = texture.At(nx, ny);
                }
            }
            texture.At(x, y) = {nearest.r, nearest.g, nearest.b, 0};
        }
    }
}

}  // namespace

Brush Brush::Linear(Vec2 start, Color from, Vec2 end, Color to) {
    Brush brush{from};
    brush.kind = Kind::Linear;
    brush.to = to;
    brush.start = start;
    brush.end = end;
    return brush;
}

Brush Brush::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    // The radius is kept as the distance from start to end, which Use measures again.
    Brush brush = Linear(centre, inner, centre + Vec2{radius, 0}, outer);
    brush.kind = Kind::Radial;
    return brush;
}

/// Cairo's first row is taken as the bottom one, so only letters need turning over.
struct Painter::Surface {
    // The order of the members matters: the image needs the size and the context needs the image.
    // They are destroyed in reverse, the context first.
    IVec2 size;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), &cairo_surface_destroy};
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{cairo_create(image.get()),
                                                               &cairo_destroy};

    operator cairo_t*() const { return context.get(); }
};

Painter::Painter(IVec2 size, Color background) : surface(new Surface{size}) {
    cairo_set_line_cap(*surface, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(*surface, CAIRO_LINE_JOIN_ROUND);
    Use(background);
    cairo_paint(*surface);
}

Painter::~Painter() = default;

Painter& Painter::Box(Vec2 corner, Vec2 size, float cornerRadius) {
    // At most half the shorter side, so that the corners cannot overlap: a box of 10×4 with a
    // radius of 5 gets 2.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    if (radius <= 0) {
        cairo_rectangle(*surface, corner.x, corner.y, size.x, size.y);
        return *this;
    }
    const Vec2 low = corner + radius;
    const Vec2 high = corner + size - radius;
    // Without this, Cairo would draw a line from the last point of the path to the first arc.
    cairo_new_sub_path(*surface);
    // Cairo joins each arc to the one before with a straight line, which makes the sides of the
    // box; Close adds the last.
    return Arc(high, radius, 0, 90)
        .Arc({low.x, high.y}, radius, 90, 180)
        .Arc(low, radius, 180, 270)
        .Arc({high.x, low.y}, radius, 270, 360)
        .Close();
}

Painter& Painter::Circle(Vec2 centre, float radius) {
    cairo_new_sub_path(*surface);
    return Arc(centre, radius, 0, 360).Close();
}

Painter& Painter::Ellipse(Vec2 centre, Vec2 radii) {
    // Scaling by nought would leave Cairo's context in an error state, and later drawing would be
    // lost.
    if (radii.x <= 0 || radii.y <= 0) return *this;
    // A unit circle stretched by the transform. The path survives Restore, so a later Stroke has
    // an even width.
    return Save().Translate(centre).Scale(radii).Circle(Vec2{0}, 1).Restore();
}

Painter& Painter::Polygon(std::span<const Vec2> points) {
    return Polyline(points).Close();
}

Painter& Painter::Polygon(std::initializer_list<Vec2> points) {
    return Polyline(points).Close();
}

Painter& Painter::Polyline(std::span<const Vec2> points) {
    // Leaves no current point, so the first LineTo only sets the start.
    cairo_new_sub_path(*surface);
    for (const Vec2 point : points) LineTo(point);
    return *this;
}

Painter& Painter::Polyline(std::initializer_list<Vec2> points) {
    return Polyline(std::span{points.begin(), points.size()});
}

Painter& Painter::MoveTo(Vec2 point) {
    cairo_move_to(*surface, point.x, point.y);
    return *this;
}

Painter& Painter::LineTo(Vec2 point) {
    cairo_line_to(*surface, point.x, point.y);
    return *this;
}

Painter& Painter::CurveTo(Vec2 firstHandle, Vec2 secondHandle, Vec2 point) {
    cairo_curve_to(*surface, firstHandle.x, firstHandle.y, secondHandle.x, secondHandle.y, point.x,
                   point.y);
    return *this;
}

Painter& Painter::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    // cairo_arc adds whole turns until the end angle is past the start, so 90 to 0 would go 270
    // degrees forward; the negative form goes the 90 back.
    const auto arc = toDegrees >= fromDegrees ? cairo_arc : cairo_arc_negative;
    arc(*surface, centre.x, centre.y, radius, Radians(fromDegrees), Radians(toDegrees));
    return *this;
}

Painter& Painter::Close() {
    cairo_close_path(*surface);
    return *this;
}

Painter& Painter::Letters(std::string_view text, Vec2 anchor, float height, Align align) {
    constexpr double kHalfCapitalHeight = 0.36;
    // Cairo needs text that ends in a zero, which a view does not promise.
    const std::string line{text};
    Save().Translate(anchor).Scale({1, -1});
    cairo_select_font_face(*surface, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(*surface, height);
    cairo_text_extents_t extents;
    cairo_text_extents(*surface, line.c_str(), &extents);
    const double share = align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
    // Moves left by the chosen share of the text's width: 40 wide and centred starts at -20. The
    // flip makes positive y point down the picture, so at height 50 the baseline lies 18 below the
    // anchor and the capitals are centred on it.
    cairo_move_to(*surface, -extents.x_advance * share, height * kHalfCapitalHeight);
    // Adds the outlines to the path, so letters show only after a Fill or Stroke.
    cairo_text_path(*surface, line.c_str());
    return Restore();
}

Painter& Painter::Fill(const Brush& brush) {
    Use(brush);
    cairo_fill(*surface);
    return *this;
}

Painter& Painter::Stroke(const Brush& brush, float width) {
    Use(brush);
    cairo_set_line_width(*surface, width);
    cairo_stroke(*surface);
    return *this;
}

Painter& Painter::FillAndStroke(const Brush& fill, const Brush& stroke, float width) {
    Use(fill);
    // Keeps the path for the stroke, which is painted over the inner half of its line.
    cairo_fill_preserve(*surface);
    return Stroke(stroke, width);
}

Painter& Painter::Erase() {
    // Keeps the clearing operator from applying to what is drawn later.
    Save();
    cairo_set_operator(*surface, CAIRO_OPERATOR_CLEAR);
    cairo_fill(*surface);
    return Restore();
}

Painter& Painter::Clip() {
    // Narrows the area already allowed; only the Restore of an earlier Save widens it again.
    cairo_clip(*surface);
    return *this;
}

Painter& Painter::Save() {
    cairo_save(*surface);
    return *this;
}

Painter& Painter::Restore() {
    cairo_restore(*surface);
    return *this;
}

Painter& Painter::Translate(Vec2 offset) {
    cairo_translate(*surface, offset.x, offset.y);
    return *this;
}

Painter& Painter::Rotate(float degrees) {
    cairo_rotate(*surface, Radians(degrees));
    return *this;
}

Painter& Painter::Scale(Vec2 factors) {
    cairo_scale(*surface, factors.x, factors.y);
    return *this;
}

Texture Painter::Pixels(Texture::Wrap wrap) const {
    // Cairo may hold drawing back, so it must finish before its memory is read.
    cairo_surface_flush(surface->image.get());
    const auto* words =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface->image.get()));
    Texture texture{.size = surface->size, .wrap = wrap};
    texture.pixels.resize(static_cast<std::size_t>(texture.size.x) * texture.size.y);
    // Reads all the words in one run, which works because rows of four-byte pixels have no padding
    // in Cairo.
    std::transform(words, words + texture.pixels.size(), texture.pixels.begin(), FromCairo);
    BleedIntoTransparentPixels(texture);
    return texture;
}

TexturePtr Painter::Finish(Texture::Wrap wrap) const {
    return std::make_shared<const Texture>(Pixels(wrap));
}

// Sets the paint for the next drawing call. A gradient's points are taken in the transform in
// force at this moment.
Painter& Painter::Use(const Brush& brush) {
    if (brush.kind == Brush::Kind::Solid) {
        cairo_set_source_rgba(*surface, brush.from.r, brush.from.g, brush.from.b, brush.from.a);
        return *this;
    }
    const Vec2 start = brush.start;
    cairo_pattern_t* gradient =
        brush.kind == Brush::Kind::Linear
            ? cairo_pattern_create_linear(start.x, start.y, brush.end.x, brush.end.y)
            : cairo_pattern_create_radial(start.x, start.y, 0, start.x, start.y,
                                          Distance(start, brush.end));
    AddStop(gradient, 0, brush.from);
    AddStop(gradient, 1, brush.to);
    cairo_set_source(*surface, gradient);
    // The context holds its own reference to the gradient, so this gives up only the one made
    // here.
    cairo_pattern_destroy(gradient);
    return *this;
}

bool WritePng(const Texture& picture, const std::filesystem::path& file) {
    std::vector<std::uint32_t> words;
    words.reserve(picture.pixels.size());
    // Goes from the last row to the first, because a texture starts at the bottom and a PNG at the
    // top.
    for (int y = picture.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < picture.size.x; ++x) words.push_back(ToCairo(picture.At(x, y)));
    }
    // The image uses the words where they lie, without a copy, so they must outlive it.
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, picture.size.x,
        picture.size.y, picture.size.x * 4);
    const bool written = cairo_surface_write_to_png(image, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    return written;
}

}  // namespace platform
