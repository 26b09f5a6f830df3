#pragma once

#include <map>
#include <vector>

#include "content/city/plan/Plan.h"
#include "platform/render/Mesh.h"

namespace content::city {

struct SolidBox {
    Pose pose;
    Vec3 size{0};
};

/// All that is built on one square of the grid, merged, in world space. Once made, the meshes that
/// are drawn keep only their bounds and the count of their indices, and the colliders all of
/// theirs.
struct Area {
    Mesh bulk;
    Mesh detail;
    Mesh skyline;
    Mesh markings;
    /// The colliders that are not boxes.
    Mesh hull;
    std::vector<SolidBox> boxes;
};

/// The ground's textures.
enum class Cover { Asphalt, Paving, Cobbles, Grass, Concrete, Sand, Water };

struct Ground {
    /// Side by side, with no overlap that shows. Drawn, and kept as the areas' drawn meshes are.
    std::map<Cover, Mesh> base;
    /// Paths, yards and pools, which lie on the base.
    std::map<Cover, Mesh> patches;
    /// The colliders of the roads, and of the land with its kerbs and shores.
    Mesh roadHull;
    Mesh landHull;
};

/// The whole city as meshes and collider shapes.
struct CityGeometry {
    static constexpr int kAreasAcross = 10;

    Ground ground;
    std::vector<Area> areas{kAreasAcross * kAreasAcross};

    /// The outermost areas also take what lies beyond them.
    Area& AreaAt(Vec2 point);
};

/// Made from the plan on first use. Any thread may ask for it.
std::shared_ptr<const CityGeometry> SharedCityGeometry();

}  // namespace content::city
