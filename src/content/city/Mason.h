#pragma once

#include <initializer_list>
#include <span>

#include "content/city/CityGeometry.h"
#include "content/city/atlas/Facades.h"

namespace content::city {

/// A tile and its tint. A colour alone is plain paint.
struct Skin {
    Tile tile = tiles::kPlain;
    Color color = kWhite;

    Skin(Color color) : color(color) {}
    Skin(const Facade& facade, Color color = kWhite) : tile(facade.tile), color(color) {}
    Skin(const Tile& tile, Color color = kWhite) : tile(tile), color(color) {}
};

/// Adds shapes, measured in a frame of its own, to one of an area's meshes. Cheap to copy: each of
/// the first group of calls gives another mason, and leaves this one as it is.
class Mason {
public:
    /// One circle of a round shape. Its skin runs up to the next.
    struct Ring {
        float radius;
        float y;
        Skin skin = kWhite;
    };

    explicit Mason(Area& area) : area(&area), mesh(&area.bulk) {}

    Mason At(Vec3 offset, float yaw = 0) const { return At(offset, Euler(0, yaw, 0)); }
    Mason At(Vec3 offset, Quat rotation) const;
    /// For what is drawn only from nearby.
    Mason Near() const { return Into(area->detail); }
    /// For what is seen from across the island.
    Mason Far() const { return Into(area->skyline); }
    /// For paint on the ground.
    Mason Markings() const { return Into(area->markings); }
    /// For a collider that is no box.
    Mason Hull() const { return Into(area->hull); }

    /// A parallelogram from its bottom left as seen from the front, in whole units of the tile.
    void Sheet(Vec3 corner, Vec3 across, Vec3 up, const Skin& skin) const;
    /// The same, showing the whole tile once.
    void Picture(Vec3 corner, Vec3 across, Vec3 up, const Skin& skin) const;
    /// An upright picture that faces -z.
    void Sign(Vec3 centre, Vec2 size, const Skin& skin) const;
    /// A flat, convex face, anticlockwise from the front, that starts with its bottom edge.
    void Face(std::initializer_list<Vec3> given, const Skin& skin) const;
    void Floor(const Rect& rect, float y, const Skin& skin) const;
    void Ceiling(const Rect& rect, float y, const Skin& skin) const;
    void Walls(const Rect& rect, float bottom, float top, const Skin& skin) const;
    /// Four faces from one level rectangle to another.
    void Loft(const Rect& from, float fromY, const Rect& to, float toY, const Skin& skin) const;
    /// With an underside only if it is high enough to be seen from below.
    void Box(Vec3 low, Vec3 high, const Skin& skin) const { Box(low, high, skin, skin); }
    void Box(Vec3 low, Vec3 high, const Skin& sides, const Skin& top) const;
    void Beam(Vec3 from, Vec3 to, float thickness, Color color) const;
    /// Rings round the y axis, from the bottom outside to the top.
    void Lathe(int sides, std::initializer_list<Ring> rings) const;

    /// A box collider.
    void Solid(Vec3 low, Vec3 high) const;
    void SolidBox(Vec3 low, Vec3 high, const Skin& skin) const { SolidBox(low, high, skin, skin); }
    void SolidBox(Vec3 low, Vec3 high, const Skin& sides, const Skin& top) const;
    /// A round collider with upright sides and a flat top.
    void SolidDrum(int sides, float radius, float bottom, float top) const;

    Vec3 ToWorld(Vec3 point) const { return frame.position + frame.rotation * point; }

private:
    Mason Into(Mesh& target) const;
    /// `points` are the corners' places in the tile, from 0 to 1.
    void Emit(std::span<const Vec3> corners, std::span<const Vec2> points, const Skin& skin) const;
    void Piece(Vec3 corner, Vec3 across, Vec3 up, Vec2 reach, const Skin& skin) const;

    Area* area;
    Mesh* mesh;
    Pose frame;
};

}  // namespace content::city
