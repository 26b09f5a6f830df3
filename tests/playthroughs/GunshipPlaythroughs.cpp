#include "content/vehicles/Gunship.h"
#include "missions/gunship/Helicopter.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "playthroughs/Playthrough.h"

namespace {

using namespace Corvane;
namespace places = content::places;

constexpr float kHeight = 22;

Ref<Object> RoutePoint(Vec3 position) {
    Object& point = Object::Create("Route point");
    point.SetPosition(position);
    return point;
}

/// In from the south-west, then over a ring of points 45 m round the site.
Helicopter& SendGunshipOver(Vec3 site) {
    const Vec3 start = site + Vec3{-90, kHeight + 6, -110};
    Helicopter& gunship =
        *Object::Spawn(content::GunshipRecipe(), start, LookRotation(site - start))
             .Get<Helicopter>();
    Helicopter::HeliWay approach{.nose = true};
    for (const Vec3 along : {Vec3{-60, 4, -70}, Vec3{-30, 0, -45}, Vec3{0, 0, -40}})
        approach.points.push_back(RoutePoint(site + along + kUp * kHeight));
    Helicopter::HeliWay battle;
    for (int i = 0; i < 6; ++i)
        battle.points.push_back(RoutePoint(site + Euler(0, 60.0f * i, 0) * Vec3{0, kHeight, 45}));
    gunship.ways = {approach, battle};
    return gunship;
}

TEST_F(Playthrough, ARiflemanWhoKeepsMovingBringsTheGunshipDown) {
    Own(weapon_id::kM16, 900);
    save::Armor().Set(100);
    EnterCity();
    TakeFromPanel({"Light", "Carbine"});
    player.PlaceAt(places::kGunshipSite);
    const Ref<Helicopter> gunship = SendGunshipOver(places::kGunshipSite.position);
    ASSERT_TRUE(RunUntil([&] { return gunship->canHit; }, 30));

    const float began = Clock::Now();
    hands.Hold(Key::MouseRight);
    for (int burst = 0; burst < 400 && !gunship->death; ++burst) {
        if (player.BurstAt(gunship->Owner().Position(), burst) && burst == 2) {
            Photograph("gunship-battle");
        }
    }
    hands.Lift(Key::MouseRight);
    const float seconds = Clock::Now() - began;
    ASSERT_TRUE(gunship->death);
    EXPECT_FALSE(Hero().states.isDead);
    EXPECT_GT(seconds, 30) << "It is a fight, not a formality";
    EXPECT_LT(seconds, 120);
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("It fell after %.0f s, leaving him %d health and %d armour\n", seconds,
                Hero().curHealth, Hero().curArmor);

    EXPECT_TRUE(RunUntil([] { return RepeatMissionManager::inst->trig; }, 15));
    RunSeconds(1);
    EXPECT_FALSE(gunship);
}

}  // namespace
