/*
 * Turns a parked car back into a driven one, body and wheels first, then the parts that run it.
 */
#include "vehicles/parts/CarEnable.h"

#include "platform/physics/Body.h"
#include "platform/wheels/CarCameraSettings.h"
#include "population/spawning/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/parts/CarComponents.h"

namespace Corvane {
namespace {

template <class... Parts>
void EnableParts(Object& car) {
    (car.Get<Parts>()->SetEnabled(true), ...);
}

}  // namespace

void CarEnable::Enable() {
    wheels->SetActive(true);
    Owner().Get<Body>()->SetKinematic(false);
    EnableParts<CarComponents, AIVehicle, CarController, CarCameraSettings, VehicleHit>(Owner());
    DestroyGameObject::EnableOn(Owner());
    // Comes last, because this removes the component through which Owner() is reached.
    DestroyNow();
}

}  // namespace Corvane
