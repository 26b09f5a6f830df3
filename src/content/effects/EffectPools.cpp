/*
 * Fills the object pooler with a recipe, a tag and a number of copies for each effect and
 * projectile. The builders are closures that do their work later, on the root they are handed.
 * `SelfEnding` wraps the effects that start on being switched on, and `AddEffectPools` wraps every
 * builder once more so that its root is dormant first.
 */
#include "character/weapons/Impacts.h"
#include "content/effects/Bursts.h"
#include "content/effects/Effects.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/weapons/Projectiles.h"
#include "platform/audio/SoundSource.h"
#include "population/pools/Deactivating.h"
#include "population/pools/ObjectPooler.h"

namespace content {
namespace {

/// Long enough for the last smoke and the last rumble.
constexpr float kLingerSeconds = 3;
constexpr float kExplosionEarshotMetres = 220;
constexpr float kExplosionLoudestMetres = 18;

Recipe::Build Explosion(float radius, Sound sound) {
    // Captures by value, because the closure runs after this function has returned and its
    // parameters are gone.
    return [=](Object& root) {
        bursts::AddExplosion(root, radius);
        SoundSource& source = AddPlacedSource(root, kExplosionEarshotMetres, Clip(sound));
        source.minDistance = kExplosionLoudestMetres;
        source.playOnEnable = true;
    };
}

/// An effect that starts by being switched on has to switch itself off again.
Recipe::Build SelfEnding(Recipe::Build build) {
    return [build = std::move(build)](Object& root) {
        build(root);
        root.Add<Deactivating>(kLingerSeconds);
    };
}

void AddCannonBlast(Object& root) {
    bursts::AddMuzzleFlash(root, 2);
    bursts::AddGunSmoke(root, 1.8f);
}

}  // namespace

void AddEffectPools(ObjectPooler& pooler) {
    const auto add = [&pooler](std::string_view tag, int copies, Recipe::Build build) {
        // The root is switched off before anything is added. In the other order, parts with
        // `playOnEnable` could start while they are being built.
        const Recipe asleep{std::string{tag}, [build = std::move(build)](Object& root) {
                                root.SetActive(false);
                                build(root);
                            }};
        pooler.pools.push_back({asleep, std::string{tag}, copies});
    };
    namespace impacts = Corvane::impacts;
    // Effects that wait for `Play` go in without `SelfEnding`.
    add("BigExpl", 8, SelfEnding(Explosion(5, Sound::BigExplosion)));
    add(impacts::kExplosion, 20, SelfEnding(Explosion(3.6f, Sound::Explosion)));
    add(impacts::kBlood, 16, bursts::AddHitPuff);
    add(impacts::kHit, 32, bursts::AddRicochet);
    add(impacts::kMuzzle, 6, AddCannonBlast);
    add("Light", 2, SelfEnding(bursts::AddBanknotes));
    add("News", 2, SelfEnding(bursts::AddConfetti));
    add("Box", 3, SelfEnding(bursts::AddSplinters));
    add("TankRocket", 16, projectiles::BuildTankShell);
    // Tag and projectile share one name, so a renamed projectile takes its pool along.
    add(projectiles::Grenade().name, 8, projectiles::BuildGrenade);
    add(projectiles::Rocket().name, 4, projectiles::BuildRocket);
}

}  // namespace content
