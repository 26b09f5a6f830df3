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

/// Something to steer round, an obstacle or an agent, as it stands in this frame.
struct NavBlocker {
    const Object* object = nullptr;
    Vec3 position{0};
    float radius = 0;
    float height = 0;
    Vec3 heading{0};  ///< Zero for what stands still.
};

/// A world's navigation mesh, agents and obstacles.
class NavScene final : public System {
public:
    NavScene();

    static NavScene& Current() { return World::Use<NavScene>(); }
    static dtQueryFilter FilterFor(AreaMask areas);

    void Install(NavMeshDataPtr baked);
    Bounds WorldBounds() const { return data ? data->bounds : Bounds{}; }
    std::optional<NavPoint> Nearest(Vec3 point, float radius, AreaMask areas) const;
    void FindPath(const NavPoint& from, const NavPoint& to, const dtQueryFilter& filter,
                  NavPath& path) const;
    /// Only while a mesh is installed.
    const dtNavMeshQuery& Query() const { return *query; }

    /// The live ones.
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
    /// Those that wait for a path, the longest first.
    std::deque<NavAgent*> planning;

private:
    bool Load(const NavMeshData& baked);
    void Update();
    std::vector<NavBlocker> Blockers() const;

    NavMeshDataPtr data;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

}  // namespace platform
