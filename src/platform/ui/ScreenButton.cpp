#include "platform/ui/ScreenButton.h"

#include "platform/input/ControlBoard.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenPad.h"
#include "platform/ui/tree/BoundKeys.h"

namespace platform {

void ScreenButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (toggles) SetLatched(!IsLatched());
    Settle();
}

void ScreenButton::OnPointerMove(const PointerEvent& event) {
    if (dragPad && dragPad->IsLive()) dragPad->Feed(event.movement / Canvas::ScreenScale());
}

void ScreenButton::OnPointerUp(const PointerEvent& /*event*/, Lift /*lift*/) {
    Settle();
}

void ScreenButton::OnKeys(BoundKeys& bound) {
    if (std::ranges::none_of(keys, [&](Key key) { return bound.Held(key); })) return;
    // The key takes over from a tap, or nothing on the keyboard could undo that tap.
    SetLatched(false);
    HoldByKey(std::ranges::any_of(keys, [&](Key key) { return bound.Pressed(key); }));
}

void ScreenButton::OnDownChanged(bool fresh) {
    auto& board = World::Use<ControlBoard>();
    if (IsDown()) {
        board.Hold(name, fresh);
    } else {
        board.Release(name);
    }
}

}  // namespace platform
