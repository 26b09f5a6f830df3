#pragma once

#include "content/vehicles/Fleet.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"

class AIVehicle;

/// What the recipes of cars and bikes share.
namespace content::fleet {

/// How high a towing car's hitch stands above the ground.
inline constexpr float kHitchHeight = 0.5f;
/// How far in front of the tail the hitch stands.
inline constexpr float kHitchInset = 0.05f;

/// Makes `root` a vehicle, with its status, and what takes its hits.
AIVehicle& AddStatus(Object& root, Use use, float health);

/// Draws a part of the model on `part`, while the vehicle's `root` is near.
Object& ShowNear(Object& part, MeshPtr mesh);
/// The same for glass and shadows.
void ShowGlass(Object& parent, MeshPtr mesh);
/// Draws what stands in for all the parts from afar.
void ShowDistant(Object& root, MeshPtr mesh);

/// Where a person stands to get on, facing the vehicle. `side` is -1 on the left, 1 on the right.
Object& AddHandle(Object& root, float side, Vec3 place);

/// `glow` goes on `body`, and the light on the road begins at `nose`.
void AddHeadlamps(Object& root, Object& body, MeshPtr glow, float nose, float beamWidth);
/// After `AddHeadlamps`.
Light& AddBrakeLight(Object& root, Vec3 place);

/// Gives the vehicle its smoke, at `engine`, and the wreck that replaces it.
void AddDamage(Object& root, Vec3 engine, const MeshPtr& wreck, float fireSize);

}  // namespace content::fleet
