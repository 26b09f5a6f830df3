/*
 * Turns a thumb's place or held keys into a tilt and writes it to the control board. A press fixes
 * the centre, moves are measured from it, and Release undoes the shift of the base. Changes end in
 * Report, which sends the thumb's tilt while there is a pointer.
 */
#include "platform/ui/ScreenStick.h"

#include <utility>

#include "platform/input/ControlBoard.h"
#include "platform/scene/World.h"
#include "platform/ui/tree/BoundKeys.h"

namespace platform {

void ScreenStick::Release() {
    ForgetPointer();
    // Clearing the shift as it is read lets a second Release move the base by nothing.
    const Vec2 shift = std::exchange(baseShift, {});
    if (base) base->SetAnchoredPosition(base->AnchoredPosition() - shift);
    if (knob) knob->SetAnchoredPosition({});
    thumbTilt = keyTilt = {};
    Report();
}

void ScreenStick::OnPointerDown(const PointerEvent& event) {
    const Vec2 rest =
        base ? Area().ScreenToLocal(base->ScreenRect().Centre()) : Area().LocalRect().Centre();
    centre = floating ? Area().ScreenToLocal(event.position) : rest;
    baseShift = centre - rest;
    if (base) base->SetAnchoredPosition(base->AnchoredPosition() + baseShift);
    OnPointerMove(event);
    onPress.Raise();
}

void ScreenStick::OnPointerMove(const PointerEvent& event) {
    // With a range of 70, a thumb 35 units to the right gives 0.5; at 140 the 2 is cut to 1.
    thumbTilt = (Area().ScreenToLocal(event.position) - centre) / range;
    if (Length(thumbTilt) > 1) thumbTilt = Normalize(thumbTilt);
    if (knob) knob->SetAnchoredPosition(thumbTilt * range);
    Report();
}

void ScreenStick::OnPointerUp(const PointerEvent& /*event*/, Lift /*lift*/) {
    Release();
    onRelease.Raise();
}

void ScreenStick::OnKeys(BoundKeys& bound) {
    if (!keys) return;
    keyTilt = Vec2(bound.Held(keys->right) - bound.Held(keys->left),
                   bound.Held(keys->up) - bound.Held(keys->down));
    Report();
}

void ScreenStick::OnLetGo() {
    keyTilt = {};
    Report();
}

void ScreenStick::Report() {
    auto& board = World::Use<ControlBoard>();
    board.SetTilt(*this, xAxis, Value().x);
    board.SetTilt(*this, yAxis, Value().y);
}

}  // namespace platform
