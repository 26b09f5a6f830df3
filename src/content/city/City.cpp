/*
 * Puts the city's fixed parts into a scene: drawn meshes, colliders and the navigation mesh, taken
 * from one shared CityGeometry. BuildCity adds a root object, hangs the ground and then each area
 * beneath it, and installs the navigation data last. The geometry and the navigation data are each
 * made once and kept in function statics, so a later scene reuses them. CityPreparations asks for
 * the slow results ahead of time, and BuildCity works without it, only with more to do itself.
 */
#include "content/city/City.h"

#include "content/city/Colors.h"
#include "content/city/atlas/Easel.h"
#include "content/city/ground/Ground.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using namespace city;

using GeometryPtr = std::shared_ptr<const CityGeometry>;

// Metres from the camera to the nearest point of an area.
constexpr float kDetailRange = 120;
constexpr float kMarkingsRange = 170;

/// A handle to one of the geometry's meshes, which keeps the whole of it alive.
MeshPtr Share(const GeometryPtr& geometry, const Mesh& mesh) {
    // The aliasing constructor of shared_ptr: the pointer is to the one mesh, the ownership is
    // that of the geometry, and no vertices are copied.
    return {geometry, &mesh};
}

/// People walk on the ground only: not on roofs, and no deeper than to their knees in the sea.
NavMeshDataPtr BakeNavigation() {
    // Half the side of the square that is baked, measured from the origin.
    constexpr float kReach = 525;
    constexpr float kCeiling = 3;
    constexpr float kCellMetres = 0.4f;
    // A deck whose top is at 0.42 m can be walked on, one at 0.5 m cannot.
    constexpr float kHighestDeck = 0.5f;
    const GeometryPtr geometry = SharedCityGeometry();
    NavGeometry solids;
    solids.AddMesh({}, Share(geometry, geometry->ground.roadHull), NavArea::Road);
    solids.AddMesh({}, Share(geometry, geometry->ground.landHull));
    for (const Area& area : geometry->areas) {
        for (const SolidBox& box : area.boxes) {
            // A pose holds the middle of its box: one from 0 to 0.4 m has its middle at 0.2, so
            // its top is 0.2 + 0.4 / 2 = 0.4.
            const float top = box.pose.position.y + box.size.y / 2;
            solids.AddBox(box.pose, box.size,
                          top < kHighestDeck ? NavArea::Pavement : NavArea::NotWalkable);
        }
        // Hulls are added as unwalkable, not left out, so that the bake takes them for obstacles
        // on the land beneath.
        if (!area.hull.indices.empty())
            solids.AddMesh({}, Share(geometry, area.hull), NavArea::NotWalkable);
    }
    // The lower bound, 0.4 m under the sea's surface, is what limits how deep people wade.
    return BakeNavMesh(solids,
                       {.bounds{{-kReach, kSeaLevel - 0.4f, -kReach}, {kReach, kCeiling, kReach}},
                        .cellSize = kCellMetres});
}

NavMeshDataPtr SharedNavigation() {
    // The first caller bakes; one that comes from another thread meanwhile waits for the same
    // result.
    static const NavMeshDataPtr data = BakeNavigation();
    return data;
}

MeshRenderer& Show(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

void AddGround(Object& root, const GeometryPtr& geometry) {
    const Ground& ground = geometry->ground;
    Object& parent = root.AddChild("Ground");
    // Both layers share this loop. Patches lie on the base, so they alone are decals.
    for (const auto* layer : {&ground.base, &ground.patches}) {
        for (const auto& [cover, mesh] : *layer) {
            const MaterialPtr material =
                MakeMaterial({.texture = TextureOf(cover), .decal = layer == &ground.patches});
            Show(parent, "Cover", Share(geometry, mesh), material).castsShadows = false;
        }
    }
    // The hulls are for physics only; what is seen of the ground comes from the layers above.
    for (const Mesh* hull : {&ground.roadHull, &ground.landHull}) {
        Object& surface = parent.AddChild(hull == &ground.roadHull ? "Roads" : "Land");
        surface.SetTag(tags::kStreet);
        surface.Add<MeshCollider>(Share(geometry, *hull));
    }
    // The box is 4 m thick and is centred 2 m below kSeaBed, which puts its top exactly there.
    constexpr Vec3 kBedSize{2 * kSeaReach + 100, 4, 2 * kSeaReach + 100};
    parent.AddChild("Sea bed", kUp * (kSeaBed - kBedSize.y / 2)).Add<BoxCollider>(kBedSize);
}

void AddArea(Object& root, const GeometryPtr& geometry, const Area& area, const MaterialPtr& walls,
             const MaterialPtr& paint) {
    Object& parent = root.AddChild("Area");
    // Asks for the count, since drawn meshes may have given up their indices by now; an empty
    // vector would not mean an empty mesh.
    const auto has = [](const Mesh& mesh) { return mesh.IndexCount() > 0; };
    if (has(area.bulk)) Show(parent, "Buildings", Share(geometry, area.bulk), walls);
    if (has(area.skyline)) {
        Object& skyline = parent.AddChild("Skyline");
        skyline.SetLayer(layers::kBack);
        skyline.Add<MeshRenderer>(Share(geometry, area.skyline), walls);
    }
    if (has(area.detail)) {
        Show(parent, "Details", Share(geometry, area.detail), walls).drawRange.to = kDetailRange;
    }
    if (has(area.markings)) {
        MeshRenderer& markings = Show(parent, "Markings", Share(geometry, area.markings), paint);
        markings.drawRange.to = kMarkingsRange;
        markings.castsShadows = false;
    }
    if (has(area.hull)) parent.AddChild("Hull").Add<MeshCollider>(Share(geometry, area.hull));
    for (const SolidBox& box : area.boxes) {
        parent.AddChild("Solid", box.pose.position, box.pose.rotation).Add<BoxCollider>(box.size);
    }
}

}  // namespace

std::vector<std::function<void()>> CityPreparations() {
    return {[] { SharedNavigation(); }, [] { Atlas(); }, [] { TextureOf(Cover::Asphalt); }};
}

City BuildCity(Scene& scene) {
    const GeometryPtr geometry = SharedCityGeometry();
    // One material serves the walls of every area, so a change to its emission lights the whole
    // city at once.
    const MaterialPtr walls =
        MakeMaterial({.texture = Atlas(), .emissionColor = colors::kWindowLight});
    const MaterialPtr paint = MakeMaterial({.decal = true});
    Object& root = scene.Add("City");
    AddGround(root, geometry);
    for (const Area& area : geometry->areas) AddArea(root, geometry, area, walls, paint);
    NavMesh::Install(SharedNavigation());
    return {root, {walls}};
}

}  // namespace content
