#pragma once

#include "missions/jobs/VehicleJob.h"

namespace Corvane {

/// The cargo job: a load waits beside a pick-up zone, rides in the truck, and is set down beside a
/// drop-off zone. Showing the object starts a new delivery.
class MissionCargo : public VehicleJob {
public:
    Ref<Object> containerCarGetPoints;
    Ref<Object> containerCarSetPoints;
    /// Where the load stands: under the stop zone, off the road beside it.
    Ref<Object> passengerGetPoint;
    Ref<Object> stopPlace;
    /// The least distance between pick-up and drop-off, when some zone is that far.
    float metersBetween = 100;
    std::vector<Recipe> cargoPrefabs;
    Ref<Object> cargo;
    /// From the pick-up to the drop-off, in a straight line, in metres.
    float distance = 0;

    bool CargoTaked() const { return cargoTaked; }

    void OnBtnAction() override;
    void Deactivate() override;

    void OnEnable() override;
    void OnStart() override;

private:
    /// Seconds that a delivered load stays.
    static constexpr float kDeliveredSeconds = 60;

    void MakeCargo();
    void Load();
    void Unload();
    /// A copy of `recipe` on the ground below the load's place.
    Object& SetDown(const Recipe& recipe) const;

    bool cargoTaked = false;
    std::vector<Ref<Object>> carGetPoints;
    std::vector<Ref<Object>> carSetPoints;
    Ref<Object> carGetPoint;
    Ref<Object> carSetPoint;
    Vec3 carGetPos{0};
    Vec3 carSetPos{0};
};

}  // namespace Corvane
