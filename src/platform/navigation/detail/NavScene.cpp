#include "platform/navigation/detail/NavScene.h"

#include <DetourAlloc.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// The most that Detour can index, so that a way across the whole map is found.
constexpr int kSearchNodes = 65535;
constexpr int kPlansPerFrame = 2;
/// Most points are on the mesh or next to it, so the search starts small.
constexpr float kFirstSearchMetres = 1;
constexpr float kSearchGrowth = 4;

/// Detour's own choice favours whatever lies straight below, however far.
class NearestPoint final : public dtPolyQuery {
public:
    NearestPoint(const dtNavMeshQuery& query, Vec3 point, float radius)
        : query(query), point(point), distance(radius) {}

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
    filter.setIncludeFlags(areas);
    return filter;
}

void NavScene::Install(NavMeshDataPtr baked) {
    if (baked == data) return;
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
    if (dtStatusFailed(mesh->init(&layout))) {
        Log::Error("A navigation mesh of {} tiles with up to {} polygons each is too large",
                   layout.maxTiles, layout.maxPolys);
        return false;
    }
    // Detour writes its links into the tiles, so it gets copies.
    for (const std::vector<unsigned char>& tile : baked.tiles) {
        auto* copy = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::memcpy(copy, tile.data(), tile.size());
        mesh->addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr);
    }
    query = std::make_unique<dtNavMeshQuery>();
    return dtStatusSucceed(query->init(mesh.get(), kSearchNodes));
}

std::optional<NavPoint> NavScene::Nearest(Vec3 point, float radius, AreaMask areas) const {
    if (!data || !(Distance(point, data->bounds.ClosestPoint(point)) <= radius)) return {};
    radius = std::min(radius, Distance(point, data->bounds.Centre()) + Length(data->bounds.Size()));
    const dtQueryFilter filter = FilterFor(areas);
    for (float reach = kFirstSearchMetres;; reach *= kSearchGrowth) {
        const Vec3 extents{std::min(reach, radius)};
        NearestPoint nearest{*query, point, extents.x};
        query->queryPolygons(&point.x, &extents.x, &filter, &nearest);
        if (nearest.found || reach >= radius) return nearest.found;
    }
}

NavRoute NavScene::FindRoute(const NavPoint& from, const NavPoint& to,
                             const dtQueryFilter& filter) const {
    NavRoute route{.polygons = std::vector<dtPolyRef>(kLongestRoute), .end = to.position};
    int count = 0;
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter,
                    route.polygons.data(), &count, kLongestRoute);
    route.polygons.resize(count);
    if (count == 0) return {{from.polygon}, from.position};
    route.complete = route.polygons.back() == to.polygon;
    query->closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
    return route;
}

void NavScene::Update() {
    if (!data) return;
    for (NavAgent* agent : agents) agent->FollowObject();
    for (int i = 0; i < kPlansPerFrame && !planning.empty(); ++i) {
        planning.front()->Plan();
        planning.pop_front();
    }
    for (NavAgent* agent : agents) agent->Steer();
}

}  // namespace platform
