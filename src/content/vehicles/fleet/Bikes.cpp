/*
 * Builds a motorbike as a recipe: picture, lamps, damage, collider and handles first, then the
 * chassis that takes the wheels and the handlebar. The order matters, because the shared helpers
 * look up components that AddStatus and AddHeadlamps have put on the root.
 */
#include "content/vehicles/fleet/CommonParts.h"
#include "content/vehicles/models/BikeMeshes.h"
#include "platform/physics/BoxCollider.h"
#include "vehicles/parts/BikeComponents.h"

namespace content::fleet {
namespace {

using namespace Corvane;
using namespace bike;

constexpr float kHealth = 160;
constexpr float kHandleOffset = 0.65f;
constexpr float kColliderTop = 0.9f;

void BuildBike(Object& root, Use use, int colour) {
    const BikeMeshes& meshes = BikeMeshesOf(colour);
    AddStatus(root, use, kHealth);

    // ShowDistant finds this child by the name "Body", so it has to exist before that call.
    Object& body = ShowNear(root.AddChild("Body"), meshes.frame);
    ShowGlass(root, meshes.shadow);
    ShowDistant(root, meshes.distant);
    // The lamp glow and the brake lights hang from the bodywork, while the beam hangs from the
    // root.
    AddHeadlamps(root, body, meshes.lampGlow, kNose, 6);
    AddDamage(root, kUp * 0.6f, meshes.wreck, 0.6f);
    // The box spans from the ground clearance to the top. With a clearance of 0.2 it would be 0.7
    // high, centred at 0.55.
    root.Add<BoxCollider>(Vec3{0.5f, kColliderTop - kGroundClearance, kNose - kTail},
                          Vec3{0, (kColliderTop + kGroundClearance) / 2, (kNose + kTail) / 2});

    auto& parts = root.Add<BikeComponents>();
    parts.sitPoint = body.AddChild("Saddle", kSaddle);
    parts.leftHandleTrigger = AddHandle(root, -1, {-kHandleOffset, 0, kSaddle.z});
    parts.rightHandleTrigger = AddHandle(root, 1, {kHandleOffset, 0, kSaddle.z});
    parts.cameraViewSetting.distance = 5;
    parts.cameraViewSetting.height = 1.5f;
    parts.cameraViewSetting.Angle = 10;

    // Unlike a car's, the wheels and the handlebar are children of the body, so they move along
    // with it.
    AddBikeChassis(
        root, {.wheelRadius = kWheelRadius,
               .mainBody = body,
               .frontWheel = ShowNear(body.AddChild("Wheel", kFrontHub), meshes.wheel),
               .backWheel = ShowNear(body.AddChild("Wheel", kRearHub), meshes.wheel),
               .nose = kNose,
               .tail = kTail,
               .handlebar = ShowNear(body.AddChild("Handlebar", kSteeringHead), meshes.handlebar),
               .brakeLights = {AddBrakeLight(root, kTailLamp)}});
}

}  // namespace

Recipe Bike(Use use, int colour) {
    return {"Bike", [=](Object& root) { BuildBike(root, use, colour); }};
}

}  // namespace content::fleet
