/*
 * Turns a bare object into a human body that a player or an AI can drive. `AddCharacter` puts mass
 * and capsule on the object itself, hangs the animated person beneath it with `AddHumanoid`, and
 * then stores the parts in a StatesManager, together with weapons, effects and sounds. The
 * humanoid has to come before that wiring, since the flames and the melee component are attached
 * to its model.
 */
#include "content/templates/Character.h"

#include "character/melee/MeleeFight.h"
#include "content/effects/Effects.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/weapons/Catalogue.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/ParticleSystem.h"

namespace content {
namespace {

constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.8f;
constexpr float kMassKg = 75;
/// Enough grip that he stops within a step.
constexpr float kFriction = 1;
constexpr float kVoiceReachMetres = 40;
constexpr float kSwimmingDepth = 1.2f;
/// A beach has to lift a swimmer by this much within a frame for him to find his feet.
constexpr float kWadingMargin = 0.002f;

void GiveVoice(Corvane::StatesManager& body, bool isWoman) {
    body.source = AddPlacedSource(body.Owner(), kVoiceReachMetres);
    // Footsteps and swimming strokes are the same for everybody; only the four sets of cries
    // depend on `isWoman`.
    body.footstepAudio = Clips(Sound::Footstep);
    body.swimmAudio = Clip(Sound::SwimStroke);
    body.hitAudio = Clips(isWoman ? Sound::WomanHurt : Sound::ManHurt);
    body.screamAudio = Clips(isWoman ? Sound::WomanScream : Sound::ManScream);
    body.deathAudio = Clips(isWoman ? Sound::WomanDeath : Sound::ManDeath);
    body.flameAudio = Clips(isWoman ? Sound::WomanBurning : Sound::ManBurning);
}

}  // namespace

Corvane::StatesManager& AddCharacter(Object& character, const PersonLook& look) {
    character.Add<Body>().SetMass(kMassKg);
    // The capsule's centre is lifted by half its height, 0.9 m, so that it ends at the object's
    // origin, where the model has its feet.
    character.Add<CapsuleCollider>(kRadius, kHeight, kUp * (kHeight / 2)).SetFriction(kFriction);

    const HumanoidParts parts = AddHumanoid(character, look);
    auto& body = character.Add<Corvane::StatesManager>();
    body.r_manager = Catalogue();
    body.activeModel = parts.model;
    body.anim = parts.animator;
    body.root = parts.root;
    body.pelColPos = parts.pelvis;
    body.shadow = parts.shadow;
    body.flameParticle = AddBodyFlames(parts.model);
    body.waterSplash = AddSwimSplash(character, kSwimmingDepth);
    body.waterLevelDeltaPos = kSwimmingDepth;
    // Comes to 0.002 - 1.2 = -1.198, just short of the negated `waterLevelDeltaPos`. Both derive
    // from one depth, so change that constant and not one of the fields.
    body.waterLevelDelta = kWadingMargin - kSwimmingDepth;
    GiveVoice(body, look.shape.sex == Sex::Woman);

    auto& melee = parts.model.Add<Corvane::MeleeFight>();
    melee.humanForce = 480;
    melee.carForce = 330;
    return body;
}

}  // namespace content
