/*
 * Holds the installed mesh with its Detour query, and drives the agents in the Navigation stage.
 * There the agents first follow their objects and check their progress, then a few waiting ones
 * plan, and finally all steer round one snapshot of the blockers. Nearest turns a free point into
 * a point of the mesh, and FindPath joins two of those by corners. `data` tells whether there is a
 * usable mesh: Nearest and Update test it, whereas FindPath and Query rely on the caller.
 */
#include "platform/navigation/detail/NavScene.h"

#include <DetourAlloc.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// The most that Detour can index, so that a way across the whole map is found.
constexpr int kSearchNodes = 65535;
constexpr int kMostPolygonsPerPath = 2048;
// Spreads the planning out: of five waiting agents, the fifth gets its turn in the third frame.
constexpr int kPlansPerFrame = 2;
constexpr float kAgentHeightMetres = 2;
/// Most points are on the mesh or next to it, so the search starts small.
constexpr float kFirstSearchMetres = 1;
constexpr float kSearchGrowth = 4;

/// Detour's own choice favours whatever lies straight below, however far.
class NearestPoint final : public dtPolyQuery {
public:
    NearestPoint(const dtNavMeshQuery& query, Vec3 point, float radius)
        : query(query), point(point), distance(radius) {}

    // Detour may deliver the polygons in several batches. `distance` starts as the radius and
    // shrinks to the best find so far, so nothing beyond the radius is ever taken.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (const dtPolyRef polygon : std::span(polygons, count)) {
            Vec3 closest;
            query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
            if (Distance(closest, point) > distance) continue;
            distance = Distance(closest, point);
            found = NavPoint{polygon, closest};
        }
    }

    std::optional<NavPoint> found;

private:
    const dtNavMeshQuery& query;
    Vec3 point;
    float distance;
};

}  // namespace

NavScene::NavScene() {
    RunAt(Stage::Navigation, [this] { Update(); });
}

dtQueryFilter NavScene::FilterFor(AreaMask areas) {
    dtQueryFilter filter;
    // TileBaker::Pack gives a polygon the flag bit of its area, so an area mask can serve as
    // Detour's include flags unchanged.
    filter.setIncludeFlags(areas);
    return filter;
}

void NavScene::Install(NavMeshDataPtr baked) {
    if (baked == data) return;
    // A null mesh, one without tiles and one that fails to load all end as null `data`, which
    // switches the queries and the update off.
    data = baked && !baked->tiles.empty() && Load(*baked) ? std::move(baked) : nullptr;
    for (NavAgent* agent : agents) agent->Warp(agent->Owner().Position());
}

bool NavScene::Load(const NavMeshData& baked) {
    const dtNavMeshParams layout{.orig = {baked.origin.x, baked.origin.y, baked.origin.z},
                                 .tileWidth = baked.tileSize,
                                 .tileHeight = baked.tileSize,
                                 .maxTiles = static_cast<int>(baked.tiles.size()),
                                 .maxPolys = baked.maxTilePolygons};
    mesh = std::make_unique<dtNavMesh>();
    // With Detour's 32-bit references, the tile and polygon numbers have 22 bits between them:
    // 1000 tiles of up to 4096 polygons need 10 + 12 and just fit.
    if (dtStatusFailed(mesh->init(&layout))) {
        Log::Error("A navigation mesh of {} tiles with up to {} polygons each is too large",
                   layout.maxTiles, layout.maxPolys);
        return false;
    }
    // Detour writes its links into the tiles, so it gets copies.
    for (const std::vector<unsigned char>& tile : baked.tiles) {
        auto* copy = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::memcpy(copy, tile.data(), tile.size());
        // The flag hands the copy to the mesh, which frees it with dtFree; that is why it comes
        // from dtAlloc.
        mesh->addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr);
    }
    query = std::make_unique<dtNavMeshQuery>();
    return dtStatusSucceed(query->init(mesh.get(), kSearchNodes));
}

std::optional<NavPoint> NavScene::Nearest(Vec3 point, float radius, AreaMask areas) const {
    // The negated comparison also turns a NaN radius away, for which the loop's end test below
    // would never hold.
    if (!data || !(Distance(point, data->bounds.ClosestPoint(point)) <= radius)) return {};
    // No point within the bounds is farther away than this, so even an infinite radius leaves a
    // finite search.
    radius = std::min(radius, Distance(point, data->bounds.Centre()) + Length(data->bounds.Size()));
    const dtQueryFilter filter = FilterFor(areas);
    // A radius of 5 is searched in boxes reaching 1, 4 and then 5 m. A find counts only within
    // that reach and not in the box's corners, so no polygon outside the box can be nearer.
    for (float reach = kFirstSearchMetres;; reach *= kSearchGrowth) {
        const Vec3 extents{std::min(reach, radius)};
        NearestPoint nearest{*query, point, extents.x};
        query->queryPolygons(&point.x, &extents.x, &filter, &nearest);
        if (nearest.found || reach >= radius) return nearest.found;
    }
}

void NavScene::FindPath(const NavPoint& from, const NavPoint& to, const dtQueryFilter& filter,
                        NavPath& path) const {
    std::array<dtPolyRef, kMostPolygonsPerPath> polygons{from.polygon};
    int polygonCount = 0;
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter,
                    polygons.data(), &polygonCount, kMostPolygonsPerPath);
    // If the search yields nothing, the start polygon put in above serves as a path of one, and
    // the steps below still have a polygon to work on.
    polygonCount = std::max(polygonCount, 1);
    const dtPolyRef last = polygons[polygonCount - 1];
    // Detour ends at the polygon nearest the goal if it can't reach it. A way of more than 2048
    // polygons is cut short, and so counts as partial too.
    path.status = last == to.polygon ? NavPath::Status::Complete : NavPath::Status::Partial;
    Vec3 end;
    query->closestPointOnPoly(last, &to.position.x, &end.x, nullptr);

    // Corners lie at the ends of the edges between polygons: 3 polygons have 2 such edges with 4
    // ends, which makes 6 corners with start and end, and there is room for 8.
    const int mostCorners = 2 * polygonCount + 2;
    int cornerCount = 0;
    path.corners.resize(mostCorners);
    query->findStraightPath(&from.position.x, &end.x, polygons.data(), polygonCount,
                            &path.corners[0].x, nullptr, nullptr, &cornerCount, mostCorners);
    path.corners.resize(cornerCount);
}

void NavScene::Update() {
    if (!data) return;
    for (NavAgent* agent : agents) {
        agent->FollowObject();
        agent->CheckProgress();
    }
    for (int i = 0; i < kPlansPerFrame && !planning.empty(); ++i) {
        // The agent is still at the front while it plans, so Plan must leave the front of the
        // queue alone, or the wrong one is popped.
        planning.front()->Plan();
        planning.pop_front();
    }
    // Taken once for all, so the order of the agents doesn't change what each of them sees.
    const std::vector<NavBlocker> blockers = Blockers();
    for (NavAgent* agent : agents) agent->Steer(blockers);
}

std::vector<NavBlocker> NavScene::Blockers() const {
    std::vector<NavBlocker> blockers;
    for (const NavObstacle* obstacle : obstacles) {
        const Object& object = obstacle->Owner();
        blockers.push_back({&object, object.Position(), obstacle->radius, obstacle->height});
    }
    // A steering agent finds itself in this list too, and can tell by the object pointer.
    for (const NavAgent* agent : agents) {
        const Object& object = agent->Owner();
        blockers.push_back(
            {&object, object.Position(), agent->radius, kAgentHeightMetres, agent->Heading()});
    }
    return blockers;
}

}  // namespace platform
