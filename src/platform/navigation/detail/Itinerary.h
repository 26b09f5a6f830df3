#pragma once

#include "platform/navigation/detail/NavScene.h"

namespace platform {

/// An agent's place on the mesh, and the waypoints that lead on from there. They are fixed when the
/// path is set and only ever ticked off, so a walker cannot dither between two ways round a corner.
class Itinerary {
public:
    Itinerary(const NavScene& scene, const NavPoint& start) : scene(scene), place(start) {}

    const NavPoint& Place() const { return place; }
    /// Slides along the edges of the mesh, as near to `point` as it gets.
    void MoveTowards(Vec3 point, AreaMask areas);
    /// Whether the next few metres in that direction are on the mesh.
    bool IsClearTowards(Vec3 point, AreaMask areas) const;

    void SetPath(const NavPath& path);
    void ClearPath() { waypoints.clear(); }
    bool HasPath() const { return !waypoints.empty(); }
    /// Ticks off what has been reached, but never the end.
    void Advance(AreaMask areas);
    Vec3 Waypoint() const { return waypoints.back(); }
    bool IsOnLastLeg() const { return waypoints.size() == 1; }

private:
    const NavScene& scene;
    NavPoint place;
    /// The next one last.
    std::vector<Vec3> waypoints;
};

}  // namespace platform
