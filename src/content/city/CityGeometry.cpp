#include "content/city/CityGeometry.h"

#include "content/city/buildings/Buildings.h"
#include "content/city/ground/Ground.h"

namespace content::city {
namespace {

std::unique_ptr<CityGeometry> MakeGeometry(const Plan& plan) {
    auto geometry = std::make_unique<CityGeometry>();
    LayGround(plan, *geometry);
    LayShore(plan, *geometry);
    PaintRoadMarkings(plan, *geometry);
    RaiseBuildings(plan, *geometry);
    HangBunting(plan, *geometry);

    for (Area& area : geometry->areas) {
        for (Mesh* mesh : {&area.bulk, &area.detail, &area.skyline, &area.markings, &area.hull}) {
            mesh->Commit();
        }
    }
    Ground& ground = geometry->ground;
    for (auto* layer : {&ground.base, &ground.patches}) {
        for (auto& [cover, mesh] : *layer) mesh.Commit();
    }
    ground.roadHull.Commit();
    ground.landHull.Commit();
    return geometry;
}

/// Those of the geometry's meshes that only renderers read, always in the same order.
std::vector<Mesh*> DrawnMeshes(CityGeometry& geometry) {
    std::vector<Mesh*> drawn;
    for (Area& area : geometry.areas) {
        for (Mesh* mesh : {&area.bulk, &area.detail, &area.skyline, &area.markings}) {
            drawn.push_back(mesh);
        }
    }
    for (auto* layer : {&geometry.ground.base, &geometry.ground.patches}) {
        for (auto& [cover, mesh] : *layer) drawn.push_back(&mesh);
    }
    return drawn;
}

/// The colliders stay for as long as the game runs, and are read as they are.
void Trim(CityGeometry& geometry) {
    const auto trim = [](Mesh& mesh) {
        mesh.vertices.shrink_to_fit();
        mesh.indices.shrink_to_fit();
    };
    for (Area& area : geometry.areas) trim(area.hull);
    trim(geometry.ground.roadHull);
    trim(geometry.ground.landHull);
}

/// The drawn meshes are made with the whole city, so a renderer that needs them again has the
/// whole city made again, once for all of them.
std::shared_ptr<const CityGeometry> MakeSharedGeometry() {
    std::shared_ptr<CityGeometry> geometry = MakeGeometry(CityPlan());
    Trim(*geometry);
    HandToRenderers(DrawnMeshes(*geometry), [] {
        const std::unique_ptr<CityGeometry> again = MakeGeometry(CityPlan());
        std::vector<Mesh> drawn;
        for (Mesh* mesh : DrawnMeshes(*again)) drawn.push_back(std::move(*mesh));
        return drawn;
    });
    return geometry;
}

}  // namespace

Area& CityGeometry::AreaAt(Vec2 point) {
    const IVec2 square = IVec2{glm::floor(point / kGridPitch)} + kAreasAcross / 2;
    const IVec2 inside = glm::clamp(square, 0, kAreasAcross - 1);
    return areas[inside.y * kAreasAcross + inside.x];
}

std::shared_ptr<const CityGeometry> SharedCityGeometry() {
    static const auto geometry = MakeSharedGeometry();
    return geometry;
}

}  // namespace content::city
