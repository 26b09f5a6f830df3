#pragma once

#include "content/city/plan/Plan.h"

namespace content::city {

/// Draws up the plan: streets, coast, the sites placed by hand, the blocks round them, then props.
class Planner {
public:
    explicit Planner(std::uint64_t seed) : random(seed) {}

    Plan Make() &&;

private:
    /// How a block is lined with buildings that stand shoulder to shoulder.
    struct Terrace {
        BuildingKind kind;
        float depth;
        int minBays;
        int maxBays;
        int minStoreys;
        int maxStoreys;
    };

    // PlannerStreets.cpp
    void LayStreets();
    int JunctionAt(IVec2 corner);
    void AddRoad(IVec2 corner, Compass towards);
    void TraceRingRoad();
    void LayCoast();

    // PlannerSites.cpp
    void LaySites();
    void LayDowntown();
    void LayHome();
    void LayServices();
    void LayOldSquare();
    void LayPark();
    void LayHarbour();
    void LayDepot();
    void LaySeaside();
    void AddTower(const Rect& footprint, Compass front, float top, int look);

    // PlannerBlocks.cpp
    void FillBlocks();
    void LineWithTerraces(const Block& block, const Terrace& terrace);
    void LineSide(const Rect& lots, Compass side, const Terrace& terrace);
    void FurnishCourtyard(const Block& block);
    void StringBunting();
    void FillWithGardens(const Block& block);
    void LayGarden(const Rect& lot, Compass front);
    void FillWithHotels(const Block& block);
    void FillWithWarehouses(const Block& block);
    void StackContainers(const Rect& yard);

    // PlannerProps.cpp
    void PlaceProps();
    void PlaceTrafficLights();
    void FurnishKerb(const Road& road, float hand);
    void PlantBlock(const Block& block);
    void PlantCoast();
    void FurnishBeaches();
    /// Queues a prop, which is left out if something turns out to be in its way.
    void Offer(PropKind kind, Vec2 point, float yaw = 0, float height = kLandHeight);
    void AcceptOfferedProps();
    bool HasRoomFor(const Prop& prop) const;

    // Planner.cpp
    /// A `top` of 0 suits the kinds that have only one height.
    void Add(BuildingKind kind, const Rect& footprint, Compass front, float top = 0,
             float base = 0);
    /// Adds the building unless it would touch a reserved site.
    bool AddIfFree(BuildingKind kind, const Rect& footprint, Compass front, float top = 0);
    /// A fence or wall along x or along z.
    void AddFence(BuildingKind kind, Vec2 from, Vec2 to, float height);
    void AddPatch(const Rect& area, Surface surface);
    void AddRoundPatch(Vec2 centre, Vec2 radii, Surface surface);
    void AddPath(Vec2 from, Vec2 to, float width, Surface surface);
    /// Keeps the block's ordinary buildings and plants out of `area`.
    void Reserve(const Rect& area);
    void AddYard(const Rect& area, Surface surface);
    bool IsReserved(const Rect& area) const;
    bool IsPatched(Vec2 point) const;
    Vec2 RandomPointIn(const Rect& area);

    Plan plan;
    RandomGenerator random;
    std::vector<Rect> reserved;
    std::vector<Prop> offered;
};

}  // namespace content::city
