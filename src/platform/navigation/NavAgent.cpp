#include "platform/navigation/NavAgent.h"

#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/detail/Corridor.h"
#include "platform/physics/Body.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// An object that is further than this from its agent was teleported.
constexpr float kLongestStrideMetres = 3;
/// How far a body's own height may be from the mesh's, which smooths over kerbs and steps.
constexpr float kHeightPlayMetres = 0.5f;
constexpr float kNegligibleMetres = 1e-3f;
/// An agent starts to give way this far from touching an obstacle.
constexpr float kGiveWayMetres = 2.5f;
constexpr float kDetourProbeMetres = 0.8f;

bool FindsOwnHeight(const Object& object) {
    const Ref<Body> body = object.Get<Body>();
    return body && body->IsLive() && !body->IsKinematic() && body->UsesGravity();
}

}  // namespace

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

bool NavAgent::IsOnMesh() const {
    return corridor != nullptr;
}

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsOnMesh()) return false;
    destination = point;
    if (!std::exchange(pending, true)) NavScene::Current().planning.push_back(this);
    return true;
}

bool NavAgent::HasPath() const {
    return corridor && corridor->HasRoute();
}

void NavAgent::ClearPath() {
    if (std::exchange(pending, false)) std::erase(NavScene::Current().planning, this);
    if (corridor) corridor->Reset(corridor->Place());
    desiredVelocity = Vec3{0};
}

bool NavAgent::Warp(Vec3 point) {
    ClearPath();
    Owner().SetPosition(point);
    corridor.reset();
    NavScene& scene = NavScene::Current();
    const auto place = scene.Nearest(point, NavMesh::kReach, areas);
    if (!place) return false;
    Owner().SetPosition(place->position + kUp * heightOffset);
    if (IsLive()) corridor = std::make_unique<Corridor>(scene, *place);
    return true;
}

void NavAgent::OnEnable() {
    NavScene::Current().agents.push_back(this);
    Warp(Owner().Position());
}

void NavAgent::OnDisable() {
    ClearPath();
    corridor.reset();
    stopped = false;
    std::erase(NavScene::Current().agents, this);
}

void NavAgent::FollowObject() {
    const Vec3 position = Owner().Position();
    if (corridor && Distance(position, corridor->Place().position) < kLongestStrideMetres) {
        corridor->MoveTowards(position, areas);
        return HoldObject();
    }
    const bool wasUnderWay = pending || HasPath();
    if (Warp(position) && wasUnderWay) SetDestination(destination);
}

void NavAgent::HoldObject() {
    const Vec3 position = Owner().Position();
    Vec3 held = corridor->Place().position + kUp * heightOffset;
    if (std::abs(held.y - position.y) < kHeightPlayMetres && FindsOwnHeight(Owner())) {
        held.y = position.y;
    }
    if (Distance(held, position) > kNegligibleMetres) Owner().SetPosition(held);
}

void NavAgent::Plan() {
    pending = false;
    const NavScene& scene = NavScene::Current();
    const auto goal = scene.Nearest(destination, NavMesh::kReach, areas);
    if (!goal) return ClearPath();
    dtQueryFilter filter = NavScene::FilterFor(areas);
    for (int area = 0; area < kNavAreaCount; ++area) filter.setAreaCost(area, areaCosts[area]);
    corridor->SetRoute(scene.FindRoute(corridor->Place(), *goal, filter));
}

void NavAgent::Steer() {
    if (!HasPath()) return;
    const auto waypoint = corridor->NextWaypoint(areas);
    const Vec3 way = waypoint ? Level(waypoint->position - corridor->Place().position) : Vec3{0};
    if (!waypoint || (waypoint->isEnd && Length(way) <= stoppingDistance)) {
        corridor->Reset(corridor->Place());
        desiredVelocity = Vec3{0};
        return;
    }
    Vec3 heading = Normalize(way);
    const float toGo = waypoint->isEnd ? Length(way) : std::numeric_limits<float>::max();
    for (const NavObstacle* obstacle : NavScene::Current().obstacles) {
        heading = HeadingRound(*obstacle, heading, toGo);
    }
    desiredVelocity = heading * speed;
}

/// Along a tangent of the obstacle: the nearer one, unless that leads off the mesh.
Vec3 NavAgent::HeadingRound(const NavObstacle& obstacle, Vec3 heading, float toGo) const {
    const Vec3 position = corridor->Place().position;
    const Vec3 offset = obstacle.Owner().Position() - position;
    const float clearance = obstacle.radius + radius;
    const float distance = Length(Level(offset));
    const float ahead = Dot(offset, heading);
    const float toTheRight = Dot(offset, Cross(kUp, heading));
    const bool near = distance < clearance + kGiveWayMetres && std::abs(offset.y) < obstacle.height;
    const bool inTheWay = ahead > 0 && std::abs(toTheRight) < clearance;
    // Whoever is sent to the obstacle itself walks up to it.
    const bool beforeTheEnd = ahead + obstacle.radius < toGo;
    if (!near || !inTheWay || !beforeTheEnd) return heading;

    const float degrees = Degrees(std::asin(Clamp01(clearance / distance)));
    const float nearerSide = toTheRight > 0 ? -1 : 1;
    for (const float side : {nearerSide, -nearerSide}) {
        const Vec3 tangent = AngleAxis(side * degrees, kUp) * Normalize(Level(offset));
        if (corridor->CanWalkStraightTo(position + tangent * kDetourProbeMetres, areas)) {
            return tangent;
        }
    }
    return heading;
}

}  // namespace platform
