/*
 * Keeps a car's doors and handles in step with who sits in it. Blocking hides each exit and also
 * stops the frame's work, which would otherwise show the second door's handle again whenever the
 * driver's seat is empty.
 */
#include "vehicles/parts/CarComponents.h"

namespace Corvane {

void CarComponents::ShutDoors() {
    for (Door& door : doors) {
        door.door->SetLocalRotation(kNoRotation);
        door.open = false;
    }
}

std::vector<Ref<Object>> CarComponents::Occupants() const {
    std::vector<Ref<Object>> occupants;
    for (const Ref<Object>& seat : sitPoint) {
        if (seat->ChildCount() > 0) occupants.push_back(seat->Child(0));
    }
    return occupants;
}

void CarComponents::OnStart() {
    if (block) Block();
}

void CarComponents::OnFrame() {
    // A driver can be pulled out only through his own door.
    if (!block && doors.size() > 1) doors[1].exit->SetActive(sitPoint.at(0)->ChildCount() == 0);
}

void CarComponents::SetBlocked(bool blocked) {
    block = blocked;
    for (const Door& door : doors) door.exit->SetActive(!blocked);
}

}  // namespace Corvane
