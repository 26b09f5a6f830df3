#pragma once

#include <vector>

#include "game/Prelude.h"
#include "vehicles/parts/HandleTags.h"

namespace Corvane {

class PoliceLight;

struct Door {
    /// The hinge. It has no local rotation while the door is shut.
    Ref<Object> door;
    /// Where one stands to board, facing the car. It carries the handle's trigger.
    Ref<Object> exit;
    bool left = false;
    bool open = false;
};

/// The doors and seats of a car, on its root. Both go: driver, right front, then the rear.
class CarComponents : public Component {
public:
    std::vector<Door> doors;
    /// Whoever sits is the child of a seat, so a seat has no other children.
    std::vector<Ref<Object>> sitPoint;
    Ref<SoundSource> openDoor;
    Ref<SoundSource> closeDoor;
    Ref<PoliceLight> policeLight;  ///< Optional.
    /// Locked: no handle is shown.
    bool block = false;

    void Block() { SetBlocked(true); }
    void Unblock() { SetBlocked(false); }
    void ShutDoors();
    /// Everyone in the car, in the order of the seats.
    std::vector<Ref<Object>> Occupants() const;

    void OnStart() override;
    void OnFrame() override;

private:
    void SetBlocked(bool blocked);
};

}  // namespace Corvane
