/*
 * Readies a character for its first life and for each later one, and switches it between walking
 * and sitting in a vehicle. Since Init runs again on the same object, most references are looked
 * up only while empty, whereas whatever the last life may have changed, such as the capsule, the
 * bones and the flames, is set afresh. Its steps depend on their order: the model is found before
 * the pieces that hang on it, and the main body before the ragdoll, which has to leave it out.
 */
#include "character/body/StatesManager.h"

#include "character/body/AnimatorHook.h"
#include "character/body/BlobShadow.h"
#include "character/body/GroundStay.h"
#include "character/control/InputHandler.h"
#include "character/hud/BloodScreen.h"
#include "character/jetpack/JetPackPlayer.h"
#include "character/rope/Harpoon.h"
#include "character/special/LaserBeam.h"
#include "game/profile/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Environment.h"
#include "platform/render/ParticleSystem.h"
#include "population/brain/AIManager.h"

namespace Corvane {
namespace {

constexpr float kStandingHeight = 1.8f;
constexpr float kNoSpinDrag = 999;

constexpr LayerMask kShotsPassThrough =
    MaskOf(layers::kWheels, layers::kLooseBodies, layers::kZones, layers::kProjectiles,
           layers::kWaypoints, layers::kBarriers);
// The player's shots pass through the player's layer and an AI's through the layer of humans. Both
// pass through the shared list above.
constexpr LayerMask kPlayerShotMask = ~(kShotsPassThrough | MaskOf(layers::kPlayer));
constexpr LayerMask kEnemyShotMask = ~(kShotsPassThrough | MaskOf(layers::kHumans));
// Stops the build if a change to the layers would alter what shots can hit. The two values differ
// only in bits 9 and 10, those of humans and of the player.
static_assert(kPlayerShotMask == 0xFFE56AFF && kEnemyShotMask == 0xFFE56CFF);

}  // namespace

void StatesManager::Init() {
    // A fire left over from the last life would end by sending the new one running.
    burning.Stop();
    flame = false;
    fl = 0;
    states.isDead = false;
    states.isAiming = false;
    // Health and armour are reset here for an AI only; the player's are left as they are.
    if (isAI) {
        curArmor = 0;
        curHealth = maxHealth;
        navAgent = Owner().Get<NavAgent>();
        aiManager = Owner().Get<AIManager>();
    } else {
        FindPlayerParts();
    }
    isFalling = false;
    crouch = false;
    if (!runtime) runtime = std::make_unique<RuntimeReferences>();

    SetupAnimator();
    SetupPelvis();
    SetupBody();
    SetupRagdoll();
    SetupMasks();
    SetupAnimatorHook();
    // Weapons are made only while the current one has no instance, so a later Init can reuse them.
    // The start weapon is equipped either way.
    if (!curWeapon->m_instance) CreateRuntimeWeapon();
    EquipRuntimeWeapon(startWeaponID);

    if (!shadow) shadow = Owner().FindDescendant(blob_shadow::kName);
    qualityLevel = Environment::Current().quality;
    shadow->SetActive(blob_shadow::IsUsedAt(qualityLevel));

    // ResetPlayer calls through the manager, so it has to wait until there is one.
    if (!isAI && PlayerManager::inst) ResetPlayer();
}

void StatesManager::FindPlayerParts() {
    if (!harpoon) harpoon = Owner().GetInChildren<Harpoon>();
    if (!ground) ground = Owner().Get<GroundStay>();
    // The search includes inactive objects, so a blood screen that is switched off is found too.
    if (!blood) blood = FindByType<BloodScreen>(Inactive::Include);
    harpoon->DisableHook();
    Owner().Get<InputHandler>()->p_references.Init();
    obst = Owner().Get<NavObstacle>();
    laser = Owner().GetInChildren<LaserBeam>();
    jetpack = Owner().Get<JetPackPlayer>();
}

void StatesManager::SetupAnimator() {
    if (!activeModel) activeModel = Owner().GetInChildren<Animator>()->Owner();
    if (!anim) anim = activeModel->Get<Animator>();
    anim->SetEnabled(true);
    anim->SetBool(hashAnim.flame, false);
}

/// The first time notes where the pelvis belongs; later ones bring it back after a ragdoll.
void StatesManager::SetupPelvis() {
    // Zero stands for "not noted yet", so the first Init has to run while the pelvis is still in
    // its proper place.
    if (offsetPelPos == Vec3{0}) {
        offsetPelPos = pelColPos->LocalPosition();
        offsetPelRot = pelColPos->LocalEuler();
    } else {
        pelColPos->SetLocalPose({offsetPelPos, Euler(offsetPelRot)});
    }
}

void StatesManager::SetupBody() {
    if (!rigid) rigid = Owner().Get<Body>();
    rigid->SetKinematic(false);
    // With the drag and all three axes frozen, collisions cannot topple him; his turns are set by
    // code.
    rigid->SetAngularDrag(kNoSpinDrag);
    rigid->FreezeRotation(kAllAxes);
    if (waterSplash) waterSplash->SetActive(false);

    if (!cc) {
        cc = Owner().Get<CapsuleCollider>();
        // Only once: at a later Init the capsule may still be the rope's wide one.
        m_radius = cc->Radius();
    }
    // StandUp passes these measures on, so they have to be set before it. With the centre at 0.9
    // m, half the height, the capsule's bottom lies at his own position.
    m_height = kStandingHeight;
    m_center = kUp * (kStandingHeight / 2);
    StandUp();
    if (!controllerCollider) controllerCollider = Owner().Get<Collider>();
    controllerCollider->SetEnabled(true);

    if (!source) source = Owner().Get<SoundSource>();
    if (!flameParticle) flameParticle = Owner().GetInChildren<ParticleSystem>();
    flameParticle->Stop();
    flameParticle->Owner().SetParent(activeModel);
}

void StatesManager::SetupRagdoll() {
    ragdollRigids.clear();
    ragdollColliders.clear();
    // An earlier Init may have switched off the root that holds the bones, so inactive ones have
    // to be included. Both lists are emptied first and filled in step: a collider and its body
    // share an index.
    for (const Ref<Body>& bone : activeModel->GetAllInChildren<Body>(Inactive::Include)) {
        // The search can also return the character's own body, which must stay movable and keep
        // its collider.
        if (bone == rigid) continue;
        ragdollColliders.push_back(bone->Owner().Get<Collider>());
        ragdollColliders.back()->SetEnabled(false);
        ragdollRigids.push_back(bone);
        // The speed left from a fall is cleared before the bone becomes kinematic and stops
        // answering to physics.
        bone->SetVelocity(Vec3{0});
        bone->SetKinematic(true);
        bone->SetDrag(1);
        bone->Owner().SetLayer(isAI ? layers::kLooseBodies : layers::kPlayerRagdoll);
    }
    if (isAI) root->SetActive(false);
}

void StatesManager::SetupMasks() {
    ignorePlayerLayers = kPlayerShotMask;
    ignoreEnemiesLayers = kEnemyShotMask;
    // The choice goes by who drives the character, not by `fraction`: a friendly AI gets the
    // enemies' mask too.
    ignoreLayers = isAI ? ignoreEnemiesLayers : ignorePlayerLayers;
}

void StatesManager::SetupAnimatorHook() {
    // The hook stays on the model between lives. Its Init adds child objects, so a second call
    // would leave a second pivot and hand target.
    if (a_hook) {
        a_hook->SetEnabled(true);
    } else {
        a_hook = activeModel->Add<AnimatorHook>();
        a_hook->Init(*this);
    }
}

void StatesManager::ResetPlayer() {
    kickStop = false;
    SetUpright();
    rigid->SetGravity(true);
    InputHandler::canInput = true;
    states.isClimbing = false;
    states.isFlying = false;
    PlayerManager::inst->ImageForCrouch(true);
    // This ends with LoadWeapon, so for the player `saveIDweapon` is equipped after the start
    // weapon.
    ResumeWalking();
}

void StatesManager::SetOnFoot(bool onFoot) {
    if (curWeapon->m_instance) curWeapon->m_instance->SetActive(onFoot);
    curState = onFoot ? CharState::normal : CharState::car;
    ShowBlobShadow(onFoot);
    // In a seat the body is kinematic and its collider is off, so physics neither pushes him about
    // nor makes him collide with the vehicle.
    rigid->SetKinematic(!onFoot);
    controllerCollider->SetEnabled(onFoot);
}

// Hiding always takes effect. A request to show is ignored from quality 2 up, which leaves the
// shadow as it was.
void StatesManager::ShowBlobShadow(bool show) {
    // The quality may have been changed in the settings since Init.
    if (!show || blob_shadow::IsUsedAt(Environment::Current().quality)) shadow->SetActive(show);
}

}  // namespace Corvane
