// The enemy gunship of the helicopter battle: coming in, firing, burning and falling.

#include "content/vehicles/Gunship.h"
#include "lab/CitySet.h"
#include "missions/gunship/Helicopter.h"

namespace lab {
namespace {

using namespace content;
using namespace Corvane;

// Tests the condition before each thirtieth of a second, so it returns at once if that already
// holds. Running out of time is not reported, and the caller goes on to its picture either way.
template <class Until>
void RunUntil(Studio& studio, float seconds, Until until) {
    for (float spent = 0; spent < seconds && !until(); spent += 1.0f / 30)
        studio.RunSeconds(1.0f / 30);
}

void ShootGunship(Studio& studio) {
    EnterCity(studio);
    const Vec3 site = places::kGunshipSite.position;
    PlaceHero(studio, {site, 200});
    Helicopter& gunship = SendGunshipOver(site);
    const Object& body = gunship.Owner();
    studio.RunSeconds(4.5f);
    studio.Shoot("gunship-approaching");
    studio.ShootFrom("gunship-model", body.ToWorldPoint({9, 2, 10}), body.Position(), 40);

    RunUntil(studio, 20, [&] { return gunship.gun1->IsActiveSelf(); });
    studio.RunSeconds(1.2f);
    studio.Shoot("gunship-firing");
    studio.ShootFrom("gunship-firing-near", body.ToWorldPoint({-7, 1, 9}), body.Position(), 45);

    // Waits for the explosion object to appear, and further down for it to go, so that the two
    // rocket pictures fall on either side of the strike.
    RunUntil(studio, 30, [&] { return static_cast<bool>(gunship._explosion); });
    studio.RunSeconds(1);
    studio.Shoot("gunship-rocket-marked");
    RunUntil(studio, 3, [&] { return !gunship._explosion; });
    studio.RunSeconds(0.1f);
    studio.Shoot("gunship-rocket-struck");

    // The hit is the gap between the present `_hp` and 45% of `hp`: with both at 100 it is 55.
    gunship.OnHit(gunship._hp - gunship.hp * 0.45f);
    studio.RunSeconds(3);
    studio.ShootFrom("gunship-half-health", body.Position() + Vec3{16, -5, 12}, body.Position(),
                     45);

    gunship.OnHit(gunship.hp);
    studio.RunSeconds(0.9f);
    // Copied, so that the camera and its target are both set from one point although the body
    // falls on.
    const Vec3 falling = body.Position();
    studio.ShootFrom("gunship-falling-near", falling + Vec3{14, 2, 10}, falling, 50);
    const Ref<Object> crash = gunship.finalExplosion;
    RunUntil(studio, 8, [&] { return !crash->Parent(); });
    studio.RunSeconds(0.4f);
    if (crash) {
        const Vec3 place = crash->Position();
        studio.ShootFrom("gunship-crash", place + Vec3{16, 7, 14}, place + kUp * 2.0f, 50);
    }
}

const Subject kGunship{"gunship", ShootGunship};

}  // namespace
}  // namespace lab
