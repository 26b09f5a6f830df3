/*
 * Paints a small picture for a weapon id the first time it is asked for, and hands out the kept
 * texture from then on. Fists and the eye laser are drawn from boxes and curves; the other ids get
 * a flat side view of their `whole` mesh, made by filling its shaded triangles in order of depth.
 * In all cases a wide chalk stroke goes down first, and the fills then cover its inner half, which
 * leaves the outline.
 */
#include "content/weapons/WeaponIcons.h"

#include <map>

#include "character/weapons/Weapon.h"
#include "content/art/Palette.h"
#include "content/weapons/WeaponShapes.h"
#include "platform/render/Painter.h"
#include "platform/scene/World.h"

namespace content {
namespace {

constexpr Vec2 kSize{256, 128};
constexpr float kMarginPixels = 12;
constexpr float kOutlinePixels = 4;

struct Facet {
    std::array<Vec2, 3> corners;
    float nearness;
    Color color;
};

/// The triangles that face someone who looks at the mesh's right side, from far to near.
std::vector<Facet> SideView(const Mesh& mesh) {
    const Vec3 centre = mesh.bounds.Centre();
    const Vec3 extent = mesh.bounds.max - mesh.bounds.min;
    // The tighter direction sets the scale, so proportions hold. A mesh 0.8 long and 0.2 high
    // could grow by 232 / 0.8 = 290 or by 104 / 0.2 = 520, and gets 290.
    const Vec2 fit = (kSize - 2 * kMarginPixels) / Vec2{extent.z, extent.y};
    const float scale = std::min(fit.x, fit.y);

    std::vector<Facet> facets;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Facet facet{};
        Vec3 normal{0};
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = mesh.vertices[mesh.indices[i + corner]];
            const Vec3 place = vertex.position - centre;
            facet.corners[corner] = kSize / 2.0f + Vec2{place.z, place.y} * scale;
            facet.nearness += place.x;
            facet.color = ToColor(vertex.color);
            normal += vertex.normal;
        }
        normal = Normalize(normal);
        // Upward faces are shaded by 1.5, sideways ones by 1.1 and downward ones by 0.7, as if lit
        // from above.
        facet.color = facet.color.Shaded(1.1f + 0.4f * normal.y).WithAlpha(1);
        if (normal.x > 0.01f) facets.push_back(facet);
    }
    // Later polygons cover earlier ones, so this order does the work of a depth buffer. The sum of
    // three x values ranks like their mean, and equal sums keep the mesh's order.
    std::ranges::stable_sort(facets, {}, &Facet::nearness);
    return facets;
}

void PaintModel(Painter& painter, const Mesh& mesh) {
    const std::vector<Facet> facets = SideView(mesh);
    for (const Facet& facet : facets) painter.Polygon(facet.corners);
    painter.Stroke(palette::kChalk, 2 * kOutlinePixels);
    // The thin stroke closes the seams between neighbours.
    for (const Facet& facet : facets)
        painter.Polygon(facet.corners).FillAndStroke(facet.color, facet.color, 0.8f);
}

void PaintFist(Painter& painter) {
    constexpr Color kSkin = Color::Hex(0xE9AE82);
    constexpr Color kCrease = Color::Hex(0x9A5B3C);
    const auto cuff = [&]() -> Painter& { return painter.Box({66, 32}, {30, 58}, 7); };
    const auto hand = [&]() -> Painter& { return painter.Box({90, 24}, {74, 78}, 22); };
    const auto finger = [&](int i) -> Painter& {
        return painter.Box({136, 20 + 22.0f * i}, {i == 0 ? 44 : 52, 22}, 10);
    };
    const auto thumb = [&]() -> Painter& { return painter.Box({120, 56}, {26, 56}, 13); };
    cuff(), hand(), thumb();
    for (int i = 0; i < 4; ++i) finger(i);
    // Half of the 11 pixels falls outside the shape, and the 3-pixel crease later covers 1.5 of
    // that, so 4 remain in view.
    painter.Stroke(palette::kChalk, 2 * kOutlinePixels + 3);

    hand().FillAndStroke(kSkin.Shaded(0.92f), kCrease, 3);
    for (int i = 0; i < 4; ++i) finger(i).FillAndStroke(kSkin, kCrease, 3);
    thumb().FillAndStroke(kSkin, kCrease, 3);
    cuff().FillAndStroke(palette::kOrange, palette::kBrick, 3);
}

void PaintLaserEye(Painter& painter) {
    constexpr Vec2 kPupil{92, 64};
    const auto lids = [&]() -> Painter& {
        return painter.MoveTo({18, 64})
            .CurveTo({55, 118}, {120, 118}, {156, 64})
            .CurveTo({120, 10}, {55, 10}, {18, 64})
            .Close();
    };
    lids().Stroke(palette::kChalk, 2 * kOutlinePixels + 7);
    lids().FillAndStroke(palette::kChalk, palette::kInk, 7);
    painter.Circle(kPupil, 32).Fill(Brush::Radial(kPupil, 32, palette::kSky, palette::kCobalt));
    painter.Polygon({kPupil, {244, 86}, {244, 42}}).Fill(Color::Hex(0x38C8FF));
    painter.Polygon({kPupil, {244, 73}, {244, 55}}).Fill(kWhite);
    painter.Circle(kPupil, 13).Fill(kWhite);
}

TexturePtr PaintIcon(int id) {
    Painter painter{IVec2{kSize}, palette::kChalk.WithAlpha(0)};
    if (id == Corvane::weapon_id::kFists) {
        PaintFist(painter);
    } else if (id == Corvane::weapon_id::kLaser) {
        PaintLaserEye(painter);
    } else {
        // Fists have no `whole` to dereference, so their case must be caught above.
        PaintModel(painter, *ShapeOfWeapon(id).whole);
    }
    return painter.Finish();
}

struct IconShelf final : System {
    std::map<int, TexturePtr> painted;
};

}  // namespace

Sprite WeaponIcon(int id) {
    TexturePtr& icon = World::Use<IconShelf>().painted[id];
    // A new id enters the map with a null texture, which is what triggers the painting.
    if (!icon) icon = PaintIcon(id);
    return {icon};
}

}  // namespace content
