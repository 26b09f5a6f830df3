#include "content/vehicles/chassis/Fittings.h"
#include "population/roads/GizmoObject.h"
#include "population/traffic/AIVehicle.h"

namespace content::chassis {
namespace {

struct Driver {
    float maxSpeed;  ///< In km/h.
    float steerSpeed;
    float nextNodeDistance;
    float rayLength;
    float rayAngle;
};

/// All traffic goes at one speed, because a driver who catches up with another stops for seconds.
constexpr Driver kTraffic{
    .maxSpeed = 30, .steerSpeed = 1, .nextNodeDistance = 10, .rayLength = 1.6f, .rayAngle = 0.8f};
/// Pursuers drive straight at the player. Long rays turn them along the walls in between.
constexpr Driver kPursuit{
    .maxSpeed = 55, .steerSpeed = 1, .nextNodeDistance = 10, .rayLength = 3.6f, .rayAngle = 1.5f};

/// Above a truck's sill, and below a bike's saddle.
constexpr float kRayHeight = 0.7f;
/// Behind the bumper, because a ray does not see a wall that it starts in.
constexpr float kRayInset = 0.2f;

}  // namespace

void FitDriver(Object& root, float nose, float halfTrack) {
    AIVehicle& vehicle = *root.Get<AIVehicle>();
    const Driver& driver = vehicle.policeAI ? kPursuit : kTraffic;
    vehicle.maxSpeed = driver.maxSpeed;
    vehicle.steerSpeed = driver.steerSpeed;
    vehicle.nextNodeDistance = driver.nextNodeDistance;
    vehicle.rayCastLentgh = driver.rayLength;
    vehicle.rayCastAngle = driver.rayAngle;
    vehicle.layerMask =
        MaskOf(layers::kDefault, layers::kHumans, layers::kPlayer, layers::kVehicles);
    vehicle.policeLayerMask = MaskOf(layers::kDefault, layers::kVehicles);

    // The side rays start one unit to either side of it.
    Object& point = root.AddChild("Ray point", {0, kRayHeight, nose - kRayInset});
    point.SetLocalScale({halfTrack, 1, 1});
    point.Add<GizmoObject>().gizmoSize = 0.2f;
    vehicle.raycastPoint = point;
}

}  // namespace content::chassis
