/*
 * Adds drags to two named axes of the control board. Finger drags go through Feed, which applies
 * fingerGain, while mouse movement goes straight to Report, so only sensitivity scales it.
 */
#include "platform/ui/ScreenPad.h"

#include "platform/input/ControlBoard.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/tree/BoundKeys.h"

namespace platform {

void ScreenPad::Feed(Vec2 drag) {
    Report(drag * fingerGain);
}

void ScreenPad::Report(Vec2 drag) const {
    auto& board = World::Use<ControlBoard>();
    board.AddDrag(xAxis, drag.x * sensitivity);
    board.AddDrag(yAxis, drag.y * sensitivity);
}

void ScreenPad::OnPointerMove(const PointerEvent& event) {
    Feed(event.movement / Canvas::ScreenScale());
}

void ScreenPad::OnKeys(BoundKeys& keys) {
    if (followsMouse) Report(keys.MouseMovement());
}

}  // namespace platform
