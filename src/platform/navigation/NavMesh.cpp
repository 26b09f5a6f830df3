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
    path.status = NavPath::Status::Invalid;
    path.corners.clear();
    const NavScene& scene = NavScene::Current();
    const auto start = scene.Nearest(from, kReach, areas);
    const auto goal = scene.Nearest(to, kReach, areas);
    if (!start || !goal) return false;

    const NavRoute route = scene.FindRoute(*start, *goal, NavScene::FilterFor(areas));
    const int polygonCount = static_cast<int>(route.polygons.size());
    const int mostCorners = 2 * polygonCount + 2;
    int count = 0;
    path.corners.resize(mostCorners);
    scene.Query().findStraightPath(&start->position.x, &route.end.x, route.polygons.data(),
                                   polygonCount, &path.corners[0].x, nullptr, nullptr, &count,
                                   mostCorners);
    path.corners.resize(count);
    path.status = route.complete ? NavPath::Status::Complete : NavPath::Status::Partial;
    return true;
}

}  // namespace platform
