/*
 * Advances one angle, wrapped at 360, and writes it over the starting local angles, so the other
 * two axes keep their tilt.
 */
#include "vehicles/helicopter/HeliRotorController.h"

namespace Corvane {

void HeliRotorController::OnStart() {
    OriginalRotate = Owner().LocalEuler();
}

void HeliRotorController::OnFrame() {
    rotateDegree = Repeat(rotateDegree + rotarSpeed * Clock::Delta(), 360);
    Vec3 angles = OriginalRotate;
    angles[static_cast<int>(RotateAxis)] = rotateDegree;
    Owner().SetLocalEuler(angles);
}

}  // namespace Corvane
