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
    .maxSpeed = 28, .steerSpeed = 1, .nextNodeDistance = 10, .rayLength = 1.6f, .rayAngle = 0.8f};
constexpr Driver kPursuit{
    .maxSpeed = 45, .steerSpeed = 1, .nextNodeDistance = 10, .rayLength = 3, .rayAngle = 1};

/// Above kerbs, and below every bonnet.
constexpr float kRayHeight = 0.6f;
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
