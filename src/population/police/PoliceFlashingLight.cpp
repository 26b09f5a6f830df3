/*
 * Gathers frame time and swaps the sprite's colour once more than half a second has built up. It
 * starts blue with `inBlue` false, so the first swap is to red.
 */
#include "population/police/PoliceFlashingLight.h"

#include "platform/render/SpriteRenderer.h"

namespace Corvane {
namespace {

constexpr float kFlashSeconds = 0.5f;

}  // namespace

void PoliceFlashingLight::OnStart() {
    spr = Owner().Get<SpriteRenderer>();
    spr->color = blue;
}

void PoliceFlashingLight::OnFrame() {
    time += Clock::Delta();
    if (time <= kFlashSeconds) return;
    time = 0;
    spr->color = inBlue ? blue : red;
    inBlue = !inBlue;
}

}  // namespace Corvane
