#include "content/city/CityGeometry.h"

#include "content/city/buildings/Buildings.h"
#include "content/city/ground/Ground.h"

namespace content::city {
namespace {

std::shared_ptr<const CityGeometry> MakeGeometry(const Plan& plan) {
    auto geometry = std::make_shared<CityGeometry>();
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

}  // namespace

Area& CityGeometry::AreaAt(Vec2 point) {
    const IVec2 square = IVec2{glm::floor(point / kGridPitch)} + kAreasAcross / 2;
    const IVec2 inside = glm::clamp(square, 0, kAreasAcross - 1);
    return areas[inside.y * kAreasAcross + inside.x];
}

std::shared_ptr<const CityGeometry> SharedCityGeometry() {
    static const auto geometry = MakeGeometry(CityPlan());
    return geometry;
}

}  // namespace content::city
