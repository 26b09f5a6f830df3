#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/scene/World.h"

namespace platform {

/// A point of the mesh.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

/// The polygons on the way from one point to another, or as far as it goes.
struct NavRoute {
    std::vector<dtPolyRef> polygons;
    Vec3 end{0};
    bool complete = false;
};

/// A world's navigation mesh, agents and obstacles.
class NavScene final : public System {
public:
    static constexpr int kLongestRoute = 2048;

    NavScene();

    static NavScene& Current() { return World::Use<NavScene>(); }
    static dtQueryFilter FilterFor(AreaMask areas);

    void Install(NavMeshDataPtr baked);
    Bounds WorldBounds() const { return data ? data->bounds : Bounds{}; }
    std::optional<NavPoint> Nearest(Vec3 point, float radius, AreaMask areas) const;
    NavRoute FindRoute(const NavPoint& from, const NavPoint& to, const dtQueryFilter& filter) const;
    /// Only while a mesh is installed.
    dtNavMeshQuery& Query() const { return *query; }

    /// The live ones.
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
    /// Those that wait for a path, the longest first.
    std::deque<NavAgent*> planning;

private:
    bool Load(const NavMeshData& baked);
    void Update();

    NavMeshDataPtr data;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

}  // namespace platform
