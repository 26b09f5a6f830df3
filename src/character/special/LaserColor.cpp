/*
 * Copies one of three gradient sets onto the laser's line and particles, unpacking it in the order
 * line, sparks, second beam. Only `par1` may be null.
 */
#include "character/special/LaserColor.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace Corvane {

void LaserColor::InitColor(int ID) {
    const std::array sets{&blue, &red, &green};
    if (ID < 0 || ID >= std::ssize(sets)) return;
    const auto& [line, sparks, secondBeam] = *sets[ID];
    laser->gradient = line;
    glitter->settings.colorOverLife = sparks;
    hit->settings.colorOverLife = sparks;
    if (par1) par1->settings.colorOverLife = sparks;
    par2->settings.colorOverLife = secondBeam;
}

}  // namespace Corvane
