/*
 * Each frame caps the shared spread, eases the drawn size towards it, then relaxes the spread
 * itself towards its default.
 */
#include "character/hud/Crosshair.h"

#include "platform/ui/UiRect.h"

namespace Corvane {

void Crosshair::OnFrame() {
    Vec2& target = targetSpread->value;
    if (target.x > maxSpread.x) target = maxSpread;
    curSpread = Lerp(curSpread, target, Clock::Delta() * spreadSpeed);
    cross->SetSize(curSpread);
    target = Lerp(target, defaultSpread, Clock::Delta());
}

}  // namespace Corvane
