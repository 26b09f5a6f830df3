/*
 * Charges and shows the eye laser while its weapon is aimed and fired. LaserCast stores the aimed
 * point, OnFrame counts the charge, and ShowBeam redraws the beam in each frame after that.
 * Letting go resets all of it through HideBeam.
 */
#include "character/special/LaserBeam.h"

#include "character/body/StatesManager.h"
#include "character/control/ControlNames.h"
#include "platform/animation/Animator.h"
#include "platform/input/Controls.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace Corvane {

void LaserBeam::OnCreate() {
    player = Owner().GetInParents<StatesManager>();
    if (!eyes) eyes = Owner().Get<ParticleSystem>();
    // Comes after the fallback above, because HideBeam stops `eyes`.
    HideBeam();
}

void LaserBeam::OnFrame() {
    constexpr float kChargeSeconds = 0.6f;
    const WeaponPtr& weapon = player->curWeapon->w_actual;
    if (weapon && weapon->weaponType == WeaponType::eye && player->states.isAiming &&
        Controls::Held(control::kFire)) {
        player->anim->SetBool(player->hashAnim.laser, true);
        if (timer <= kChargeSeconds) {
            timer += Clock::Delta();
        } else {
            ShowBeam();
        }
        return;
    }
    point = Owner().Forward();
    // Also when let go before the beam showed: else the next press would charge for less, and
    // the firing pose would stay up in between.
    if (timer == 0) return;
    timer = 0;
    player->anim->SetBool(player->hashAnim.laser, false);
    HideBeam();
}

void LaserBeam::ShowBeam() {
    eyes->Play();
    // The line's points are local, so the world point is converted anew in each frame, as the head
    // may have turned.
    laser->points[1] = Owner().ToLocalPoint(point);
    if (hitted) {
        hit->Owner().SetPosition(point);
        hit->Play();
    } else {
        hit->Stop();
    }
}

void LaserBeam::HideBeam() {
    // With both ends in one place the line has no length.
    laser->points[1] = laser->points[0];
    eyes->Stop();
    hit->Stop();
}

}  // namespace Corvane
