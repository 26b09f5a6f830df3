/*
 * Passes calls on to the NavScene of the moment and turns its results into plain positions and
 * paths. Points are first moved to the nearest place on the mesh.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/detail/NavScene.h"

namespace platform {

void NavMesh::Install(NavMeshDataPtr data) {
    NavScene::Current().Install(std::move(data));
}

Bounds NavMesh::WorldBounds() {
    return NavScene::Current().WorldBounds();
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float radius, AreaMask areas) {
    const auto nearest = NavScene::Current().Nearest(point, radius, areas);
    if (!nearest) return {};
    return nearest->position;
}

bool NavMesh::FindPath(Vec3 from, Vec3 to, AreaMask areas, NavPath& path) {
    // Reset before the search, so that a path used again does not keep old corners when an end
    // lies off the mesh.
    path.status = NavPath::Status::Invalid;
    path.corners.clear();
    const NavScene& scene = NavScene::Current();
    const auto start = scene.Nearest(from, kReach, areas);
    const auto goal = scene.Nearest(to, kReach, areas);
    if (!start || !goal) return false;
    scene.FindPath(*start, *goal, NavScene::FilterFor(areas), path);
    return true;
}

}  // namespace platform
