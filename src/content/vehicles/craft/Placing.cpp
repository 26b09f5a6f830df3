/*
 * Puts the helicopter, the boats and the guard tanks into the scene at their fixed places, and
 * hands the player's own tank and the camera's settings to the game's managers.
 */
#include "content/city/Places.h"
#include "content/vehicles/Craft.h"
#include "content/vehicles/Gunship.h"
#include "content/vehicles/boat/BoatMeshes.h"
#include "content/vehicles/helicopter/HelicopterMeshes.h"
#include "content/vehicles/tank/TankMeshes.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "vehicles/camera/VehicleCamera.h"

namespace content::craft {
namespace {

void SetUpViews(Corvane::VehicleCamera& camera) {
    // `Offset` and `offset` are two separate fields that differ only in case.
    camera.damping = 0.2f;
    camera.distanceTank = 13.5f;
    camera.Offset = {0, 3.3f, 0};
    camera.dist = 9;
    camera.offset = {0, 3.9f, 0};
}

}  // namespace

void Prepare() {
    // The results are dropped, since the calls matter only for the work they do ahead of Place. Of
    // the boats, just paint 0 is asked for.
    SharedHelicopterMeshes();
    TankMeshesOf(TankLivery::Own);
    BoatMeshesOf(0);
    PrepareGunship();
}

void Place(Scene& scene, Corvane::GameManager& hub, Corvane::PlayerManager& profile) {
    scene.Add(Helicopter()).SetWorldPose(places::kHelipad.ToPose());
    // Paint follows the order of the moorings: the first boat gets 0, the second 1. Reordering the
    // list recolours the boats.
    for (int paint = 0; const auto& mooring : places::kMoorings)
        scene.Add(Boat(paint++)).SetWorldPose(mooring.ToPose());

    Object& guards = scene.Add("Depot tanks");
    for (const auto& post : places::kDepotTanks)
        guards.AddChild(GuardTank()).SetWorldPose(post.ToPose());

    // The own tank is not added to the scene here. The profile gets it together with an empty
    // object that marks where it belongs, raised by its ride height.
    profile.tankPref = OwnTank();
    profile.tankPos =
        scene.Add("Own tank's place", places::kHomeTank.position + kUp * kOwnTankRideHeight,
                  places::kHomeTank.Rotation());
    hub.heightDatum = 0;
    SetUpViews(*hub.vehicleCamera);
}

}  // namespace content::craft
