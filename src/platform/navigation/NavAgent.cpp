/*
 * Keeps an agent's place on the navigation mesh in step with its object and works out a velocity
 * that follows a path. SetDestination only enters the agent in the planning list; Plan later makes
 * the path, Steer follows it round blockers, and CheckProgress plans again or gives up when the
 * agent is stuck. The itinerary exists only while the agent is on the mesh, and the private steps
 * that use it without a check depend on that.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/core/Clock.h"
#include "platform/navigation/detail/Itinerary.h"
#include "platform/physics/Body.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// An object that is further than this from its agent was teleported.
constexpr float kLongestStrideMetres = 3;
/// How far a body's own height may be from the mesh's, which smooths over kerbs and steps.
constexpr float kHeightPlayMetres = 0.5f;
constexpr float kNegligibleMetres = 1e-3f;
/// An agent starts to give way to what is this far ahead.
constexpr float kGiveWayMetres = 3;
constexpr float kDetourProbeMetres = 0.8f;
// With the distance below, this sets what counts as stuck: less than 0.2 m gained in 1.5 s. An
// unhindered agent at the default speed of 3.5 covers over 5 m in that time.
constexpr float kProgressCheckSeconds = 1.5f;
constexpr float kLeastProgressMetres = 0.2f;

bool FindsOwnHeight(const Object& object) {
    const Ref<Body> body = object.Get<Body>();
    return body && body->IsLive() && !body->IsKinematic() && body->UsesGravity();
}

}  // namespace

NavAgent::NavAgent() = default;

// Defaulted here and not in the header, because the unique_ptr can only destroy an Itinerary where
// that type is complete.
NavAgent::~NavAgent() = default;

bool NavAgent::IsOnMesh() const {
    return itinerary != nullptr;
}

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsOnMesh()) return false;
    destination = point;
    // The exchange keeps the agent in the list at most once. A second destination given before
    // planning simply replaces the first.
    if (!std::exchange(pending, true)) NavScene::Current().planning.push_back(this);
    return true;
}

bool NavAgent::HasPath() const {
    return itinerary && itinerary->HasPath();
}

void NavAgent::ClearPath() {
    if (std::exchange(pending, false)) std::erase(NavScene::Current().planning, this);
    if (itinerary) itinerary->ClearPath();
    desiredVelocity = Vec3{0};
}

bool NavAgent::Warp(Vec3 point) {
    ClearPath();
    // The object goes to the raw point and the old itinerary is dropped before the search, so that
    // a failure leaves the object at `point` and the agent off the mesh.
    Owner().SetPosition(point);
    itinerary.reset();
    NavScene& scene = NavScene::Current();
    const auto place = scene.Nearest(point, NavMesh::kReach, areas);
    if (!place) return false;
    Owner().SetPosition(place->position + kUp * heightOffset);
    // An agent that is not live is still moved to the mesh but gets no itinerary, so IsOnMesh
    // stays false.
    if (IsLive()) itinerary = std::make_unique<Itinerary>(scene, *place);
    return true;
}

void NavAgent::OnEnable() {
    NavScene::Current().agents.push_back(this);
    Warp(Owner().Position());
}

void NavAgent::OnDisable() {
    ClearPath();
    itinerary.reset();
    stopped = false;
    std::erase(NavScene::Current().agents, this);
}

void NavAgent::FollowObject() {
    const Vec3 position = Owner().Position();
    if (itinerary && Distance(position, itinerary->Place().position) < kLongestStrideMetres) {
        itinerary->MoveTowards(position, areas);
        return HoldObject();
    }
    // Must be read before Warp, which clears both the path and the pending flag. `destination`
    // survives Warp, so the journey can be planned again from the new place.
    const bool wasUnderWay = pending || HasPath();
    if (Warp(position) && wasUnderWay) SetDestination(destination);
}

// Puts the object over its place on the mesh, but leaves small height differences to a body that
// falls by itself. With no height offset and the mesh at 2 m, such a body at 2.3 m keeps its
// height, while one at 2.6 m is set to 2 m.
void NavAgent::HoldObject() {
    const Vec3 position = Owner().Position();
    Vec3 held = itinerary->Place().position + kUp * heightOffset;
    if (std::abs(held.y - position.y) < kHeightPlayMetres && FindsOwnHeight(Owner())) {
        held.y = position.y;
    }
    if (Distance(held, position) > kNegligibleMetres) Owner().SetPosition(held);
}

void NavAgent::Plan() {
    // Cleared first, so that the ClearPath below does not itself touch the planning list.
    pending = false;
    const NavScene& scene = NavScene::Current();
    const auto goal = scene.Nearest(destination, NavMesh::kReach, areas);
    if (!goal) return ClearPath();
    dtQueryFilter filter = NavScene::FilterFor(areas);
    for (int area = 0; area < kNavAreaCount; ++area) filter.setAreaCost(area, areaCosts[area]);
    NavPath path;
    scene.FindPath(itinerary->Place(), *goal, filter, path);
    itinerary->SetPath(path);
    // The check starts afresh with each path, so time spent before it does not count as being
    // stuck.
    sinceProgressCheck = 0;
    lastProgress = itinerary->Place().position;
}

/// Whoever gets nowhere plans again if the mesh is in his way. If a body is stuck on something that
/// the mesh does not know, it gives up.
void NavAgent::CheckProgress() {
    if (!HasPath() || stopped) return;
    sinceProgressCheck += Clock::Delta();
    if (sinceProgressCheck < kProgressCheckSeconds) return;
    sinceProgressCheck = 0;
    const Vec3 position = itinerary->Place().position;
    // The exchange compares with the place at the last check and stores the present one for the
    // next, so it is the net distance that counts: walking to and fro is no progress.
    if (Distance(std::exchange(lastProgress, position), position) > kLeastProgressMetres) return;
    if (!itinerary->IsClearTowards(position + Normalize(desiredVelocity) * kDetourProbeMetres,
                                   areas)) {
        SetDestination(destination);
    } else if (FindsOwnHeight(Owner())) {
        ClearPath();
    }
}

Vec3 NavAgent::Heading() const {
    if (!HasPath() || stopped) return Vec3{0};
    return Normalize(Level(itinerary->Waypoint() - itinerary->Place().position));
}

void NavAgent::Steer(std::span<const NavBlocker> blockers) {
    if (!HasPath()) return;
    itinerary->Advance(areas);
    const Vec3 way = Level(itinerary->Waypoint() - itinerary->Place().position);
    // Short of the last leg the distance is endless, so a corner on the way neither ends the path
    // within the stopping distance nor hides a blocker from the search below.
    const float toGo = itinerary->IsOnLastLeg() ? Length(way) : std::numeric_limits<float>::max();
    if (toGo <= stoppingDistance) {
        itinerary->ClearPath();
        desiredVelocity = Vec3{0};
        return;
    }
    Vec3 heading = Normalize(way);
    if (const NavBlocker* blocker = FirstInTheWay(blockers, heading, toGo)) {
        heading = HeadingRound(*blocker, heading);
    }
    desiredVelocity = heading * speed;
}

// Finds the blocker with the least distance ahead, as `nearest` shrinks with each hit. One counts
// if it overlaps the agent's lane: with radii of 0.4 each, a blocker 0.5 m to the side is in the
// way and one at 0.9 m is not. The result points into `blockers` and lives no longer than that.
const NavBlocker* NavAgent::FirstInTheWay(std::span<const NavBlocker> blockers, Vec3 heading,
                                          float toGo) const {
    const Vec3 position = itinerary->Place().position;
    const Vec3 right = Cross(kUp, heading);
    const NavBlocker* first = nullptr;
    float nearest = kGiveWayMetres;
    for (const NavBlocker& blocker : blockers) {
        const Vec3 offset = blocker.position - position;
        const float ahead = Dot(offset, heading);
        // Whoever is sent to the blocker itself walks up to it.
        if (ahead <= 0 || ahead > nearest || ahead + blocker.radius > toGo) continue;
        if (std::abs(Dot(offset, right)) > blocker.radius + radius) continue;
        if (std::abs(offset.y) > blocker.height || blocker.object == &Owner()) continue;
        first = &blocker;
        nearest = ahead;
    }
    return first;
}

/// Along a tangent of the blocker: the nearer one, unless that leads off the mesh.
Vec3 NavAgent::HeadingRound(const NavBlocker& blocker, Vec3 heading) const {
    const Vec3 position = itinerary->Place().position;
    const Vec3 offset = Level(blocker.position - position);
    // The angle between the line to the blocker's centre and its tangent: radii of 0.8 m together
    // at a distance of 1.6 m give 30 degrees. When the two overlap, the ratio passes 1, where asin
    // has no result; the clamp makes that 90 degrees, straight sideways.
    const float degrees = Degrees(std::asin(Clamp01((blocker.radius + radius) / Length(offset))));
    // Two who meet go by their closing direction, and so agree on the side.
    const bool oncoming = Dot(heading, blocker.heading) < 0;
    const Vec3 closing = oncoming ? heading - blocker.heading : heading;
    // A blocker on the right is passed on the left, and the other way round. Seen from the other
    // agent, both `offset` and `closing` change sign, so the product is the same and each turns to
    // its own same hand, which takes them apart.
    const float nearerSide = Dot(offset, Cross(kUp, closing)) > 0 ? -1 : 1;
    for (const float side : {nearerSide, -nearerSide}) {
        const Vec3 tangent = AngleAxis(side * degrees, kUp) * Normalize(offset);
        if (itinerary->IsClearTowards(position + tangent * kDetourProbeMetres, areas)) {
            return tangent;
        }
    }
    // With the mesh closed on both sides the agent keeps straight on.
    return heading;
}

}  // namespace platform
