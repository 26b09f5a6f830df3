/*
 * Paints all signs onto one texture and supplies the materials and mesh parts that vehicles share.
 * Plain and lettered faces can use the same material: Blank points every face at a white spot of
 * the sheet, and AddSign switches to one picture and back again. Colour therefore comes from the
 * vertices, and the sheet only modulates it. Glass, shadows and glows have materials of their own,
 * without the sheet. Burnt works afterwards on a finished mesh and wipes out its signs and most of
 * its colour.
 */
#include "content/vehicles/models/Finishes.h"

#include <array>

#include "content/art/SoftDot.h"
#include "platform/render/Painter.h"

namespace content::finish {
namespace {

using namespace palette;

// The sheet holds two columns and eight rows of cells. kPlain lies at about pixel (384, 481),
// inside the last cell, so a sign with index 15 would paint over the white that all plain faces
// rely on.
constexpr Vec2 kCell{256, 64};
constexpr IVec2 kSheet{512, 512};
constexpr Vec2 kMiddle = kCell * 0.5f;
/// A spot of the sheet that stays white.
constexpr Rect kPlain{{0.75f, 0.94f}, {0.75f, 0.94f}};

Vec2 CornerOf(Sign sign) {
    const int index = static_cast<int>(sign);
    // Integer division picks the row: Parcels has index 7, so it gets column 1, row 3 and the
    // corner (256, 192).
    return Vec2{index % 2, index / 2} * kCell;
}

void PaintStar(Painter& painter, Vec2 centre, float radius, Color color) {
    std::array<Vec2, 10> points;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees; even points lie on the full radius and odd ones at 0.42 of it,
        // which gives five tips.
        const float angle = kPi * static_cast<float>(i) / 5;
        points[i] = centre + Vec2{std::sin(angle), std::cos(angle)} * radius * (i % 2 ? 0.42f : 1);
    }
    painter.Polygon(points).Fill(color);
}

void PaintBars(Painter& painter, Color ground, Color bar, int count) {
    painter.Box({0, 0}, kCell).Fill(ground);
    // With 4 bars the pitch is 16 pixels, and the first bar runs from 5.6 to 10.4. The margins of
    // 0.35 on both sides of each bar keep the pattern centred in the cell.
    const float pitch = kCell.y / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        painter.Box({0, pitch * (static_cast<float>(i) + 0.35f)}, {kCell.x, pitch * 0.3f});
    painter.Fill(bar);
}

// Draws in cell coordinates, from (0, 0) to (256, 64); PaintSheet has already moved the origin. A
// new sign needs a case here, or its cell stays white.
void PaintSign(Painter& painter, Sign sign) {
    switch (sign) {
        case Sign::Plate:
            painter.Box({0, 0}, {30, 64}).Fill(kCobalt);
            painter.Letters("CV 274", {144, 32}, 54).Fill(kInk);
            break;
        case Sign::Grille: PaintBars(painter, kShade, kSteel, 4); break;
        case Sign::Taxi: painter.Letters("TAXI", kMiddle, 66).Fill(kInk); break;
        case Sign::Chequers:
            // Twelve squares of 21.3 pixels alternate between two rows. The half in the row offset
            // leaves 10.7 pixels free above and below, as the cell is three squares high.
            for (int i = 0; i < 12; ++i)
                painter.Box(Vec2{i, i % 2 + 0.5f} * (kCell.x / 12), Vec2{kCell.x / 12}).Fill(kInk);
            break;
        case Sign::Police:
            PaintStar(painter, {30, 30}, 25, kOrange);
            painter.Letters("POLICE", {154, 32}, 50).Fill(kNavy);
            break;
        case Sign::Swat:
            painter.Box({0, 0}, kCell).Fill(kSlate);
            painter.Letters("SWAT", kMiddle, 68).Fill(kChalk);
            break;
        case Sign::Army:
            painter.Box({0, 0}, kCell).Fill(kOlive);
            PaintStar(painter, {36, 30}, 28, kChalk);
            painter.Letters("ARMY", {160, 32}, 54).Fill(kChalk);
            break;
        case Sign::Parcels:
            painter.Box({8, 10}, {48, 44}, 4).Fill(kTimber).Box({27, 32}, {10, 22}).Fill(kCream);
            painter.Letters("PARCELS", {158, 32}, 41).Fill(kNavy);
            break;
        case Sign::Freight:
            painter.Circle({32, 32}, 27).Fill(kOrange);
            painter.MoveTo({6, 24}).CurveTo({24, 44}, {38, 6}, {58, 26}).Stroke(kSea, 9);
            painter.Letters("CARGO", {160, 32}, 51).Fill(kNavy);
            break;
        case Sign::Number:
            painter.Polygon({{6, 10}, {220, 10}, {250, 54}, {36, 54}}).Fill(kInk);
            painter.Letters("NITRO", kMiddle, 42).Fill(kWhite);
            break;
        case Sign::Shutter: PaintBars(painter, kChrome, kConcrete, 8); break;
    }
}

Texture PaintSheet() {
    Painter painter(kSheet, kWhite);
    // Shutter must remain the last enumerator, since the loop ends there. Save and Restore keep
    // each shift from adding to the one before.
    for (int index = 0; index <= static_cast<int>(Sign::Shutter); ++index) {
        const auto sign = static_cast<Sign>(index);
        PaintSign(painter.Save().Translate(CornerOf(sign)), sign);
        painter.Restore();
    }
    return painter.Pixels();
}

/// From -1 to 1, and the same for vertices that lie together, so that no seam opens.
float Ripple(Vec3 point, float phase) {
    return std::sin(point.x * 5.1f + point.z * 3.3f + phase) *
           std::cos(point.y * 6.7f - point.z * 2.1f + phase * 2);
}

/// One face of a wheel of radius 1, which looks along +y from `height`.
void AddWheelFace(MeshBuilder& mesh, float height, Color hubcap) {
    constexpr int kSides = 12;
    constexpr int kSlots = 5;
    const auto band = [&](Color color, Vec2 from, Vec2 to) {
        mesh.Paint(color).Loft(std::array{MeshBuilder::Oval({0, from.y, 0}, Vec2{from.x}, kSides),
                                          MeshBuilder::Oval({0, to.y, 0}, Vec2{to.x}, kSides)},
                               MeshBuilder::Shading::Smooth, MeshBuilder::Ends::Open);
    };
    // Each band starts where the last one ended, so the profile has no gaps: tyre shoulder, dip to
    // the rim, then a hubcap that rises to the centre. The outer edge at 0.6 of the height, and
    // the 12 sides, must match the tread in WheelMesh.
    band(kRubber.Shaded(1.25f), {1, height * 0.6f}, {0.8f, height});
    band(kRubber, {0.8f, height}, {0.62f, height * 0.85f});
    band(hubcap, {0.62f, height * 0.85f}, {0, height});
    mesh.Paint(kShade);
    for (int slot = 0; slot < kSlots; ++slot) {
        // The hubcap has fallen to about 0.95 of the height at radius 0.22, so slots at 0.98 lie
        // clear above it.
        mesh.Push({0, height * 0.98f, 0}, Euler(0, 360.0f * static_cast<float>(slot) / kSlots, 0))
            .Triangle({0, 0, 0.22f}, {-0.15f, 0, 0.5f}, {0.15f, 0, 0.5f})
            .Pop();
    }
}

}  // namespace

MeshBuilder Blank() {
    MeshBuilder mesh;
    mesh.Map(kPlain);
    return mesh;
}

void AddSign(MeshBuilder& mesh, Sign sign, Vec3 centre, Vec2 size, float yaw, Color tint) {
    // The margin keeps the neighbouring pictures from bleeding in.
    constexpr Vec2 kMargin{3};
    const Vec2 sheet{kSheet};
    // Three pixels are cut from each edge: Plate covers 3 to 253 across and 3 to 61 down. The map
    // goes back to kPlain at the end, because later plain faces would otherwise show this picture.
    mesh.Map({(CornerOf(sign) + kMargin) / sheet, (CornerOf(sign) + kCell - kMargin) / sheet});
    mesh.Paint(tint).Push(centre, Euler(0, yaw, 0), Vec3{size * 0.5f, 1});
    mesh.Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}).Pop().Map(kPlain);
}

void AddBothSides(MeshBuilder& mesh, const Mesh& half) {
    // White paint comes first, so that a colour left over in the builder plays no part in the
    // copies. Anything in `half` that crosses x = 0 will overlap its own mirror image.
    mesh.Paint(kWhite).Append(half).Push(Vec3{0}, kNoRotation, {-1, 1, 1}).Append(half).Pop();
}

const MaterialPtr& Paintwork() {
    static const MaterialPtr material = MakeMaterial({.texture = HandedToRenderer(PaintSheet)});
    return material;
}

// There is no texture here, so colour and transparency come from the vertices alone.
const MaterialPtr& Glazing() {
    static const MaterialPtr material = MakeMaterial({.blend = Material::Blend::Alpha});
    return material;
}

const MaterialPtr& Lamplight() {
    static const MaterialPtr material = MakeMaterial(
        {.texture = SoftDot(), .blend = Material::Blend::Additive, .lit = false, .twoSided = true});
    return material;
}

void AddGlow(MeshBuilder& mesh, Vec3 centre, Vec2 size, Color color) {
    // Unlike AddSign this sets no map. A builder from Blank would pin all four corners to a single
    // spot of the texture, and the soft dot would be lost.
    mesh.Paint(color).Push(centre, kNoRotation, Vec3{size * 0.5f, 1});
    mesh.Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}).Pop();
}

void AddGroundShadow(MeshBuilder& mesh, float halfWidth, float tail, float nose) {
    // High enough not to sink into the road as the body leans.
    constexpr float kHeight = 0.06f;
    constexpr float kBlur = 0.22f;
    const auto ring = [&](float grown) {
        const float x = halfWidth + grown;
        return MeshBuilder::Ring{{x, kHeight, tail - grown},
                                 {x, kHeight, nose + grown},
                                 {-x, kHeight, nose + grown},
                                 {-x, kHeight, tail - grown}};
    };
    // For a half width of 1.75 the core ends at 1.64 and the outer ring at 1.97; the shadow fades
    // between the two.
    const MeshBuilder::Ring core = ring(-kBlur / 2);
    const std::size_t first = mesh.Draft().vertices.size();
    mesh.Paint(kShade.WithAlpha(0.55f)).Quad(core[3], core[2], core[1], core[0]);
    mesh.Loft(std::array{ring(kBlur), core}, MeshBuilder::Shading::Flat, MeshBuilder::Ends::Open);
    // Every outer corner lies beyond halfWidth and every core corner within it, so x alone tells
    // them apart. Starting at `first` spares whatever the builder held before. The positions must
    // not be shifted by a transform that is still pushed.
    for (Vertex& vertex : std::span{mesh.Draft().vertices}.subspan(first)) {
        if (std::abs(vertex.position.x) > halfWidth) vertex.color.a = 0;
    }
}

MeshPtr WheelMesh(float radius, float width, Color hubcap, float side) {
    // The wheel is modelled with radius 1 about the y axis, then scaled and turned onto x. A
    // radius of 0.4 and a width of 0.2 give 0.25 here, which scales back to half the width, 0.1.
    const float height = width / 2 / radius;
    MeshBuilder mesh = Blank();
    mesh.Push(Vec3{0}, FromToRotation(kUp, side < 0 ? -kRight : kRight), Vec3{radius});
    mesh.Paint(kRubber).Lathe({{1, side == 0 ? -height * 0.6f : -height}, {1, height * 0.6f}}, 12);
    AddWheelFace(mesh, height, hubcap);
    // With side 0 the tread stops at 0.6 of the height at both ends, and this mirrored face closes
    // the second one.
    if (side == 0) AddWheelFace(mesh.Push(Vec3{0}, kNoRotation, {1, -1, 1}), height, hubcap);
    return mesh.Finish();
}

MeshPtr Burnt(Mesh whole) {
    constexpr Color kSoot = Color::Hex(0x2B2A30);
    constexpr Color kRust = Color::Hex(0x7A4A32);
    for (Vertex& vertex : whole.vertices) {
        const Vec3 at = vertex.position;
        const Color was = ToColor(vertex.color);
        const float paleness = (was.r + was.g + was.b) / 3;
        // The old brightness survives faintly: black is shaded by 0.7 and white by 1.3, so the
        // former pattern can still be made out.
        vertex.color =
            ToBytes(Lerp(kSoot, kRust, Ripple(at, 1) * 1.2f + 0.2f).Shaded(0.7f + paleness * 0.6f));
        vertex.uv = kPlain.min;
        // A different phase for each axis keeps the dents from all running one way. The upward
        // shift grows with height, so points at y = 0 stay on the ground.
        vertex.position += Vec3{Ripple(at, 2), Ripple(at, 3) * at.y, Ripple(at, 4)} * 0.05f;
    }
    whole.Commit();
    return std::make_shared<const Mesh>(std::move(whole));
}

}  // namespace content::finish
