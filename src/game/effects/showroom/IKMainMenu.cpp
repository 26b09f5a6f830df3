/*
 * Starts the optional camera animator, and sets both hand targets afresh at every reach pass;
 * rightH and leftH must be set.
 */
#include "game/effects/showroom/IKMainMenu.h"

#include "platform/animation/Animator.h"

void IKMainMenu::OnCreate() {
    anim = Owner().Get<Animator>();
    if (cam) cam->SetEnabled(true);
}

void IKMainMenu::OnAnimationReach() {
    anim->SetHandTarget(Side::Right, *rightH, 1, 1);
    anim->SetHandTarget(Side::Left, *leftH, 1, 1);
}
