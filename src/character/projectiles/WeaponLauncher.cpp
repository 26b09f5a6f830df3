/*
 * Turns a trigger pull into a pooled shell, provided that the gun has cooled down. The cooldown,
 * flash and sound do not depend on whether the pool delivers one.
 */
#include "character/projectiles/WeaponLauncher.h"

#include "character/projectiles/MoverBullet.h"
#include "character/weapons/Impacts.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/render/CameraShake.h"
#include "population/pools/ObjectPooler.h"
#include "vehicles/damage/VehicleHit.h"

namespace Corvane {

void WeaponLauncher::Shoot(float d, bool pl) {
    // The rate counts twice: after a shot at 10 s with a FireRate of 0.1, nextFireTime is 10.1 and
    // the gun is ready only after 10.2.
    if (Clock::Now() <= nextFireTime + FireRate) return;
    nextFireTime = Clock::Now() + FireRate;
    if (shake) CameraShake::Once(4, 6, 0.2f, 1.2f);
    impacts::PlayEffect(impacts::kMuzzle, Owner().Position(), Owner().Rotation());

    // A Spread of 1 shifts each component by up to 0.01.
    const auto stray = [this] { return Random().Float(-Spread, Spread) / 100; };
    const Vec3 offset{stray(), stray(), stray()};
    const Vec3 direction = Owner().Forward() + (d == kPlayerDamage ? Vec3{0} : offset);
    if (const Ref<Object> spawned = ObjectPooler::instance->SpawnFromPool(
            "TankRocket", Owner().Position(), LookRotation(direction))) {
        MoverBullet& shell = *spawned->Get<MoverBullet>();
        // A reused shell still holds the values of its last shot, so all three are overwritten.
        shell.bulDamage = d;
        shell.player = pl;
        shell.vh = Owner().GetInParents<VehicleHit>();
        spawned->Get<Body>()->AddForce(direction * ForceShoot);
    }
    if (audioSource && !SoundGun.empty()) audioSource->PlayOnce(Random().Pick(SoundGun));
}

void WeaponLauncher::OnStart() {
    audioSource = Owner().Get<SoundSource>();
}

}  // namespace Corvane
