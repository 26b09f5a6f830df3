/*
 * Sets the bar's length to the share of health left, and its colour from that length, in each
 * frame.
 */
#include "vehicles/damage/CarHP.h"

#include "platform/ui/Image.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {
namespace {

Color ColorOf(float share) {
    constexpr Color kSound{0, 1, 0, 1};
    constexpr Color kDamaged{1, 0.92f, 0.016f, 1};
    constexpr Color kFailing{1, 0, 0, 1};
    // Exactly 0.2 is already red, while exactly 0.5 is still green.
    if (share <= 0.2f) return kFailing;
    return share < 0.5f ? kDamaged : kSound;
}

}  // namespace

void CarHP::OnFrame() {
    if (!car) return;
    hp->SetFillAmount(car->mHealth / car->health);
    hp->SetColor(ColorOf(hp->FillAmount()));
}

}  // namespace Corvane
