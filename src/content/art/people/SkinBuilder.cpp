/*
 * Turns tubes, given as rings of points from the bottom up, into one skinned mesh. Add samples a
 * tube into a grid, places it and works out smooth normals; AddHalf then copies the front and the
 * back into the mesh with their own texture coordinates, mirrors them for the left side and asks
 * WeightsAt for the bones. Profiles, with SliceAt and Clothed, are the usual source of the rings.
 * Finish comes last, since it moves the mesh out of the builder.
 */
#include "content/art/people/SkinBuilder.h"

namespace content {
namespace {

using namespace tailoring;

/// Columns start on the inner side, so the first half of them is the front.
float DegreesOf(int column, int sides) {
    // With 8 sides, column 0 is at -90, column 2 at the front, column 4 at 90 on the outer side.
    // Column 8 gives 270: the same place as column 0, but a different number for patches laid out
    // by degrees.
    return -90 + 360.0f * static_cast<float>(column) / static_cast<float>(sides);
}

// A swatch gives every vertex the same point, hence one flat colour. A patch maps its rectangle on
// the body linearly onto its rectangle on the sheet; nothing is clamped, so positions outside the
// first land outside the second.
Vec2 UvOf(const SkinBuilder::Cover& cover, Vec3 position, float degrees) {
    if (const auto* swatch = std::get_if<Swatch>(&cover)) {
        return PlaceOf(*swatch).Centre() / kSheetSize;
    }
    const Patch& patch = std::get<Patch>(cover);
    const float across = patch.seen == Patch::Seen::FromFront  ? position.x
                         : patch.seen == Patch::Seen::FromSide ? position.z
                                                               : degrees;
    const Vec2 share = (Vec2{across, position.y} - patch.body.min) / patch.body.Size();
    return (patch.sheet.min + share * patch.sheet.Size()) / kSheetSize;
}

/// Of a far tube: the first and the last, and every other one between.
std::vector<int> RowsKept(int rows, bool far) {
    // Six rows become 0, 2, 4 and 5 from afar. Keeping both ends preserves the length of the tube
    // and its closed tips.
    std::vector<int> kept;
    for (int row = 0; row < rows; ++row) {
        if (!far || row % 2 == 0 || row == rows - 1) kept.push_back(row);
    }
    return kept;
}

/// Bones too short to be seen moving from afar hand their vertices to their parents.
Bone SeenBone(Bone bone, bool far) {
    if (!far) return bone;
    // Left names suffice, because tubes are described with them and the side is applied
    // afterwards.
    switch (bone) {
        case Bone::LeftFingers: return Bone::LeftWrist;
        case Bone::LeftToes: return Bone::LeftFoot;
        default: return bone;
    }
}

// Takes the normal from the neighbours round the ring and along the tube. Columns wrap, rows stop
// at the ends. The normals point outwards only if rows go upwards and degrees run from the front
// towards +x.
void SmoothNormals(std::vector<Vertex>& grid, int rows, int sides) {
    const auto at = [&](int row, int column) {
        return grid[std::clamp(row, 0, rows - 1) * sides + (column + sides) % sides].position;
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < sides; ++column) {
            const Vec3 round = at(row, column + 1) - at(row, column - 1);
            const Vec3 along = at(row + 1, column) - at(row - 1, column);
            Vec3 normal = Cross(Normalize(round), Normalize(along));
            // At a tip the whole ring is one point and has no direction round it. The normal then
            // points from the middle of the next ring, found from two opposite columns, to the
            // tip.
            if (normal == Vec3{0}) {
                const int inner = row == 0 ? 1 : row - 1;
                normal = at(row, column) - (at(inner, 0) + at(inner, sides / 2)) * 0.5f;
            }
            grid[row * sides + column].normal = Normalize(normal);
        }
    }
}

}  // namespace

Slice Slice::Grown(float by) const {
    Slice grown = *this;
    // A tip stays a point, so that a closed tube remains closed under cloth.
    if (halfWidth == 0) return grown;
    grown.halfWidth += by;
    grown.front += by;
    grown.back -= by;
    return grown;
}

Slice Slice::Shaded(float value) const {
    Slice shaded = *this;
    shaded.shade = value;
    return shaded;
}

Vec3 Slice::Point(float degrees, float boxiness) const {
    const Vec2 round{std::sin(Radians(degrees)), std::cos(Radians(degrees))};
    // At 45 degrees both parts of `round` are about 0.707. Full boxiness divides by that and gives
    // the corner (1, 1); none divides by 1 and stays on the ellipse.
    const Vec2 rim = round / Lerp(1, std::max(std::abs(round.x), std::abs(round.y)), boxiness);
    const Vec3 offset{rim.x * halfWidth, 0, rim.y * (front - back) / 2};
    return Vec3{x, y, (front + back) / 2} + AngleAxis(roll, kForward) * offset;
}

// Needs a profile that is not empty and is sorted by height. Roll and shade are not carried over:
// the result has 0 and 1.
Slice SliceAt(const Profile& profile, float y) {
    const auto above = std::ranges::upper_bound(profile, y, {}, &Slice::y);
    const Slice& low = above == profile.begin() ? *above : *(above - 1);
    const Slice& high = above == profile.end() ? low : *above;
    const float t = InverseLerp(low.y, high.y, y);
    return {y, Lerp(low.halfWidth, high.halfWidth, t), Lerp(low.front, high.front, t),
            Lerp(low.back, high.back, t), Lerp(low.x, high.x, t)};
}

// Makes the step at a hem from two slices 4 mm apart, the lower one bare and darkened, the upper
// one grown. With the hem at 1 m, slices between 0.972 and 1.028 m are dropped so that none crowds
// the step, and the order from the bottom up is kept.
Profile Clothed(const Profile& profile, float hem, float thickness) {
    constexpr float kLeastGap = 0.028f;
    constexpr float kShadeUnderHem = 0.78f;
    if (hem >= profile.back().y) return profile;
    Profile clothed;
    for (const Slice& slice : profile) {
        if (slice.y < hem - kLeastGap) clothed.push_back(slice);
    }
    clothed.push_back(SliceAt(profile, hem - 0.002f).Shaded(kShadeUnderHem));
    clothed.push_back(SliceAt(profile, hem + 0.002f).Grown(thickness));
    for (const Slice& slice : profile) {
        if (slice.y > hem + kLeastGap) clothed.push_back(slice.Grown(thickness));
    }
    return clothed;
}

void SkinBuilder::Add(const Tube& tube, const Profile& profile) {
    Add(tube, static_cast<int>(profile.size()), [&](int row, float degrees) {
        return Sample{profile[row].Point(degrees, tube.boxiness), profile[row].shade};
    });
}

void SkinBuilder::Add(const Tube& given, int rows,
                      const std::function<Sample(int, float)>& sample) {
    Tube tube = given;
    // Half the sides, rounded up to an even number and at least 4: 8 becomes 4, 10 becomes 6.
    // AddHalf needs an even count to find the column opposite the first.
    if (far) tube.sides = std::max(4, (tube.sides / 2 + 1) / 2 * 2);
    const std::vector<int> kept = RowsKept(rows, far);
    std::vector<Vertex> grid;
    for (const int row : kept) {
        for (int column = 0; column < tube.sides; ++column) {
            const auto [position, shade] = sample(row, DegreesOf(column, tube.sides));
            const Vec3 placed = tube.placement.position + tube.placement.rotation * position;
            grid.push_back({.position = placed, .color = ToBytes(kWhite.Shaded(shade))});
        }
    }
    // Done on the whole ring before it is split, so both halves share their normals at the seam
    // and the light runs smoothly across it.
    SmoothNormals(grid, static_cast<int>(kept.size()), tube.sides);
    AddHalf(tube, grid, false);
    AddHalf(tube, grid, true);
}

void SkinBuilder::AddLump(const Tube& tube, Vec3 halfSize) {
    // An egg has its rims halfway to the tips; a full block has them at the height of the tips,
    // which makes its ends flat.
    const float rim = halfSize.y * Lerp(0.5f, 1, tube.boxiness);
    const auto slice = [&](float y) { return Slice{y, halfSize.x, halfSize.z, -halfSize.z}; };
    Add(tube,
        {Slice::Tip(-halfSize.y), slice(-rim).Shaded(0.88f), slice(rim), Slice::Tip(halfSize.y)});
}

MeshPtr SkinBuilder::Finish() {
    mesh.Commit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

void SkinBuilder::AddHalf(const Tube& tube, const std::vector<Vertex>& grid, bool back) {
    const Cover& cover = back ? tube.backCover.value_or(tube.cover) : tube.cover;
    // Both halves include the two seam columns: with 8 sides the front takes 0 to 4 and the back 4
    // to 8, where 8 wraps to 0. The doubled vertices let each half have its own cover.
    const int columns = tube.sides / 2 + 1;
    const int rows = static_cast<int>(grid.size()) / tube.sides;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < columns; ++i) {
            const int column = back ? tube.sides / 2 + i : i;
            Vertex vertex = grid[row * tube.sides + column % tube.sides];
            vertex.uv = UvOf(cover, vertex.position, DegreesOf(column, tube.sides));
            // Anchors are measured in the tube's own space, so the placement is undone. This and
            // the texture coordinates are taken before the mirroring below, which gives both sides
            // of the body the same picture and weights.
            const Vec3 inTube =
                Inverse(tube.placement.rotation) * (vertex.position - tube.placement.position);
            vertex.position.x *= rig::SignOf(side);
            vertex.normal.x *= rig::SignOf(side);
            mesh.vertices.push_back(vertex);
            mesh.skin.push_back(WeightsAt(tube, inTube));
        }
    }

    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 corner = mesh.vertices[a].position;
        const Vec3 area =
            Cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
        // At a tip two corners of a triangle coincide, and it has no area to draw.
        if (SqrLength(area) < 1e-14f) return;
        // Mirroring x turns the winding round, and swapping two corners turns it back.
        if (side == Side::Left) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int i = 0; i + 1 < columns; ++i) {
            const std::uint32_t low = first + row * columns + i;
            const std::uint32_t high = low + columns;
            // The diagonals mirror one another, or a painted face would come out lopsided.
            if (2 * i + 1 < columns) {
                addTriangle(low, low + 1, high + 1);
                addTriangle(low, high + 1, high);
            } else {
                addTriangle(low, low + 1, high);
                addTriangle(low + 1, high + 1, high);
            }
        }
    }
}

// Returns two bones and the share of the second. The tube needs at least one anchor, sorted by
// height; beyond the ends the nearest one holds.
SkinWeights SkinBuilder::WeightsAt(const Tube& tube, Vec3 position) const {
    const auto numberOf = [this](Side on, Bone bone) {
        bone = SeenBone(bone, far);
        return static_cast<std::uint8_t>(bone <= Bone::Head ? bone : OnSide(on, bone));
    };
    if (tube.followsThighsBelow && position.y < *tube.followsThighsBelow) {
        constexpr float kFadeMetres = 0.25f;
        constexpr float kMiddleMetres = 0.02f;
        // Fades from the hips to a thigh over 0.25 m: halfway, 0.125 m below the start, each has
        // 0.5.
        const float share = Clamp01((*tube.followsThighsBelow - position.y) / kFadeMetres);
        const std::uint8_t left = numberOf(Side::Left, Bone::LeftThigh);
        const std::uint8_t right = numberOf(Side::Right, Bone::LeftThigh);
        if (std::abs(position.x) >= kMiddleMetres) {
            return {{numberOf(side, Bone::Hips), position.x < 0 ? left : right}, share};
        }
        // Near the middle line low cloth hangs between both thighs in equal parts. Higher up, it
        // falls through to the anchors.
        if (share > 0.7f) return {{left, right}, 0.5f};
    }
    const auto above = std::ranges::upper_bound(tube.anchors, position.y, {}, &Anchor::y);
    const Anchor& low = above == tube.anchors.begin() ? *above : *(above - 1);
    const Anchor& high = above == tube.anchors.end() ? low : *above;
    return {{numberOf(side, low.bone), numberOf(side, high.bone)},
            InverseLerp(low.y, high.y, position.y)};
}

}  // namespace content
