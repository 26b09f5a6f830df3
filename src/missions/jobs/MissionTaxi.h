#pragma once

#include "missions/jobs/VehicleJob.h"

class CarController;

namespace Corvane {

class AIManager;

/// The taxi job: a passenger from the pool waits at a kerb, rides, and pays by the distance. Its
/// zones serve both for the pick-up and for the drop-off. Showing the object starts a new ride.
class MissionTaxi : public VehicleJob {
public:
    Ref<Object> containerCarGetPoints;
    /// Where the passenger waits: under the stop zone, on the pavement beside it.
    Ref<Object> passengerGetPoint;
    Ref<Object> stopPlace;
    /// The least distance between pick-up and drop-off, when some zone is that far.
    float metersBetween = 100;
    Ref<Object> passenger;
    /// From the pick-up to the drop-off, in a straight line, in metres.
    float distance = 0;

    bool PassengerSeated() const { return passengerSeated; }

    void OnBtnAction() override;
    void Deactivate() override;

    void OnEnable() override;
    void OnStart() override;

private:
    void TakePassenger();
    void PickUp();
    void DropOff();
    /// Lets the passenger go about his business.
    void ReleasePassenger();
    /// The car is held at the kerb until the passenger is in. If he will never be, because he
    /// fled or died on the way, the job gives the car back to its driver as it ends.
    void FreeHeldCar(const AIManager* brain);

    bool passengerSeated = false;
    Ref<CarController> playerCar;
    std::vector<Ref<Object>> carGetPoints;
    Ref<Object> carGetPoint;
    Ref<Object> carSetPoint;
    Vec3 carGetPos{0};
    Vec3 carSetPos{0};
};

}  // namespace Corvane
