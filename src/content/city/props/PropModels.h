#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/city/plan/Plan.h"
#include "platform/render/Mesh.h"

namespace content::city {

/// A prop at the origin, facing +z. Vertices with no alpha glow at night.
struct PropModel {
    /// What it breaks into. A tree's are its trunk and its foliage.
    std::vector<MeshPtr> pieces;
    /// A few triangles for the distance; without them the prop is only seen from near by.
    MeshPtr far = nullptr;
    // Of the upright capsule that stands in the way.
    float radius = 0.15f;
    float height = 1;
    /// Of the soft shadow on the ground.
    float shadeRadius = 0;
    bool tree = false;
    /// The pooled effect that it breaks with.
    std::string effect = "";
    std::optional<Vec3> lamp = std::nullopt;
};

inline constexpr int kPropVariants = 3;
/// The middle of a traffic light's yellow lamp; red is one step above it and green one below.
inline constexpr Vec3 kSignalCentre{0, 3.3f, 0.2f};
inline constexpr float kSignalStep = 0.4f;

/// Made on first use. Any thread may ask for one. Any `variant` will do.
const PropModel& ModelOf(PropKind kind, int variant);

PropModel RoundTreeModel(int variant);
PropModel PoplarModel(int variant);
PropModel PineModel(int variant);
PropModel BlossomTreeModel(int variant);
PropModel PalmModel(int variant);
PropModel BushModel(int variant);

PropModel StreetLampModel();
PropModel LanternModel();
PropModel TrafficLightModel();
PropModel HydrantModel();
PropModel BinModel(int variant);
PropModel BenchModel();
PropModel NewsBoxModel(int variant);
PropModel ParasolModel(int variant);
PropModel BarrelModel(int variant);

}  // namespace content::city
