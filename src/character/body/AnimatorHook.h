#pragma once

#include "game/Prelude.h"
#include "platform/animation/Bone.h"

namespace Corvane {

class StatesManager;
struct RuntimeWeapon;

/// Beside a character's animator: turns the head to the aim point, puts the hands on the weapon
/// and plays its recoil.
class AnimatorHook : public Component {
public:
    /// Keep the off hand, or the main one, as the clips have it.
    bool disable_o_h = false;
    bool disable_m_h = false;

    /// At the right shoulder, looking at the aim point. Shots leave from it.
    Ref<Object> aimPivot;

    void Init(StatesManager& st);
    void EquipWeapon(const RuntimeWeapon& rw);
    void Tick() { RecoilActual(); }
    /// Does nothing while a recoil plays.
    void RecoilAnim();

    void OnAnimationMotion() override;
    void OnAnimationReach() override;

private:
    void HandleShoulder();
    void HandleShoulderPosition();
    void HandleShoulderRotation();
    void HandleWeights();
    void UpdateIK(Side goal, Object& t, float w);
    void RecoilActual();

    Ref<Animator> anim;
    Ref<StatesManager> states;
    Ref<Object> rh_target;
    Ref<Object> lh_target;
    Ref<Object> shoulder;
    // Of the main hand, the off hand, the look-at, and its body and head parts.
    float m_h_weight = 0;
    float o_h_weight = 0;
    float l_weight = 0;
    float b_weight = 0;
    float h_weight = 0;
    Vec3 lookDir;
    bool OnIdleDisableOh = false;
    bool freeHand = false;
    bool init = false;
    bool recoilIsInit = false;
    float recoilT = 0;
    Vec3 basePosition;
    Vec3 baseRotation;
};

}  // namespace Corvane
