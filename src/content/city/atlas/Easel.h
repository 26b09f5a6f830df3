#pragma once

#include <functional>
#include <string_view>

#include "content/city/atlas/Tiles.h"
#include "platform/render/Painter.h"

namespace content::city {

/// Paints one tile, in metres from its bottom left, together with the mask of what glows at night.
class Easel {
public:
    using Outline = std::function<void(Painter&)>;

    explicit Easel(const Tile& tile);

    /// Covers the tile and its margin.
    void Prime(Color color);
    /// `glow` is from 0 to 1. Whatever is painted hides the glow beneath it.
    void Fill(const Outline& outline, const Brush& brush, float glow = 0);
    void Box(Vec2 corner, Vec2 size, const Brush& brush, float glow = 0);
    /// A box with a round top.
    void Arch(Vec2 corner, Vec2 size, const Brush& brush, float glow = 0);
    void Disc(Vec2 centre, float radius, const Brush& brush, float glow = 0);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    void Letters(std::string_view text, Vec2 centre, float height, Color color, float glow = 0);
    /// Darkens or lightens what is there, and leaves its glow alone.
    void Wash(Vec2 corner, Vec2 size, const Brush& brush);
    /// A pane that mirrors the sky, with a streak of light across it.
    void Glass(Vec2 corner, Vec2 size, float glow);

    /// Paints every unit with the origin at its corner, and repeats the outer ones in the margin.
    /// Each gets its column and a generator of its own.
    void EachUnit(const std::function<void(int column, RandomGenerator&)>& paint);

    /// Writes the tile into its slot, with the glow in the alpha channel.
    void CopyInto(Texture& atlas) const;

private:
    Tile tile;
    Painter colours;
    Painter glows;
};

struct Painting {
    Tile tile;
    std::function<void(Easel&)> paint;
};

std::vector<Painting> FacadePaintings();
std::vector<Painting> GroundFloorPaintings();
std::vector<Painting> StuffPaintings();
std::vector<Painting> SignPaintings();

/// Every tile in one texture, painted on first use.
TexturePtr Atlas();

}  // namespace content::city
