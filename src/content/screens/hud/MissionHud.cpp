/*
 * Adds the gunship's bar, then the guidance arrows and their distance meter. All of them start
 * switched off, and the mission objects that are handed them decide when they show. The hub and
 * both camera references have to be filled in before this runs, since the arrows become children
 * of the cameras.
 */
#include "character/control/CameraHandler.h"
#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/theme/Widgets.h"
#include "game/hub/GameManager.h"
#include "missions/guidance/NavigationArrow.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/wheels/CarCamera.h"

namespace content {
namespace {

using namespace Corvane;

// The gunship's health: a long red bar under the message box, like the bars of stamina and boost.
constexpr Vec2 kGunshipBarSize{420, 36};
constexpr float kGunshipBarHeight = -96;
constexpr float kBarRim = 3;
constexpr Color kGunshipRed = palette::kSignalRed;

void AddGunshipBar(UiRect& hud, RepeatMissionManager& runner) {
    UiRect& root = AddArea(hud, "Gunship", {anchor::kTop, {0, kGunshipBarHeight}, kGunshipBarSize});
    // Half the bar's height, for round ends: 36 / 2 - 6 is 12, and the bar is 36 - 12 = 24 high.
    const float corner = kGunshipBarSize.y / 2 - 6;
    // Leaves 34 free on the left for the badge, which is 36 wide and so overlaps the bar's end by
    // 2.
    UiRect& area = AddBox(root, "Bar", {anchor::kRight, {0, 0}, kGunshipBarSize - Vec2{34, 12}},
                          theme::kGlass, corner);
    UiRect& fill = area.AddChild("Track").Stretch(kBarRim).AddChild("生命值");
    // The rim takes 3 off each side, so the corner shrinks by 3 too: 9 is half of the remaining
    // 18.
    PaintBox(fill, kGunshipRed, corner - kBarRim).SetFill(Image::Fill::FromLeft);
    AddBadge(root, Icon::Skull, {anchor::kLeft, {0, 0}, Vec2{kGunshipBarSize.y}}, theme::kDeep,
             kGunshipRed);
    root.Owner().SetActive(false);
    runner.heliBar = root.Owner();
}

// The guidance arrow hangs in the view, ahead and a little above the middle, so that it turns in
// the world and not on the screen.
constexpr Vec3 kArrowAhead{0, 0.55f, 2.4f};
constexpr float kArrowLength = 0.42f;
constexpr Color kArrowYellow = palette::kCabYellow;

MeshPtr ArrowMesh() {
    MeshBuilder builder;
    builder.Paint(kArrowYellow);
    // The shaft takes 55 percent of the length, from -0.21 to 0.021, and the head the rest, up to
    // 0.21. The origin is thus halfway along, and the arrow turns about its own middle.
    const float shaft = kArrowLength * 0.55f;
    builder.Cylinder({0, 0, -kArrowLength / 2}, {0, 0, -kArrowLength / 2 + shaft}, 0.035f, 0.035f,
                     10);
    // An end radius of 0 makes this cylinder a cone, with its tip towards positive z.
    builder.Cylinder({0, 0, -kArrowLength / 2 + shaft}, {0, 0, kArrowLength / 2}, 0.09f, 0, 12);
    return builder.Finish();
}

Ref<Object> AddArrow(Object& camera, const MeshPtr& mesh) {
    Object& arrow = camera.AddChild("Guidance arrow", kArrowAhead);
    auto& renderer = arrow.Add<MeshRenderer>(
        mesh, MakeMaterial({.color = kWhite, .emission = 0.35f, .emissionColor = kArrowYellow}));
    // It hangs right before the camera, and its shadow would fall on the city.
    renderer.castsShadows = false;
    arrow.SetActive(false);
    return arrow;
}

void AddGuidance(UiRect& hud, const CityRules& rules) {
    auto& guidance = hud.Owner().AddChild("Guidance").Add<NavigationArrow>();
    // One mesh serves both arrows.
    const MeshPtr mesh = ArrowMesh();
    guidance.arrow = AddArrow(rules.camera.mainCamera->Owner(), mesh);
    // The car's rig may have no camera below it; then just the main view gets an arrow.
    if (const Ref<Camera> carView = rules.hub.cam->Owner().GetInChildren<Camera>())
        guidance.arrowQuarn = AddArrow(carView->Owner(), mesh);
    UiRect& meter = AddBox(hud, "Distance", {anchor::kTop, {0, -150}, {120, 40}}, theme::kGlass);
    AddLabel(meter, "", {anchor::kCentre, {0, 0}, {104, 32}}, 24, kArrowYellow);
    meter.Owner().SetActive(false);
    guidance.meter = meter.Owner();
}

}  // namespace

void AddMissionHud(UiRect& hud, const CityRules& rules) {
    // Without a runner on the hub's object there is no bar, but the guidance is still added.
    if (const Ref<RepeatMissionManager> runner = rules.hub.Owner().Get<RepeatMissionManager>())
        AddGunshipBar(hud, *runner);
    AddGuidance(hud, rules);
}

}  // namespace content
