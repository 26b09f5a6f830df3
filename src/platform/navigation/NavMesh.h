#pragma once

#include <optional>
#include <vector>

#include "platform/navigation/NavBake.h"

namespace platform {

struct NavPath {
    enum class Status {
        Invalid,  ///< An end is nowhere near the mesh. There are no corners.
        Partial,  ///< It ends as near to the goal as one can get.
        Complete,
    };

    Status status = Status::Invalid;
    /// From the start to the end, both included.
    std::vector<Vec3> corners;
};

/// The world's navigation mesh: fill a NavGeometry, `BakeNavMesh` it, and install the result.
/// Without one, every question finds nothing.
class NavMesh {
public:
    /// How far from the mesh the end of a path, or an agent that is put on it, may be.
    static constexpr float kReach = 5;

    /// Replaces the mesh; null removes it. Agents find their place on the new one.
    static void Install(NavMeshDataPtr data);

    static Bounds WorldBounds();
    /// The nearest point of those areas, if there is one within `radius`.
    static std::optional<Vec3> Sample(Vec3 point, float radius, AreaMask areas = kAllAreas);
    /// Fills `path`, and returns whether it has corners: it may be partial.
    static bool FindPath(Vec3 from, Vec3 to, AreaMask areas, NavPath& path);
};

}  // namespace platform
