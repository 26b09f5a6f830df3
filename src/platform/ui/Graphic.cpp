/*
 * Runs a real-time fade and enters the graphic in its tree node.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Clock.h"
#include "platform/ui/tree/UiTree.h"

namespace platform {

void Graphic::FadeTo(float alpha, float seconds) {
    // Starting from the current alpha lets a fade replace a running one without a jump.
    fade = {FadeAlpha(), alpha, Clock::RealNow(), seconds};
}

float Graphic::FadeAlpha() const {
    if (fade.seconds <= 0) return fade.to;
    return Lerp(fade.from, fade.to, (Clock::RealNow() - fade.startSeconds) / fade.seconds);
}

void Graphic::Describe(UiNode& node) {
    node.graphic = this;
    node.solid |= blocksPointer;
}

}  // namespace platform
