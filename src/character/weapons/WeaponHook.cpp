/*
 * Finds and drives the effects, launcher and sound of a weapon's model. Init must come first: it
 * creates the sound source and collects the particle systems that the other methods use.
 */
#include "character/weapons/WeaponHook.h"

#include "character/projectiles/BulletPath.h"
#include "game/audio/AudioManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/ParticleSystem.h"

namespace Corvane {

void WeaponHook::Init() {
    constexpr float kEarshotMetres = 150;
    source = Owner().AddChild("audio holder", kForward).Add<SoundSource>();
    source->spatialBlend = kPositional;
    source->group = mixer;
    source->maxDistance = kEarshotMetres;
    if (AudioManager::inst) source->rolloff = AudioManager::inst->soundWeapon;
    path = Owner().GetInChildren<BulletPath>();
    particles = Owner().GetAllInChildren<ParticleSystem>();
}

void WeaponHook::Shoot() {
    if (!scope || !scope->value) {
        for (const Ref<ParticleSystem>& system : particles) system->Play();
    }
    // Outside the scope test, so a weapon with a path launches its projectile even while scoped.
    if (path) path->ShootGrenade();
}

void WeaponHook::StopParticle() {
    for (const Ref<ParticleSystem>& system : particles) system->Stop();
}

void WeaponHook::PlayAudio(const AudioHolder& a, float s) {
    if (a.clips.empty()) return;
    // All sounds of the weapon share this source, so pitch and blend are set anew for each one.
    source->pitch = a.GetPitch();
    source->spatialBlend = s;
    source->PlayOnce(a.GetClip());
}

}  // namespace Corvane
