#include "platform/navigation/detail/Itinerary.h"

namespace platform {
namespace {

/// A walker aims this far outside a corner, so that the way on opens before he gets there.
constexpr float kCornerRoomMetres = 0.3f;
/// More than the room, which may lie off the mesh.
constexpr float kReachedMetres = 0.35f;
/// From here on he turns as soon as he can: one who turns slowly would circle the waypoint.
constexpr float kTurnEarlyMetres = 1.2f;
constexpr float kLookAheadMetres = 2.5f;
constexpr int kMostPolygonsPerMove = 16;

}  // namespace

void Itinerary::MoveTowards(Vec3 point, AreaMask areas) {
    const dtQueryFilter filter = NavScene::FilterFor(areas);
    std::array<dtPolyRef, kMostPolygonsPerMove> visited;
    int count = 0;
    Vec3 reached;
    scene.Query().moveAlongSurface(place.polygon, &place.position.x, &point.x, &filter, &reached.x,
                                   visited.data(), &count, kMostPolygonsPerMove);
    if (count == 0) return;
    place.polygon = visited[count - 1];
    scene.Query().closestPointOnPoly(place.polygon, &reached.x, &place.position.x, nullptr);
}

bool Itinerary::IsClearTowards(Vec3 point, AreaMask areas) const {
    const dtQueryFilter filter = NavScene::FilterFor(areas);
    const Vec3 end = platform::MoveTowards(place.position, point, kLookAheadMetres);
    dtRaycastHit hit{};
    scene.Query().raycast(place.polygon, &place.position.x, &end.x, &filter, 0, &hit);
    return hit.t > 1;
}

void Itinerary::SetPath(const NavPath& path) {
    const std::vector<Vec3>& corners = path.corners;
    waypoints.clear();
    if (corners.empty()) return;
    waypoints.push_back(corners.back());
    for (int i = static_cast<int>(corners.size()) - 2; i > 0; --i) {
        const Vec3 in = Normalize(Level(corners[i] - corners[i - 1]));
        const Vec3 out = Normalize(Level(corners[i + 1] - corners[i]));
        waypoints.push_back(corners[i] + Normalize(in - out) * kCornerRoomMetres);
    }
}

void Itinerary::Advance(AreaMask areas) {
    while (waypoints.size() > 1) {
        const float distance = Length(Level(Waypoint() - place.position));
        if (distance > kTurnEarlyMetres) return;
        const bool clear = IsClearTowards(waypoints[waypoints.size() - 2], areas);
        if (!clear && distance > kReachedMetres) return;
        waypoints.pop_back();
    }
}

}  // namespace platform
