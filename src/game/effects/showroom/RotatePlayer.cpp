/*
 * Eases the turn rate towards the axis, so the hero glides to a stop; a 0.02 s frame closes 0.4 of
 * the gap.
 */
#include "game/effects/showroom/RotatePlayer.h"

#include "platform/input/Controls.h"

namespace Corvane::MainMenu {
namespace {

constexpr float kResponsePerSecond = 20;

}  // namespace

void RotatePlayer::OnFrame() {
    mRotate = Lerp(mRotate, Controls::Axis("Horizontal"), kResponsePerSecond * Clock::Delta());
    Owner().Turn({0, mRotate * speedRotate, 0});
}

}  // namespace Corvane::MainMenu
