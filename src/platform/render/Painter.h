#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "platform/render/Texture.h"

namespace platform {

/// What a shape is filled or outlined with.
struct Brush {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    Color from;
    Color to;
    Vec2 start{0};
    Vec2 end{0};

    Brush(Color color) : from(color) {}
    static Brush Linear(Vec2 start, Color from, Vec2 end, Color to);
    static Brush Radial(Vec2 centre, float radius, Color inner, Color outer);
};

/// Paints a texture with smooth shapes. Points are in pixels from the bottom left, and angles turn
/// from +x towards +y. Shapes add up to a path, which `Fill`, `Stroke`, `Erase` or `Clip` uses up:
/// `painter.Circle({32, 32}, 20).Fill(kWhite)`. Each thread may use painters of its own.
class Painter {
public:
    enum class Align { Left, Centre, Right };

    explicit Painter(IVec2 size, Color background = kClear);
    ~Painter();

    Painter& Box(Vec2 corner, Vec2 size, float cornerRadius = 0);
    Painter& Circle(Vec2 centre, float radius);
    Painter& Ellipse(Vec2 centre, Vec2 radii);
    Painter& Polygon(std::span<const Vec2> points);
    Painter& Polygon(std::initializer_list<Vec2> points);
    Painter& Polyline(std::span<const Vec2> points);
    Painter& Polyline(std::initializer_list<Vec2> points);
    Painter& MoveTo(Vec2 point);
    Painter& LineTo(Vec2 point);
    Painter& CurveTo(Vec2 firstHandle, Vec2 secondHandle, Vec2 point);
    /// Joined to the current point, if there is one.
    Painter& Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    Painter& Close();
    /// The outline of one line of bold text, `height` pixels to the em, with `anchor` half way up.
    Painter& Letters(std::string_view text, Vec2 anchor, float height, Align align = Align::Centre);

    Painter& Fill(const Brush& brush);
    /// With round ends and corners.
    Painter& Stroke(const Brush& brush, float width);
    Painter& FillAndStroke(const Brush& fill, const Brush& stroke, float width);
    /// Makes the inside transparent.
    Painter& Erase();
    /// Confines all painting to the inside, until `Restore`.
    Painter& Clip();

    /// `Restore` takes back the clips and transforms that came after the matching `Save`.
    Painter& Save();
    Painter& Restore();
    Painter& Translate(Vec2 offset);
    Painter& Rotate(float degrees);
    Painter& Scale(Vec2 factors);

    /// The picture so far.
    Texture Pixels(Texture::Wrap wrap = Texture::Wrap::Clamp) const;
    TexturePtr Finish(Texture::Wrap wrap = Texture::Wrap::Clamp) const;

private:
    struct Surface;

    Painter& Use(const Brush& brush);

    std::unique_ptr<Surface> surface;
};

/// False if the file could not be written.
[[nodiscard]] bool WritePng(const Texture& picture, const std::filesystem::path& file);

}  // namespace platform
