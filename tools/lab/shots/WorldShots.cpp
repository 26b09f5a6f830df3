/*
 * Shoots what the city holds besides people and vehicles: pickups in a line, the aircraft and the
 * two maps with their icons. The full subject enters the city once and keeps adding to it, without
 * clearing up between the pictures; two more subjects repeat just the maps at other screen sizes.
 */
#include "content/templates/Pickups.h"
#include "game/map/Minimap.h"
#include "game/menus/GameMenu.h"
#include "game/world/motion/ShitInAir.h"
#include "lab/CitySet.h"

namespace lab {
namespace {

using namespace content;
using namespace Corvane;

void ShootPickups(Studio& studio) {
    constexpr auto kLife = pickups::Life::Placed;
    // Six pickups 1.8 apart run from z = 4.5 to -4.5, centred on the point the camera looks at.
    Vec3 spot{-166, 0, 4.5f};
    for (const Recipe& recipe :
         {pickups::Health(1, kLife), pickups::Armour(1, kLife), pickups::Money(1, kLife),
          pickups::Star(kLife), pickups::Ammo(weapon_id::kShotgun, kLife), pickups::SavePoint(0)}) {
        Object::Spawn(recipe, spot);
        spot.z -= 1.8f;
    }
    studio.RunSeconds(0.2f);
    studio.ShootFrom("world-pickups", {-173, 2.2f, 0}, {-166, 1, 0});
}

void ShootAircraft(Studio& studio) {
    Vec3 spot{-120, 50, -50};
    for (const ShitInAir::FlyObject& craft : FindByType<ShitInAir>()->objs) {
        craft.obj->SetActive(true);
        craft.obj->SetWorldPose({spot});
        // Steps each craft aside and further back so that they don't overlap: the second is at
        // {-138, 50, -16}.
        spot += Vec3{-18, 0, 34};
    }
    studio.ShootFrom("world-aircraft", {-215, 40, -15}, {-120, 55, -15});
}

/// Every icon, in a ring round the hero.
void ShootMaps(Studio& studio, Vec3 hero) {
    // Icon ids count from 0, so the highest one plus 1 is their number. This holds as long as
    // kJetpack is the last.
    constexpr int kIds = icon::kJetpack + 1;
    Minimap& minimap = *Minimap::Inst();
    const int count = kIds + static_cast<int>(minimap.repMisSprts.size());
    for (int i = 0; i < count; ++i) {
        Object& target = Object::Create("Target");
        // Spreads the targets evenly, 150 units from the hero: with 30 of them they would be 12
        // degrees apart.
        target.SetPosition(hero + Euler(0, 360.0f * i / count, 0) * kForward * 150.0f);
        // Past the plain icons the index starts again at 0 for the mission sprites, so i = kIds is
        // the first of those.
        i < kIds ? minimap.AddObject(target, i) : minimap.AddMisObject(target, i - kIds);
    }
    studio.RunFrames();
    studio.Shoot(fmt::format("world-minimap-{}", Screen::Size().x));
    FindByType<GameMenu>()->MenuUp();
    studio.RunSeconds(1);
    studio.Shoot(fmt::format("world-big-map-{}", Screen::Size().x));
}

const Subject kWorld{"world", [](Studio& studio) {
                         // The position is read on arrival and serves as the centre of the ring of
                         // icons.
                         const Vec3 hero = EnterCity(studio).Owner().Position();
                         ShootPickups(studio);
                         ShootAircraft(studio);
                         ShootMaps(studio, hero);
                     }};

void ShootMapsOnly(Studio& studio) {
    ShootMaps(studio, EnterCity(studio).Owner().Position());
}

const Subject kMaps[] = {
    {"small-maps", ShootMapsOnly, {854, 480}},
    {"wide-maps", ShootMapsOnly, {2560, 1080}},
};

}  // namespace
}  // namespace lab
