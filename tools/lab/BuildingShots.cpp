/*
 * Builds the city's ground and buildings into a scene with only a sun, a sea and a camera, and
 * shoots it from two tables of viewpoints, then from the air and by night. The subject at the end
 * drives it all: constructing the city loads the scene, whose builder fills in the camera and
 * window materials that the later calls rely on. Light and haze live in the shared environment, so
 * the order of the shots matters.
 */
#include "Gallery.h"
#include "content/art/Palette.h"
#include "content/city/City.h"
#include "content/city/Places.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace lab {
namespace {

using namespace content;

constexpr float kRenderDistance = 400;

// A flat square centred on the origin, reaching twice the sea's reach each way. Both triangles
// share the diagonal from corner 0 to corner 2 and wind the same way, so they face the same side.
MeshPtr SeaSheet() {
    auto mesh = std::make_shared<Mesh>();
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        const Vec2 point = corner * 2.0f * city::kSeaReach;
        mesh->vertices.push_back({{point.x, city::kSeaLevel, point.y}});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->Commit();
    return mesh;
}

/// The ground and buildings alone, under a fixed sun, so that they can be judged by themselves.
class BareCity {
public:
    explicit BareCity(Studio& studio) : studio(studio) {
        // The builder holds this object's address, so the city must stay where it is while the
        // scene can still be built.
        Scenes::Define({{"City", [this](Scene& scene) { Build(scene); }, CityPreparations()}});
        Scenes::Load(0);
        studio.RunFrames(2);
    }

    void Shoot(const places::Viewpoint& view, float renderDistance = kRenderDistance) {
        camera->layerDistances[layers::kDefault] = renderDistance;
        camera->background = Environment::Current().hazeColor;
        camera->Owner().SetPosition(view.eye);
        camera->Owner().LookAt(view.target);
        // Haze and draw distance are set together on each shot, so the 2000 of the air view falls
        // back to 400 for the night view.
        Environment::Current().hazeDistance = renderDistance;
        studio.Shoot(fmt::format("buildings-{}", view.name));
    }

    // Nothing here brings the day back, so daylight shots have to come first.
    void LetNightFall() {
        Environment& environment = Environment::Current();
        environment.skyLight = {0.3f, 0.35f, 0.55f};
        environment.groundLight = {0.22f, 0.24f, 0.38f};
        environment.sunShare = 0.12f;
        environment.hazeColor = palette::kInk;
        for (const MaterialPtr& material : windows) material->emission = 1;
    }

private:
    void Build(Scene& scene) {
        windows = BuildCity(scene).windowMaterials;
        scene.Add("Sun", Vec3{0}, Euler(48, 50, 0)).Add<Light>(Light::Kind::Sun).color = {1, 0.95f,
                                                                                          0.82f};
        scene.Add("Sea").Add<MeshRenderer>(SeaSheet(), MakeMaterial({.color = palette::kSea}));
        camera = scene.Add("Camera").Add<Camera>();
    }

    Studio& studio;
    Ref<Camera> camera;
    std::vector<MaterialPtr> windows;
};

// Name, eye and target; the first entry is shot as "buildings-house", so a repeated name would
// give two shots one title.
constexpr places::Viewpoint kCloseUps[]{
    {"house", {-172, 3, 4}, {-156, 4, 30}},
    {"shops", {-126, 2, -4}, {-118, 4, 12}},
    {"police", {250, 3, -6}, {236, 5, 24}},
    {"garage", {190, 3, -156}, {214, 3, -144}},
    {"repair-shop", {-104, 3, -100}, {-120, 3, -72}},
    {"old-street", {-100, 2.2f, 300}, {-92, 7, 380}},
    {"church", {-186, 3, 214}, {-236, 14, 240}},
    {"hotels", {-20, 3, -398}, {60, 12, -366}},
    {"harbour", {520, 22, -40}, {440, 6, -130}},
    {"rooftops", {-78, 32, 9}, {30, 45, 20}},
    {"gardens", {-400, 40, -120}, {-290, 0, -60}},
    {"tiled-roofs", {-110, 22, 300}, {-150, 8, 350}},
    {"flat-roofs", {190, 38, 100}, {240, 10, 150}},
    {"pier", {2, 2.4f, -380}, {0, 12, -500}},
    {"windmill", {-300, 5, -236}, {-372, 8, -244}},
    {"square", {-8, 4, -22}, {-50, 6, 14}},
    {"old-harbour", {-20, 30, 500}, {-80, 0, 360}},
};

const Subject kBuildings{"buildings", [](Studio& studio) {
                             BareCity city{studio};
                             for (const auto& view : places::kViewpoints) city.Shoot(view);
                             for (const auto& view : kCloseUps) city.Shoot(view);
                             city.Shoot(places::kFromTheAir, 2000);
                             city.LetNightFall();
                             city.Shoot({"night", {-180, 2.4f, 3}, {-84, 14, 3}});
                         }};

}  // namespace
}  // namespace lab
