/*
 * Finds the sky once at the start, then late in each frame sets the lamp objects from the
 * vehicle's status and whether the sky has a sun.
 */
#include "content/vehicles/fleet/Headlamps.h"

#include "game/world/SkyCycle.h"
#include "population/traffic/AIVehicle.h"

namespace content {

void Headlamps::OnStart() {
    sky = FindByType<SkyCycle>();
}

void Headlamps::OnLateFrame() {
    constexpr float kUprightCosine = 0.8f;
    const bool running = vehicle->vehicleStatus != VehicleStatus::EmptyOff;
    const bool on = running && sky && !sky->sun;
    brakeLights->SetActive(running);
    glow->SetActive(on);
    // A cosine of 0.8 puts the beam out beyond about 37 degrees of tilt.
    beam->SetActive(on && Owner().Up().y > kUprightCosine);
    if (on) beam->SetRotation(YawOnly(Owner().Rotation()));
}

}  // namespace content
