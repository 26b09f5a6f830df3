#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/core/Math.h"
#include "platform/navigation/NavArea.h"
#include "platform/scene/Component.h"

namespace platform {

class Itinerary;
struct NavBlocker;

/// Plans a way and offers the velocity that follows it; moving is left to whoever reads that. Each
/// frame it puts its object back on the mesh, and never turns it. Switching it off drops the path,
/// and switching it on puts the object on the nearest point of the mesh.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    /// Kept clear of obstacles and other agents.
    float radius = 0.4f;
    float stoppingDistance = 0.2f;
    /// The object's height above the mesh. A body under gravity finds its own, near that.
    float heightOffset = 0;
    AreaMask areas = kAllAreas;
    /// What a metre of each area counts for in planning; 1 at least.
    std::array<float, kNavAreaCount> areaCosts{1, 1, 1};

    bool IsOnMesh() const;
    /// The path is pending until a later frame, as only a few are planned in each. Returns false,
    /// and does nothing, off the mesh.
    bool SetDestination(Vec3 point);
    bool IsPathPending() const { return pending; }
    bool HasPath() const;
    void ClearPath();
    /// Level. Zero when stopped and without a path, which ends on arrival or when a body is stuck.
    Vec3 DesiredVelocity() const { return stopped ? Vec3{0} : desiredVelocity; }
    /// A stopped agent keeps its path.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value) { stopped = value; }
    /// Drops the path and moves the object to the mesh near `point`. With no mesh there, it moves
    /// to `point` itself and returns false.
    bool Warp(Vec3 point);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavScene;

    void FollowObject();
    void HoldObject();
    void Plan();
    void CheckProgress();
    /// To the next waypoint, whatever is in the way.
    Vec3 Heading() const;
    void Steer(std::span<const NavBlocker> blockers);
    const NavBlocker* FirstInTheWay(std::span<const NavBlocker> blockers, Vec3 heading,
                                    float toGo) const;
    Vec3 HeadingRound(const NavBlocker& blocker, Vec3 heading) const;

    std::unique_ptr<Itinerary> itinerary;
    Vec3 destination{0};
    Vec3 desiredVelocity{0};
    Vec3 lastProgress{0};
    float sinceProgressCheck = 0;
    bool pending = false;
    bool stopped = false;
};

}  // namespace platform
