/*
 * Turns simple shapes into triangles in an area's meshes, and into box colliders in its list.
 * Floors, walls and boxes go through Sheet, which repeats a tile in whole units; lofts and lathes
 * go through Face, which fits one tile to a polygon. Both end in Emit, the one place where
 * vertices and indices are appended, already in world space. A mason holds plain pointers to its
 * area and mesh, so copies write to the same area, which must outlive them.
 */
#include "content/city/Mason.h"

#include "content/city/Colors.h"
#include "content/city/plan/Plan.h"

namespace content::city {
namespace {

// Face copies its corners into arrays of this size without counting them first, so a caller must
// give no more than eight.
constexpr size_t kMaxCorners = 8;
constexpr float kEyeHeight = 2;
/// Faces are lit as if they leant back a little, or a high sun would leave every wall dull.
constexpr float kSkywardBias = 0.3f;

/// Walls darken towards their feet, and turn a little cooler.
Color FootShade(float height) {
    // Blue is dimmed least, hence the cooler tone. At 1.6 m, half of 3.2, the shade is (0.9, 0.9,
    // 0.925).
    constexpr Color kAtGround{0.8f, 0.8f, 0.85f};
    return Lerp(kAtGround, kWhite, height / 3.2f);
}

// On these tiles it does not matter where a corner falls, so Sheet lays them as a single piece and
// Emit samples just their middle.
bool IsFlatColor(const Tile& tile) {
    const auto is = [&](const Tile& other) {
        return tile.cell == other.cell && tile.slot == other.slot;
    };
    return is(tiles::kPlain) || is(tiles::kLampGlass);
}

/// Anticlockwise from above, from the south-west.
std::array<Vec3, 4> CornersOf(const Rect& rect, float y) {
    return {{{rect.min.x, y, rect.min.y},
             {rect.max.x, y, rect.min.y},
             {rect.max.x, y, rect.max.y},
             {rect.min.x, y, rect.max.y}}};
}

}  // namespace

Mason Mason::At(Vec3 offset, Quat rotation) const {
    // The offset is measured in this mason's frame, so calls can be nested. From a mason with yaw
    // 90, an offset of 2 along z leads 2 m east.
    Mason moved = *this;
    moved.frame = {ToWorld(offset), frame.rotation * rotation};
    return moved;
}

Mason Mason::Into(Mesh& target) const {
    // The area stays the same, so colliders still go to its list whichever mesh is drawn into.
    Mason other = *this;
    other.mesh = &target;
    return other;
}

void Mason::Emit(std::span<const Vec3> corners, std::span<const Vec2> points,
                 const Skin& skin) const {
    // The last edge comes first in the product: with across +x and up +y this gives -z, the side
    // from which the corners run anticlockwise. Only three corners are used, so the rest must lie
    // in their plane.
    const Vec3 normal =
        frame.rotation * Normalize(Cross(corners.back() - corners[0], corners[1] - corners[0]));
    const Vec3 lit = Normalize(normal + kUp * kSkywardBias);
    // Judged by the true normal, not the biased one: faces within 30 degrees of vertical are
    // shaded. The shade goes by height in the world, so a box on a roof is not darkened at its own
    // foot.
    const bool upright = std::abs(normal.y) < 0.5f;
    const bool flat = IsFlatColor(skin.tile);
    // Faces share no vertices, so each keeps its own normal and place in the tile.
    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 position = ToWorld(corners[i]);
        const Color color = upright ? skin.color * FootShade(position.y) : skin.color;
        mesh->vertices.push_back(
            {position, lit, skin.tile.Uv(flat ? Vec2{0.5f} : points[i]), ToBytes(color)});
    }
    // A fan from the first corner, which is why faces must be convex. Four corners give 0, 2, 1
    // and 0, 3, 2, the reverse of the order in which they were given.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh->indices.insert(mesh->indices.end(), {first, first + i + 1, first + i});
    }
}

void Mason::Piece(Vec3 corner, Vec3 across, Vec3 up, Vec2 reach, const Skin& skin) const {
    Emit(std::array{corner, corner + across, corner + across + up, corner + up},
         std::array{Vec2{0}, Vec2{reach.x, 0}, reach, Vec2{0, reach.y}}, skin);
}

void Mason::Picture(Vec3 corner, Vec3 across, Vec3 up, const Skin& skin) const {
    Piece(corner, across, up, Vec2{1}, skin);
}

void Mason::Sign(Vec3 centre, Vec2 size, const Skin& skin) const {
    Picture(centre - Vec3{size * 0.5f, 0}, kRight * size.x, kUp * size.y, skin);
}

void Mason::Sheet(Vec3 corner, Vec3 across, Vec3 up, const Skin& skin) const {
    const Tile& tile = skin.tile;
    if (IsFlatColor(tile)) return Picture(corner, across, up, skin);
    const Vec2 size{Length(across), Length(up)};
    // Units stretch or shrink to fit: 10 m of 3 m units becomes 3 units of 3.33 m. If the tile is
    // 2 units wide, the first piece shows all of it and the second, with 1 unit left, its left
    // half.
    const IVec2 count = glm::max(IVec2{glm::round(size / tile.unitSize)}, 1);
    const Vec3 unitAcross = across / static_cast<float>(count.x);
    const Vec3 unitUp = up / static_cast<float>(count.y);
    for (int y = 0; y < count.y; y += tile.units.y) {
        for (int x = 0; x < count.x; x += tile.units.x) {
            const Vec2 from{x, y};
            const Vec2 units = glm::min(tile.units, count - IVec2{x, y});
            Piece(corner + unitAcross * from.x + unitUp * from.y, unitAcross * units.x,
                  unitUp * units.y, units / Vec2{tile.units}, skin);
        }
    }
}

void Mason::Face(std::initializer_list<Vec3> given, const Skin& skin) const {
    // Lofts and lathes that end in a point or a ridge give the same corner twice.
    std::array<Vec3, kMaxCorners> corners;
    // Drops only neighbours that are equal; the next line catches a last corner that closes onto
    // the first. A ring of radius 0 thus turns a four-cornered face into a triangle.
    size_t count = std::unique_copy(given.begin(), given.end(), corners.begin()) - corners.begin();
    if (corners[count - 1] == corners[0]) --count;
    if (count < 3) return;

    const Vec3 across = Normalize(corners[1] - corners[0]);
    const Vec3 side = corners[count - 1] - corners[0];
    // Taking away the part along the bottom edge leaves a direction square to it within the face,
    // so slanted sides do not skew the tile.
    const Vec3 up = Normalize(side - across * Dot(side, across));
    std::array<Vec2, kMaxCorners> points;
    Rect extent;
    for (size_t i = 0; i < count; ++i) {
        points[i] = {Dot(corners[i] - corners[0], across), Dot(corners[i] - corners[0], up)};
        extent = {glm::min(extent.min, points[i]), glm::max(extent.max, points[i])};
    }
    // A face larger than its tile stretches it.
    const Vec2 span = glm::max(extent.Size(), skin.tile.Metres());
    // A face 2 m wide on a 4 m tile covers 0 to 0.5 of it; one 8 m wide covers 0 to 1.
    for (Vec2& point : points) point = (point - extent.min) / span;
    Emit({corners.data(), count}, points, skin);
}

void Mason::Floor(const Rect& rect, float y, const Skin& skin) const {
    Sheet(AtHeight(rect.min, y), kRight * rect.Size().x, kForward * rect.Size().y, skin);
}

void Mason::Ceiling(const Rect& rect, float y, const Skin& skin) const {
    // The edges are swapped compared with Floor, which turns the face downwards.
    Sheet(AtHeight(rect.min, y), kForward * rect.Size().y, kRight * rect.Size().x, skin);
}

void Mason::Walls(const Rect& rect, float bottom, float top, const Skin& skin) const {
    const auto feet = CornersOf(rect, bottom);
    for (int i = 0; i < 4; ++i)
        Sheet(feet[i], feet[(i + 1) % 4] - feet[i], kUp * (top - bottom), skin);
}

void Mason::Loft(const Rect& from, float fromY, const Rect& to, float toY, const Skin& skin) const {
    const auto a = CornersOf(from, fromY);
    const auto b = CornersOf(to, toY);
    for (int i = 0; i < 4; ++i) Face({a[i], a[(i + 1) % 4], b[(i + 1) % 4], b[i]}, skin);
}

void Mason::Box(Vec3 low, Vec3 high, const Skin& sides, const Skin& top) const {
    const Rect rect{FromAbove(low), FromAbove(high)};
    Walls(rect, low.y, high.y, sides);
    Floor(rect, high.y, top);
    // The height is taken in the world, not in the frame. Only the top's colour is passed on, so
    // the underside is plain paint.
    if (ToWorld(low).y > kEyeHeight) Ceiling(rect, low.y, top.color);
}

void Mason::Beam(Vec3 from, Vec3 to, float thickness, Color color) const {
    // Walls stand along +y, so the frame is turned to point that way from one end to the other.
    // The ends stay open, and the two points must differ.
    At(from, FromToRotation(kUp, Normalize(to - from)))
        .Walls(RectAround(Vec2{0}, Vec2{thickness}), 0, Distance(from, to), color);
}

void Mason::Lathe(int sides, std::initializer_list<Ring> rings) const {
    const auto point = [sides](const Ring& ring, int corner) {
        // Half a step round, so that flat sides face along the axes.
        const float angle = 2 * kPi * (corner + 0.5f) / sides;
        // The radius reaches to the corners: with 4 sides and radius 1, the flat sides are only
        // 0.71 from the axis.
        return Vec3{ring.radius * std::cos(angle), ring.y, ring.radius * std::sin(angle)};
    };
    // Each pair of neighbouring rings makes one band in the lower ring's skin, so the last ring
    // only closes the shape.
    for (const Ring* ring = rings.begin(); ring + 1 != rings.end(); ++ring) {
        for (int i = 0; i < sides; ++i) {
            Face({point(ring[0], i), point(ring[0], i + 1), point(ring[1], i + 1),
                  point(ring[1], i)},
                 ring->skin);
        }
    }
}

void Mason::Solid(Vec3 low, Vec3 high) const {
    area->boxes.push_back({{ToWorld((low + high) * 0.5f), frame.rotation}, high - low});
}

void Mason::SolidBox(Vec3 low, Vec3 high, const Skin& sides, const Skin& top) const {
    Box(low, high, sides, top);
    Solid(low, high);
}

void Mason::SolidDrum(int sides, float radius, float bottom, float top) const {
    Hull().Lathe(sides, {{radius, bottom}, {radius, top}, {0, top}});
    // A core, so that overlap tests and the navigation mesh do not find the drum hollow.
    const float core = radius * 0.68f;
    // The core's corners reach 0.68 times the root of 2, about 0.96 of the radius, and its top
    // stays 5 cm below the drum's.
    Solid({-core, bottom, -core}, {core, top - 0.05f, core});
}

}  // namespace content::city
