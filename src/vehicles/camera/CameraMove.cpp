/*
 * Eases towards a point behind the boat, shifted by `offset`, then turns to face the boat.
 */
#include "vehicles/camera/CameraMove.h"

namespace Corvane {

void CameraMove::OnLateFrame() {
    constexpr float kRate = 2;
    const Vec3 wanted = boat->Position() - boat->Forward() * dist + offset;
    Owner().SetPosition(Lerp(Owner().Position(), wanted, kRate * Clock::Delta()));
    Owner().LookAt(boat->Position());
}

}  // namespace Corvane
