/*
 * Creates a character's copy of a weapon and passes its shots and sounds on to the hook on its
 * model. WeaponToRuntimeWeapon has to run first, since it sets the hook and the recipe that the
 * other methods use unchecked.
 */
#include "character/weapons/RuntimeWeapon.h"

#include "character/weapons/WeaponHook.h"
#include "platform/animation/Animator.h"

namespace Corvane {

void RuntimeWeapon::ShootWeapon() {
    w_hook->Shoot();
    // Nothing here stops the count at 0, so the caller asks IsLoaded first.
    if (!w_actual->infinityAmmo) --curAmmo;
    w_hook->PlayAudio(w_actual->audio.firing, WeaponHook::kPositional);
}

void RuntimeWeapon::StopParticle() {
    w_hook->StopParticle();
}

void RuntimeWeapon::PlayAudio() {
    w_hook->PlayAudio(w_actual->audio.firing, WeaponHook::kFlat);
}

RuntimeWeapon& RuntimeReferences::WeaponToRuntimeWeapon(const WeaponPtr& w, Object& model,
                                                        const Animator& animator) {
    model.SetActive(false);
    model.SetParent(animator.GetBone(Bone::RightHand));
    // Set after the parent, so that the pose is relative to the hand.
    model.SetLocalPose({});
    model.SetLocalScale(Vec3{1});
    if (w->scope) {
        // Only the direct children of the model's first child change layer.
        for (Object* part : model.Child(0)->Children()) part->SetLayer(layers::kScope);
    }
    const Ref<WeaponHook> hook = model.Get<WeaponHook>();
    // Creates the sound source, without which PlayAudio cannot run.
    hook->Init();
    return runtime_weapons.emplace_back(RuntimeWeapon{.curAmmo = w->magazineAmmo,
                                                      .curCarrying = w->maxAmmo,
                                                      .m_instance = model,
                                                      .w_hook = hook,
                                                      .w_actual = w});
}

}  // namespace Corvane
