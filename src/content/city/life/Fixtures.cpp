/*
 * Gives objects their meshes, ground markings and flat signs, and paints the notices for some of
 * those signs. All of it shares one draw range, so a fixture and the signs on it drop out of view
 * at the same distance.
 */
#include "content/city/life/Fixtures.h"

#include "content/art/Palette.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

constexpr float kDrawRange = 140;

}  // namespace

void ShowFixture(Object& object, MeshBuilder& mesh) {
    ShowFixture(object, mesh.Finish());
}

void ShowFixture(Object& object, MeshPtr mesh) {
    object.Add<MeshRenderer>(std::move(mesh), MakeMaterial({})).drawRange.to = kDrawRange;
}

// Drawn as a decal, since paint that lies on the ground has no thickness worth a shadow.
void ShowMarkings(Object& object, MeshBuilder& mesh) {
    auto& renderer = object.Add<MeshRenderer>(mesh.Finish(), MakeMaterial({.decal = true}));
    renderer.drawRange.to = kDrawRange;
    renderer.castsShadows = false;
}

// The quad is centred on `centre` and has a single face, so a sign that should be read from the
// other side needs a parent turned by 180 degrees.
void AddSign(Object& parent, Vec3 centre, Vec2 size, TexturePtr picture) {
    const Vec2 half = size / 2.0f;
    MeshBuilder face;
    face.Quad({-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0});
    auto& renderer =
        parent.AddChild("Sign", centre)
            .Add<MeshRenderer>(face.Finish(),
                               MakeMaterial({.texture = std::move(picture), .lit = false}));
    renderer.drawRange.to = kDrawRange;
    renderer.castsShadows = false;
}

TexturePtr PaintNotice(std::string_view heading, std::string_view line, Color ground,
                       Color accent) {
    // Heights count upwards from the lower edge, which puts the heading at 82 above the line at
    // 36. Long texts aren't shrunk or wrapped here.
    Painter painter{{512, 128}, ground};
    painter.Box({8, 8}, {496, 112}, 12).Stroke(accent, 5);
    painter.Letters(heading, {256, 82}, 46).Fill(palette::kChalk);
    painter.Letters(line, {256, 36}, 27).Fill(accent);
    return painter.Finish();
}

}  // namespace content
