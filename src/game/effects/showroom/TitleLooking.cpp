/*
 * Remembers the first forward direction, then eases the look weight to 1 within 50 degrees of it
 * and to 0 outside.
 */
#include "game/effects/showroom/TitleLooking.h"

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"

namespace {

constexpr float kFacingDegrees = 50;
constexpr float kLookResponsePerSecond = 3;

}  // namespace

void TitleLooking::OnStart() {
    anim = Owner().Get<Animator>();
    // Read once, so a camera that moves later is not followed; the scene must have one.
    cam = FindByType<Camera>()->Owner().Position();
    offset = Owner().Forward();
}

void TitleLooking::OnAnimationMotion() {
    const bool facing = Angle(Owner().Forward(), offset) < kFacingDegrees;
    weight = Lerp(weight, facing ? 1.0f : 0.0f, Clock::Delta() * kLookResponsePerSecond);
}

void TitleLooking::OnAnimationReach() {
    if (anim) anim->LookAt(cam, {.overall = weight, .body = 0, .head = weight, .eyes = 1});
}
