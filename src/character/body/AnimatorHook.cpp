/*
 * Lays the aim and the grip of the weapon over a character's animation clips. The right hand's
 * target is a child of the aim pivot, so turning the pivot to the aim point carries the hand
 * along, and a recoil only has to shift the target's local pose. OnAnimationMotion places the
 * pivot; OnAnimationReach applies the weights and then works out those for its next call. Init
 * must come before the rest, since it makes the pivot and the target.
 */
#include "character/body/AnimatorHook.h"

#include "character/body/StatesManager.h"
#include "character/jetpack/JetPackPlayer.h"
#include "character/weapons/WeaponHook.h"
#include "platform/animation/Animator.h"

namespace Corvane {
namespace {

// The rates are multiplied by the tick's length to give a blend share: at 0.02 s, 15 covers 0.3 of
// the way that is left.
constexpr float kPivotRate = 15;
constexpr float kLookRate = 3;
constexpr float kHandRate = 9;
constexpr float kRecoilsPerSecond = 3;
constexpr float kFullRecoilPitchDegrees = -90;
// Where he aims until somebody drives him.
constexpr float kFirstAimMetres = 15;
constexpr float kFirstAimHeight = 1.4f;
// The body's share of a look.
constexpr float kBodyLookAiming = 0.4f;
constexpr float kBodyLookIdle = 0.3f;
// How far off his facing he still looks, and still points the weapon.
constexpr float kWidestLookDegrees = 76;
constexpr float kWidestAimDegrees = 60;

}  // namespace

void AnimatorHook::Init(StatesManager& st) {
    states = st;
    anim = st.anim;
    shoulder = anim->GetBone(Bone::RightShoulder);
    aimPivot = st.Owner().AddChild("aim pivot");
    rh_target = aimPivot->AddChild("right hand target");
    st.inp.aimPosition =
        st.Owner().Position() + Owner().Forward() * kFirstAimMetres + kUp * kFirstAimHeight;
    init = true;
}

void AnimatorHook::EquipWeapon(const RuntimeWeapon& rw) {
    const Weapon& weapon = *rw.w_actual;
    lh_target = rw.w_hook->leftHandIK;
    // The grip is kept apart from the target's pose because RecoilActual adds its offsets to this
    // base each time, so they do not pile up.
    basePosition = weapon.m_h_ik.pos;
    baseRotation = weapon.m_h_ik.rot;
    rh_target->SetLocalPose({basePosition, Euler(baseRotation)});
    OnIdleDisableOh = weapon.onIdleDisableOh;
    freeHand = weapon.weaponType == WeaponType::melee || weapon.weaponType == WeaponType::eye;
}

void AnimatorHook::RecoilAnim() {
    if (recoilIsInit) return;
    recoilT = 0;
    recoilIsInit = true;
}

void AnimatorHook::OnAnimationMotion() {
    if (!init) return;
    lookDir = states->inp.aimPosition - aimPivot->Position();
    HandleShoulder();
}

void AnimatorHook::OnAnimationReach() {
    if (!init) return;
    // On the jetpack both hands go fully to its grips. HandleWeights is skipped, so the weights
    // keep their values until he leaves it.
    if (states->curState == CharState::jetpack) {
        UpdateIK(Side::Left, *states->jetpack->currentPack->leftHand, 1);
        UpdateIK(Side::Right, *states->jetpack->currentPack->rightHand, 1);
        return;
    }
    anim->LookAt(states->inp.aimPosition, {l_weight, b_weight, h_weight, 1, 1});
    if (lh_target) UpdateIK(Side::Left, *lh_target, o_h_weight);
    if (!freeHand) UpdateIK(Side::Right, *rh_target, m_h_weight);
    HandleWeights();
}

void AnimatorHook::HandleShoulder() {
    HandleShoulderPosition();
    HandleShoulderRotation();
}

void AnimatorHook::HandleShoulderPosition() {
    aimPivot->SetPosition(shoulder->Position());
}

void AnimatorHook::HandleShoulderRotation() {
    // A zero vector has no direction to turn to, so the pivot then keeps its own.
    const Quat wanted = LookRotation(lookDir == Vec3{0} ? aimPivot->Forward() : lookDir);
    aimPivot->SetRotation(Slerp(aimPivot->Rotation(), wanted, states->delta * kPivotRate));
}

void AnimatorHook::HandleWeights() {
    const StatesManager& body = *states;
    if (body.states.isInteracting || body.states.isDead) {
        // These drop to zero at once. Afterwards the look and the main hand blend back in, while
        // the off hand jumps straight to 0 or 1.
        m_h_weight = o_h_weight = l_weight = 0;
        return;
    }
    const bool aiming = body.states.isAiming;
    b_weight = aiming ? kBodyLookAiming : kBodyLookIdle;
    o_h_weight = lh_target && !disable_o_h && (aiming || !OnIdleDisableOh) ? 1 : 0;
    h_weight = body.isFalling ? 0 : 1;

    // Height counts as well as the turn to the side: a point 15 m ahead and 1.4 m up is already
    // about 5 degrees off. Between 60 and 76 degrees he still looks at the point but no longer
    // aims the weapon at it.
    const float angle =
        Angle(body.Owner().Forward(), body.inp.aimPosition - body.Owner().Position());
    const bool looks = angle < kWidestLookDegrees && !body.isFalling;
    const bool points = aiming && !disable_m_h && angle <= kWidestAimDegrees;
    l_weight = Lerp(l_weight, looks ? 1 : 0, body.delta * kLookRate);
    m_h_weight = Lerp(m_h_weight, points ? 1 : 0, body.delta * kHandRate);
}

void AnimatorHook::UpdateIK(Side goal, Object& t, float w) {
    anim->SetHandTarget(goal, t, w, w);
}

void AnimatorHook::RecoilActual() {
    if (!recoilIsInit) return;
    recoilT += states->delta * kRecoilsPerSecond;
    // At 3 a second a recoil lasts a third of a second. Time is held at 1 so that the last pose
    // comes from the end of the curves; the target stays there until the next recoil or weapon.
    if (recoilT > 1) {
        recoilT = 1;
        recoilIsInit = false;
    }
    const Weapon& weapon = *states->curWeapon->w_actual;
    const Vec3 offsetPosition = kForward * weapon.recoilZ.Evaluate(recoilT);
    // The curve scales the pitch: a value of 0.1 gives -9 degrees.
    const Vec3 offsetRotation{kFullRecoilPitchDegrees * weapon.recoilY.Evaluate(recoilT), 0, 0};
    rh_target->SetLocalPose({basePosition + offsetPosition, Euler(baseRotation + offsetRotation)});
}

}  // namespace Corvane
