/*
 * Runs the planning passes in order and holds the small helpers that add buildings, patches and
 * reserved sites to the shared plan. The passes share one random generator, so an extra draw
 * changes what later draws give.
 */
#include "content/city/plan/Planner.h"

namespace content::city {
namespace {

constexpr int kVariants = 1 << 20;
constexpr int kRoundPatchCorners = 20;

float ThicknessOf(BuildingKind fence) {
    if (fence == BuildingKind::Hedge) return 1;
    return fence == BuildingKind::Wall ? 0.6f : 0.2f;
}

}  // namespace

// The order matters: FillBlocks keeps off sites that are already reserved, and StringBunting looks
// for the townhouses that FillBlocks has added. The plan is moved out at the end, so a planner
// makes only one.
Plan Planner::Make() && {
    LayStreets();
    LayCoast();
    LaySites();
    FillBlocks();
    StringBunting();
    PlaceProps();
    return std::move(plan);
}

void Planner::Add(BuildingKind kind, const Rect& footprint, Compass front, float top, float base) {
    plan.buildings.push_back({kind, footprint, front, top, base, random.Int(0, kVariants)});
}

bool Planner::AddIfFree(BuildingKind kind, const Rect& footprint, Compass front, float top) {
    // Only reserved sites count; buildings added earlier are not looked at.
    if (IsReserved(footprint)) return false;
    Add(kind, footprint, front, top);
    return true;
}

void Planner::AddFence(BuildingKind kind, Vec2 from, Vec2 to, float height) {
    // The line must run along x or z, since the footprint is the box round both ends, widened by
    // half the thickness on each side. A hedge from (0, 36) to (24, 36) covers 35.5 to 36.5
    // across.
    const bool alongX = from.y == to.y;
    const Vec2 half = (alongX ? Vec2{0, 0.5f} : Vec2{0.5f, 0}) * ThicknessOf(kind);
    Add(kind, {glm::min(from, to) - half, glm::max(from, to) + half},
        alongX ? Compass::South : Compass::West, height);
}

void Planner::AddPatch(const Rect& area, Surface surface) {
    // The corners go anticlockwise, as Patch::Contains needs.
    plan.patches.push_back(
        {{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, surface});
}

void Planner::AddRoundPatch(Vec2 centre, Vec2 radii, Surface surface) {
    Patch& patch = plan.patches.emplace_back(Patch{.surface = surface});
    for (int i = 0; i < kRoundPatchCorners; ++i) {
        // A corner every 18 degrees, anticlockwise because the angle grows.
        const float angle = 2 * kPi * i / kRoundPatchCorners;
        patch.outline.push_back(centre + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
}

void Planner::AddPath(Vec2 from, Vec2 to, float width, Surface surface) {
    // The two points must differ, or the path has no direction.
    const Vec2 along = Normalize(to - from);
    const Vec2 right = Vec2{along.y, -along.x} * (width / 2);
    plan.patches.push_back({{from + right, to + right, to - right, from - right}, surface});
}

void Planner::Reserve(const Rect& area) {
    reserved.push_back(area);
}

void Planner::AddYard(const Rect& area, Surface surface) {
    Reserve(area);
    AddPatch(area, surface);
}

bool Planner::IsReserved(const Rect& area) const {
    return std::ranges::any_of(reserved, [&](const Rect& site) { return site.Overlaps(area); });
}

bool Planner::IsPatched(Vec2 point) const {
    return std::ranges::any_of(plan.patches,
                               [&](const Patch& patch) { return patch.Contains(point); });
}

Vec2 Planner::RandomPointIn(const Rect& area) {
    return {random.Float(area.min.x, area.max.x), random.Float(area.min.y, area.max.y)};
}

}  // namespace content::city
