/*
 * Builds a scope and a blood flash over the player's view, and stores them with the camera and the
 * player that the rules name. The scope is one painted lens, with four plain sides to fill the
 * rest of the HUD. The blood is four fading strips under one group, whose alpha decides whether
 * the strips are active at all.
 */
#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/hud/BloodScreen.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/theme/Pieces.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiGroup.h"

namespace content {
namespace {

using namespace Corvane;

constexpr Color kScopeBody = Color::Hex(0x07090F);
constexpr float kScopeSize = 720;

/// A flash never fades quite away. Its faint rest would be blended in every frame from then on.
class HideFaintBlood : public Component {
public:
    HideFaintBlood(UiGroup& flash, Object& edges) : flash(flash), edges(edges) {}

    void OnLateFrame() override { edges->SetActive(flash->Alpha() >= kFaintAlpha); }

private:
    static constexpr float kFaintAlpha = 0.1f;

    Ref<UiGroup> flash;
    Ref<Object> edges;
};

/// A red that fades inwards from one edge of the screen.
void AddBloodEdge(UiRect& parent, Vec2 edge) {
    constexpr float kDepth = 110;
    constexpr float kPixels = 32;
    // For an edge at (0, 0.5), `inwards` is (1, 0) and `along` is (0, 1). The anchors then run
    // from (0, 0) to (0, 1), so the strip stretches with its parent and only its depth is fixed.
    const Vec2 inwards = (anchor::kCentre - edge) * 2.0f;
    const Vec2 along = 1.0f - glm::abs(inwards);
    const Color red = Color::Hex(0xD81E28, 0.75f);
    Painter painter{IVec2(kPixels)};
    painter.Box({0, 0}, Vec2{kPixels})
        .Fill(
            Brush::Linear(edge * kPixels, red, (edge + inwards) * (kPixels - 1), red.WithAlpha(0)));
    UiRect& strip = parent.AddChild("Edge").SetAnchors(edge - along / 2.0f, edge + along / 2.0f);
    strip.SetPivot(edge).SetExtraSize(glm::abs(inwards) * kDepth).SetAnchoredPosition({0, 0});
    strip.Add<Image>(Sprite{painter.Finish()});
}

BloodScreen& AddBlood(UiRect& hud) {
    UiRect& root = hud.AddChild("Blood");
    UiRect& edges = AddHidden(root, "Edges");
    for (const Vec2 edge : {anchor::kLeft, anchor::kRight, anchor::kTop, anchor::kBottom})
        AddBloodEdge(edges, edge);
    auto& blood = root.Add<BloodScreen>();
    blood.gridBlood = root.Add<UiGroup>();
    blood.gridBlood->SetAlpha(0);
    // It sits on the root and not on the edges, so that switching them off does not switch it off
    // too.
    root.Add<HideFaintBlood>(*blood.gridBlood, edges.Owner());
    return blood;
}

Texture PaintScope() {
    constexpr float kHalf = 512;
    constexpr float kLens = 480;
    Painter p{IVec2(2 * kHalf), kScopeBody};
    p.Translate(Vec2{kHalf}).Circle({0, 0}, kLens).Erase();
    // Each stroke is centred on the rim, so half of it falls on the lens: the widest, 96, reaches
    // 48 inwards. The overlaps darken the glass towards the rim. They have to follow the erasing,
    // which would clear them.
    for (int ring = 1; ring <= 12; ++ring)
        p.Circle({0, 0}, kLens).Stroke(kScopeBody.WithAlpha(0.12f), 8.0f * ring);
    p.Circle({0, 0}, kLens + 8).Stroke(theme::kRaised, 5);
    for (int arm = 0; arm < 4; ++arm) {
        p.Rotate(90).Polyline({{14, 0}, {kLens, 0}}).Stroke(kScopeBody, 2.5f);
        p.Polyline({{290, 0}, {kLens, 0}}).Stroke(kScopeBody, 11);
        // The marks stand at 48, 96, 144, 192 and 240, short of the thick part that starts at 290.
        for (int mark = 1; mark <= 5; ++mark) {
            const float reach = mark % 2 ? 8 : 15;
            p.Polyline({{48.0f * mark, -reach}, {48.0f * mark, reach}}).Stroke(kScopeBody, 2.5f);
        }
    }
    p.Circle({0, 0}, 4).Fill(theme::kBad);
    return p.Pixels();
}

Object& AddScope(UiRect& hud) {
    static const TexturePtr lens = HandedToRenderer(PaintScope, Keeping::Packed);
    UiRect& root = AddHidden(hud, "Scope");
    AddArea(root, "Lens", {anchor::kCentre, {0, 0}, Vec2{kScopeSize}}).Add<Image>(Sprite{lens});
    const auto addSide = [&](Vec2 from, Vec2 to, Vec2 fromOffset, Vec2 toOffset) {
        root.AddChild("Body")
            .SetAnchors(from, to)
            .SetOffsets(fromOffset, toOffset)
            .Add<Image>(kScopeBody);
    };
    // The sides start 359 from the centre, one unit inside the lens picture, so that no seam
    // shows. On a HUD of 1920 by 1080 the left side is 601 wide and the lower one 181 high.
    constexpr float kHalf = kScopeSize / 2 - 1;
    addSide(anchor::kBottomLeft, anchor::kTop, {0, 0}, {-kHalf, 0});
    addSide(anchor::kBottom, anchor::kTopRight, {kHalf, 0}, {0, 0});
    addSide(anchor::kBottom, anchor::kCentre, {-kHalf, 0}, {kHalf, -kHalf});
    addSide(anchor::kCentre, anchor::kTop, {-kHalf, kHalf}, {kHalf, 0});
    return root.Owner();
}

}  // namespace

void AddViewOverlays(UiRect& hud, const CityRules& rules) {
    rules.camera.scopeImage = AddScope(hud);
    rules.player.blood = AddBlood(hud);
}

}  // namespace content
