#pragma once

#include <DetourPathCorridor.h>

#include "platform/navigation/detail/NavScene.h"

namespace platform {

/// An agent's place on the mesh, and the polygons that lead on from there.
class Corridor {
public:
    /// A corner to head for.
    struct Waypoint {
        Vec3 position{0};
        bool isEnd = false;
    };

    Corridor(NavScene& scene, const NavPoint& start);

    NavPoint Place() const;
    bool HasRoute() const { return hasRoute; }
    void SetRoute(const NavRoute& route);
    void Reset(const NavPoint& place);
    /// Slides along the edges of the mesh, as near to `point` as it gets.
    void MoveTowards(Vec3 point, AreaMask areas);
    /// Empty on arrival.
    std::optional<Waypoint> NextWaypoint(AreaMask areas);
    bool CanWalkStraightTo(Vec3 point, AreaMask areas) const;

private:
    NavScene& scene;
    dtPathCorridor path;
    bool hasRoute = false;
};

}  // namespace platform
