/*
 * Hands the player's view from one camera to another through the GameManager. On the way back to
 * walking, whichever vehicle camera is on first passes its heading to the camera on foot and is
 * then switched off. The main camera is turned off for a car, and OnFoot turns it on again.
 */
#include "vehicles/camera/Views.h"

#include "character/control/CameraHandler.h"
#include "game/hub/GameManager.h"
#include "platform/audio/SoundListener.h"
#include "platform/render/Camera.h"
#include "platform/wheels/ActiveVehicle.h"
#include "platform/wheels/CarCamera.h"
#include "vehicles/camera/VehicleCamera.h"

namespace Corvane::views {
namespace {

void SwitchMainCamera(bool on) {
    Camera& camera = *GameManager::instance->playerCamera->mainCamera;
    camera.SetEnabled(on);
    // The ear goes with the view, so that sound is not heard from a camera that is off.
    if (const auto ear = camera.Owner().Get<SoundListener>()) ear->SetEnabled(on);
}

void KeepHeadingOf(const Component& camera) {
    GameManager::instance->playerCamera->LookAngle(camera.Owner().EulerAngles().y);
}

}  // namespace

void OnFoot() {
    GameManager& hub = *GameManager::instance;
    hub.playerCamera->SetEnabled(true);
    if (hub.vehicleCamera && hub.vehicleCamera->IsEnabled()) {
        KeepHeadingOf(*hub.vehicleCamera);
        hub.vehicleCamera->SwitchOff();
    }
    if (hub.cam && hub.cam->IsOn()) {
        KeepHeadingOf(*hub.cam);
        hub.QuarnCam(false);
    }
    ActiveVehicle::Clear();
    SwitchMainCamera(true);
}

void BehindCar(Object& car) {
    SwitchMainCamera(false);
    GameManager::instance->QuarnCam(true, car);
    ActiveVehicle::Set(car.Get<CarDrive>());
}

void Following(Object& target) {
    GameManager& hub = *GameManager::instance;
    hub.playerCamera->SetEnabled(false);
    // Set before enabling, so that no frame follows the previous vehicle.
    hub.vehicleCamera->target = target;
    hub.vehicleCamera->SetEnabled(true);
}

}  // namespace Corvane::views
