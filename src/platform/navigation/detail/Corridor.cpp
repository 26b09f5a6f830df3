/*
 * Wraps Detour's path corridor: a position on the mesh and a list of polygons whose first one
 * holds it. SetRoute supplies the list, MoveTowards shifts its front as the agent walks, and
 * NextWaypoint reads off the corner to head for.
 */
#include "platform/navigation/detail/Corridor.h"

namespace platform {
namespace {

/// Straying from a route adds polygons to its front.
constexpr int kSparePolygons = 64;
/// A walker that turns slowly would circle a corner that it had to touch.
constexpr float kCornerReachedMetres = 0.3f;
constexpr int kCornersAhead = 5;

}  // namespace

Corridor::Corridor(NavScene& scene, const NavPoint& start) : scene(scene) {
    path.init(NavScene::kLongestRoute + kSparePolygons);
    Reset(start);
}

NavPoint Corridor::Place() const {
    const float* position = path.getPos();
    return {path.getFirstPoly(), {position[0], position[1], position[2]}};
}

void Corridor::SetRoute(const NavRoute& route) {
    // Detour replaces only the target and the polygons here, not the position, so a route must
    // begin at the polygon the agent is in.
    path.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    hasRoute = true;
}

void Corridor::Reset(const NavPoint& place) {
    path.reset(place.polygon, &place.position.x);
    hasRoute = false;
}

void Corridor::MoveTowards(Vec3 point, AreaMask areas) {
    const dtQueryFilter filter = NavScene::FilterFor(areas);
    path.movePosition(&point.x, &scene.Query(), &filter);
    // Without a route the polygons crossed would pile up in the corridor, so only the one
    // underfoot is kept.
    if (!hasRoute) Reset(Place());
}

std::optional<Corridor::Waypoint> Corridor::NextWaypoint(AreaMask areas) {
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const dtQueryFilter filter = NavScene::FilterFor(areas);
    const int count = path.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead,
                                       &scene.Query(), &filter);
    for (int i = 0; i < count; ++i) {
        const bool reached = Length(Level(corners[i] - Place().position)) < kCornerReachedMetres;
        // The last corner found is returned even when reached: with corners 0.1 m and 4 m away the
        // second is taken, with the first alone that one.
        if (reached && i + 1 < count) continue;
        return Waypoint{corners[i], (flags[i] & DT_STRAIGHTPATH_END) != 0};
    }
    return {};
}

bool Corridor::CanWalkStraightTo(Vec3 point, AreaMask areas) const {
    const dtQueryFilter filter = NavScene::FilterFor(areas);
    dtRaycastHit hit{};
    scene.Query().raycast(path.getFirstPoly(), path.getPos(), &point.x, &filter, 0, &hit);
    // Detour sets t to FLT_MAX if the ray gets to the point, and to a fraction of the way if a
    // wall stops it.
    return hit.t > 1;
}

}  // namespace platform
