#pragma once

#include "game/Prelude.h"

class AIVehicle;

namespace Corvane {

class TheftTimer;

/// The gate of a theft garage: its door is up while the player's car or bike is in this volume.
class TriggerTheftCar : public Component {
public:
    Ref<TheftTimer> tt;
    /// The vehicle that opened the door, and the part of it that is followed.
    Ref<AIVehicle> veh;
    Ref<Collider> col;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Close();
};

}  // namespace Corvane
