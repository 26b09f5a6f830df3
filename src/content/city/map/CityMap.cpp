/*
 * Builds the map as a flat scene of its own on the map layer: a picture sheet at the bottom, icons
 * above it, and two cameras looking straight down into textures. The small camera feeds the
 * minimap and the big one takes in the whole sheet. `BuildMap` creates the minimap and cameras
 * first, then links them and hands over the icons.
 */
#include "content/city/map/CityMap.h"

#include "content/art/MeshBuilder.h"
#include "content/city/map/MapIcons.h"
#include "content/city/map/MapPicture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace content {
namespace {

using namespace city;

/// Below the deepest icons.
constexpr float kPictureHeight = -100;
constexpr float kCameraHeight = 40;
/// Metres from the player: icons on the rim, 46 m away, must show whole.
constexpr float kMinimapReach = 56;
constexpr int kMinimapPixels = 256;
constexpr int kBigMapPixels = 1536;
// Sprites are in metres before the minimap scales them.
constexpr float kIconSize = 2.5f;
constexpr float kSmallIconSize = 1.9f;
constexpr float kBigMapIconScale = 13;
/// It is never scaled.
constexpr float kPoliceRadiusSize = 44;
// Sorting orders. The minimap raises the next mission's icon to 10.
constexpr int kRadiusOrder = 0;
// The order matters: the police radius lies under every icon, enemies cover ordinary icons, and
// the player stays above even a mission icon raised to 10.
constexpr int kIconOrder = 1;
constexpr int kEnemyOrder = 5;
constexpr int kPlayerOrder = 20;

// Shared by icons and cameras, so that the pictures lie flat and face the lens.
const Quat kFacingDown = Euler(90, 0, 0);

Recipe Icon(const Sprite& sprite, float size = kIconSize, int order = kIconOrder) {
    // Captures by value, because the recipe can run long after the arguments are gone.
    return {"Map icon", [=](Object& root) {
                root.SetLayer(layers::kMap);
                root.SetLocalRotation(kFacingDown);
                auto& renderer = root.AddChild("Picture").Add<SpriteRenderer>(sprite);
                renderer.size = Vec2{size};
                renderer.sortingOrder = order;
            }};
}

void GiveIcons(Corvane::Minimap& minimap) {
    const MapIcons& icons = SharedMapIcons();
    // The player's icon is put into the scene here, whereas the other icons are handed over as
    // recipes.
    minimap.playerIndicatorTransform =
        minimap.Owner().AddChild(Icon(icons.player, kIconSize, kPlayerOrder));
    minimap.radiusIcon = Icon(icons.policeRadius, kPoliceRadiusSize, kRadiusOrder);
    minimap.enemyIcon = Icon(icons.enemy, kSmallIconSize, kEnemyOrder);
    minimap.missionIcon = Icon(icons.mission);
    minimap.saveIcon = Icon(icons.save);
    minimap.repeatMisIcon = Icon(icons.objective, kIconSize, kEnemyOrder);
    minimap.carIcon = Icon(icons.garage);
    minimap.atmIcon = Icon(icons.cashMachine);
    minimap.tankIcon = Icon(icons.tank);
    minimap.PolStIcon = Icon(icons.policeStation);
    minimap.mercIcon = Icon(icons.partner);
    minimap.jetpackIcon = Icon(icons.jetpack);
    minimap.repMisPref = Icon(icons.missionStarts.front());
    minimap.repMisSprts = icons.missionStarts;
    minimap.mapIconScale = kBigMapIconScale;
}

void AddPicture(Object& map) {
    constexpr float r = kMapReach;
    // The sheet spans `kMapReach` each way from the centre, the same reach as the big camera, so
    // it fills that view edge to edge.
    const MeshPtr sheet =
        MeshBuilder{}.Quad({-r, 0, -r}, {-r, 0, r}, {r, 0, r}, {r, 0, -r}).Finish();
    map.AddChild("Picture", kUp * kPictureHeight)
        .Add<MeshRenderer>(sheet,
                           MakeMaterial({.texture = MapPicture(), .lit = false, .fogged = false}))
        .castsShadows = false;
}

Camera& AddCamera(Object& map, std::string name, float reach, int pixels) {
    auto& camera = map.AddChild(std::move(name), kUp * kCameraHeight, kFacingDown).Add<Camera>();
    camera.projection = Camera::Projection::Orthographic;
    // Half the view's height, and with a square target half its width too: a reach of 56 shows 112
    // m across 256 pixels, about 2.3 pixels a metre.
    camera.halfHeight = reach;
    // The sheet lies 40 + 100 = 140 m below the camera, and 10 m are to spare. Derived from both
    // heights so that moving either cannot clip the sheet away.
    camera.farPlane = kCameraHeight - kPictureHeight + 10;
    camera.cullingMask = MaskOf(layers::kMap);
    camera.background = kMapSea;
    camera.target = Camera::MakeTarget(IVec2{pixels});
    return camera;
}

}  // namespace

void PrepareMap() {
    // The results are dropped on purpose: the calls do the work ahead of `BuildMap`, and the icons
    // at least are kept for later calls.
    MapPicture();
    SharedMapIcons();
}

CityMap BuildMap(Scene& scene) {
    Object& root = scene.Add("Map");
    root.SetLayer(layers::kMap);
    AddPicture(root);
    // The struct holds references, so `const` here still lets the minimap and cameras be changed
    // below.
    const CityMap map{root.AddChild("Minimap").Add<Corvane::Minimap>(),
                      AddCamera(root, "Minimap camera", kMinimapReach, kMinimapPixels),
                      AddCamera(root, "Big map camera", kMapReach, kBigMapPixels)};
    map.bigCamera.Owner().SetActive(false);
    map.minimap.mapCam = map.miniCamera.Owner();
    GiveIcons(map.minimap);
    return map;
}

}  // namespace content
