#include "content/scenes/CollisionLayers.h"

#include "game/Prelude.h"
#include "platform/physics/Physics.h"

namespace content {
namespace {

using namespace layers;

/// A layer, and the only layers that it meets. Two layers meet unless one of them rules it out.
struct Meeting {
    int layer;
    LayerMask meets;
};

constexpr Meeting kMeetings[]{
    {kWaypoints, 0},
    {kWheels, 0},
    {kWater, MaskOf(kPlayer, kHumans, kVehicles)},
    {kZones, MaskOf(kPlayer, kHumans, kVehicles, kZones)},
    {kBarriers, MaskOf(kPlayer, kHumans, kVehicles)},
    {kProjectiles, MaskOf(kDefault, kProps, kHumans, kVehicles)},
    {kLooseBodies, MaskOf(kDefault, kProps, kLooseBodies, kVehicles)},
    {kPlayerRagdoll, MaskOf(kDefault, kProps, kPlayerRagdoll, kVehicles)},
};

}  // namespace

void SetUpCollisionLayers() {
    for (const auto& [layer, meets] : kMeetings) {
        for (int other = 0; other < kLayerCount; ++other) {
            if (!InMask(other, meets)) Physics::SetLayersCollide(layer, other, false);
        }
    }
}

}  // namespace content
