/*
 * Plays the ways of getting about by rope, climbing and jetpack, with real key presses and the
 * hero's state as the main witness. A throw runs from normal through flying to climb or back to
 * normal, and climbing on to the eaves leads through climbUp to the roof. The tests wait for these
 * states in that order, each with a time limit, and then check where he ended up. Aiming comes
 * before the key, because the throw goes where he looks at that moment.
 */
#include "character/body/GroundStay.h"
#include "character/control/CameraHandler.h"
#include "character/jetpack/JetPackPlayer.h"
#include "content/city/plan/Plan.h"
#include "game/hub/GameManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "playthroughs/Bystander.h"
#include "playthroughs/Playthrough.h"

namespace {

using namespace Corvane;
namespace places = content::places;

// The x of the hotel wall that faces the road. Throws from the road come from smaller x, so he
// flies towards positive x.
constexpr float kHotelWallX = -84;
constexpr float kHotelHeight = places::kHotelRoof.position.y;

constexpr float kEyeHeight = 1.7f;

struct Throw {
    Vec3 from;
    Vec3 at;
};

/// From open ground, at a slant, to a wall of the building under its eaves.
std::optional<Throw> OpenViewOf(const content::city::Building& building) {
    const Rect& plot = building.footprint;
    const Vec2 middle = (plot.min + plot.max) / 2.0f;
    const auto cast = [](Vec3 from, Vec3 towards) {
        return Physics::Raycast(from, towards, 200, MaskOf(layers::kDefault));
    };
    // Tries twelve directions around the building, from 20 to 350 degrees, and the first that
    // passes every check wins.
    for (float yaw = 20; yaw < 360; yaw += 30) {
        const Vec3 target{middle.x, building.top * 0.9f, middle.y};
        // The half diagonal of the plot plus ten metres, so the spot lies outside the footprint in
        // whichever direction it is taken.
        const float metres = Distance(middle, plot.max) + 10;
        const Vec3 above = Level(target) + Euler(0, yaw, 0) * kForward * metres + kUp * 150.0f;
        const auto ground = cast(above, -kUp);
        // The ray down from 150 metres must meet something at street level. A roof, a tree top or
        // no hit at all rules the direction out.
        if (!ground || std::abs(ground->point.y) > 0.3f) continue;
        const Vec3 eye = ground->point + kUp * kEyeHeight;
        const auto wall = cast(eye, target - eye);
        // Keeps upright walls only, as a sloping roof has a normal with a larger y, and only hits
        // at least 2.4 metres up.
        if (!wall || std::abs(wall->normal.y) > 0.05f || wall->point.y < 2.4f) continue;
        // A second ray, parallel but half a metre above the ground, finds low obstacles that the
        // view from eye height passes over. One that is met more than half a metre before the wall
        // spoils the spot.
        const auto fence = cast(ground->point + kUp * 0.5f, target - eye);
        if (!fence || fence->distance < wall->distance - 0.5f) continue;
        // The hit must lie within the half size of this plot, give or take 0.1 metres. Otherwise
        // the wall belongs to a neighbour that stands in between.
        const Vec2 offset = glm::abs(Vec2{wall->point.x, wall->point.z} - middle);
        if (glm::all(glm::lessThan(offset, plot.max - middle + 0.1f)))
            return Throw{ground->point, wall->point};
    }
    return {};
}

class RopePlaythrough : public Playthrough {
protected:
    // Polls while the game runs, and gives false if the state is not reached in time. A state that
    // is already current passes at once.
    bool Becomes(CharState state, float seconds) {
        return RunUntil([&] { return Hero().curState == state; }, seconds);
    }

    void ThrowAt(Vec3 point) {
        player.AimAt(point);
        hands.Press(Key::Q);
    }
};

TEST_F(Playthrough, RopeToRoof) {
    const auto becomes = [&](CharState state, float seconds) {
        return RunUntil([&] { return Hero().curState == state; }, seconds);
    };
    Own(weapon_id::kPistol, 12);
    EnterCity();
    Hero().EquipRuntimeWeapon(weapon_id::kPistol);
    player.PlaceAt(places::OnRoad(-150, 0, 90));

    player.AimAt({kHotelWallX, 22, 9});
    hands.Press(Key::Q);
    ASSERT_TRUE(becomes(CharState::flying, 1));
    // The pistol is put away for the flight. The end of this test checks that it comes back.
    EXPECT_EQ(Hero().curWeapon->w_actual->id, weapon_id::kFists);
    ASSERT_TRUE(becomes(CharState::climb, 3));
    RunSeconds(1);
    EXPECT_THAT(player.Position(), IsNear(Vec3{kHotelWallX, 20.5f, 9}, 1.5f));

    const Vec3 hanging = player.Position();
    // He faces the wall along positive x, so his right is negative z: D must lower z, and S must
    // lower y.
    player.Hold({Key::D}, 0.5f);
    player.Hold({Key::S}, 0.5f);
    EXPECT_LT(player.Position().z, hanging.z - 1);
    EXPECT_LT(player.Position().y, hanging.y - 1);

    // W stays down until the climb over the edge begins, because letting go earlier would leave
    // him hanging below it.
    hands.Hold(Key::W);
    ASSERT_TRUE(becomes(CharState::climbUp, 5));
    hands.Lift(Key::W);
    // Pressed in the middle of the pull-up, where a throw must have no effect.
    hands.Press(Key::Q);
    EXPECT_FALSE(Hero().states.harpooned) << "He throws while he pulls himself up";
    ASSERT_TRUE(becomes(CharState::normal, 1));
    RunSeconds(1);
    EXPECT_NEAR(player.Position().y, kHotelHeight, 0.05f);
    EXPECT_TRUE(GroundStay::ground);
    hands.Press(Key::MouseLeft);
    RunSeconds(0.5f);
    // One shot from the 12 rounds leaves 11. A count of 12 would mean that the click fired nothing
    // from the pistol.
    EXPECT_EQ(Hero().curWeapon->curAmmo, 11) << "The pistol is not back in his hand";
}

TEST_F(RopePlaythrough, GrabsANearWallHooksOnFromItAndLetsGo) {
    EnterCity();
    player.PlaceAt(places::kHotelWall);
    ThrowAt({kHotelWallX, 2, 9});
    // No wait for a flight here: a wall within reach is grabbed directly, so the state must have
    // changed by the time the throw returns.
    EXPECT_EQ(Hero().curState, CharState::climb);
    player.Hold({Key::W}, 2);
    EXPECT_GT(player.Position().y, 6);
    const Vec3 holding = player.Position();
    // Two metres above his hands and one to the side, on the same wall. Such a throw must neither
    // start a flight nor shift his hold.
    ThrowAt({kHotelWallX, holding.y + 2, 10});
    RunSeconds(0.5f);
    EXPECT_EQ(Hero().curState, CharState::climb) << "The wall that he holds was thrown at";
    EXPECT_THAT(player.Position(), IsNear(holding, 0.2f)) << "He grabbed it afresh";

    // Down to the street by the rope, and then up the wall again to drop off it.
    ThrowAt({-110, 0, 0});
    ASSERT_TRUE(Becomes(CharState::flying, 1));
    ASSERT_TRUE(Becomes(CharState::normal, 2));
    RunSeconds(1);
    EXPECT_THAT(player.Position(), IsNear(Vec3{-110, 0, 0}, 6));
    ThrowAt({kHotelWallX, 10, 9});
    ASSERT_TRUE(Becomes(CharState::climb, 3));
    RunSeconds(0.5f);
    hands.Press(Key::LeftControl);
    EXPECT_TRUE(RunUntil([] { return GroundStay::ground; }, 2));
    // The key that lets go of the wall must not also leave him crouching when he lands.
    EXPECT_FALSE(Hero().states.isCrouching);
}

TEST_F(RopePlaythrough, ANewThrowInFlightTakesHimThereInstead) {
    EnterCity();
    player.PlaceAt(places::OnRoad(-165, 0, 90));
    ThrowAt({kHotelWallX, 22, 9});
    ASSERT_TRUE(Becomes(CharState::flying, 1));
    RunSeconds(0.5f);
    // A sweep of the mouse to the left and down, at the shops on that side of the street.
    InputFeed::MouseMove(Vec2{0}, {-160, -70});
    // The turn of the view needs a frame to take effect before the second throw is aimed by it.
    RunFrames();
    ASSERT_EQ(Hero().curState, CharState::flying);
    hands.Press(Key::Q);
    // The new harpoon is out while the first flight still lasts, which is why the state alone
    // would not show that the throw was accepted.
    EXPECT_TRUE(Hero().states.harpooned);
    ASSERT_TRUE(Becomes(CharState::flying, 1));
    ASSERT_TRUE(Becomes(CharState::climb, 3));
    // More than 20 metres short of the hotel wall and below 4 metres: he hangs on the shops, not
    // on the first target at height 22.
    EXPECT_LT(player.Position().x, kHotelWallX - 20);
    EXPECT_LT(player.Position().y, 4);
}

TEST_F(RopePlaythrough, LeavesTheEdgeOfARoofForSomewhereLower) {
    EnterCity();
    // On the roof, 0.4 metres in from the wall and facing the road, so that the rope has to clear
    // the edge on its way down.
    player.PlaceAt({{kHotelWallX + 0.4f, kHotelHeight, 0}, 270});
    RunSeconds(0.5f);
    ThrowAt({-150, 0, 0});
    ASSERT_TRUE(Becomes(CharState::flying, 1));
    ASSERT_TRUE(Becomes(CharState::normal, 4));
    EXPECT_THAT(player.Position(), IsNear(Vec3{-150, 0, 0}, 5));
}

TEST_F(RopePlaythrough, TopsEveryKindOfBuilding) {
    using enum content::city::BuildingKind;
    EnterCity();
    const auto& buildings = content::city::CityPlan().buildings;
    for (const auto kind : {Tower, Apartments, Townhouse, Villa, BeachHotel, Warehouse, Home,
                            PoliceStation, Garage, Church, Hangar, Barracks, StorageTank}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The first building of each kind stands for the rest. The result is used unchecked, so
        // each listed kind must occur in the plan.
        const auto& building = *std::ranges::find(buildings, kind, &content::city::Building::kind);
        const std::optional<Throw> view = OpenViewOf(building);
        // Fatal, because the throw below needs the view; the test ends here if no direction fits.
        ASSERT_TRUE(view);
        player.PlaceAt({view->from});
        RunSeconds(0.5f);
        ThrowAt(view->at);
        ASSERT_TRUE(Becomes(CharState::climb, 4));
        hands.Hold(Key::W);
        // The climb begins where the rope hit, which may be far below the eaves of a tower, hence
        // the long limit.
        EXPECT_TRUE(Becomes(CharState::climbUp, 20));
        hands.Lift(Key::W);
        RunSeconds(2);
        EXPECT_TRUE(GroundStay::ground);
        EXPECT_GT(player.Position().y, building.top - 0.1f);
    }
}

TEST_F(RopePlaythrough, ComesBackFromTheSkyAndPullsAPersonOffHisFeet) {
    EnterCity();
    player.PlaceAt(places::OnRoad(-165, 0, 90));
    ThrowAt({-130, 60, 0});
    EXPECT_TRUE(Hero().states.harpooned);
    // Nothing stands at that point in the sky, so the harpoon has to return by itself, and he must
    // not have moved meanwhile.
    EXPECT_TRUE(RunUntil([&] { return !Hero().states.harpooned; }, 1.6f));
    EXPECT_THAT(player.Position(), IsNear(Vec3{-165, 0, 0}, 0.1f));

    const StatesManager& victim = Bystander::StandAt({-150, 0, 0});
    ThrowAt({-150, 1.2f, 0});
    RunSeconds(3);
    EXPECT_TRUE(victim.states.isDead);
    // The victim stood at -150 and the thrower at -165, so this means a pull of more than five
    // metres towards him.
    EXPECT_LT(victim.pelColPos->Position().x, -155);
    EXPECT_FALSE(Hero().states.harpooned);
}

TEST_F(Playthrough, Jetpack) {
    for (const int id : {0, 1}) {
        SCOPED_TRACE(id);
        // A fresh start for each pack. The saved id is set before the city is entered, so that the
        // city comes up with that pack at home.
        Relaunch();
        save::kJetpack.Set(id);
        EnterCity();
        JetPackPlayer& packs = *Hero().jetpack;
        EXPECT_FALSE(GameManager::instance->getInJetPack->IsActive());
        player.WalkTo(places::kHomeJetpack, 1.4f);
        RunSeconds(0.2f);
        hands.Tap(*GameManager::instance->getInJetPack);
        RunSeconds(0.5f);
        ASSERT_EQ(Hero().curState, CharState::jetpack);
        // Compares addresses, so it must be the very pack with the saved id and not one with equal
        // values.
        EXPECT_EQ(packs.currentPack, &packs.packs[id]);
        EXPECT_FALSE(FindOnScreen("Fire"));

        // Up to the ceiling, and along under it.
        player.Hold({Key::Space}, 16);
        // Sixteen seconds of climbing would carry him further if the ceiling at 120 did not stop
        // him.
        EXPECT_NEAR(player.Position().y, 120, 0.5f);
        EXPECT_TRUE(packs.source->IsPlaying());
        EXPECT_GT(packs.currentPack->fires[0]->ParticleCount(), 0);
        // The target is 500 metres away along negative z and at the height of his eyes, so he
        // looks level and W must give a negative z speed.
        player.AimAt(player.Position() + Vec3{0, 1.7f, -500});
        const auto lean = [&] { return CameraHandler::CheckAngle(Hero().root->LocalEuler().x); };
        player.Hold({Key::W}, 0.5f);
        EXPECT_NEAR(Hero().rigid->Velocity().z, -Hero().stats.jetSpeed, 0.5f);
        EXPECT_NEAR(lean(), 20, 1);
        player.Hold({Key::W, Key::LeftShift}, 0.8f);
        // With shift both values double: twice the jet speed, and a lean of 40 degrees in place of
        // 20.
        EXPECT_NEAR(Hero().rigid->Velocity().z, -2 * Hero().stats.jetSpeed, 0.5f);
        EXPECT_NEAR(lean(), 40, 1);

        player.Hold({Key::LeftControl}, 15);
        EXPECT_TRUE(GroundStay::ground);
        hands.Press(Key::F);
        RunSeconds(2);
        EXPECT_EQ(Hero().curState, CharState::normal);
        EXPECT_FALSE(packs.source->IsPlaying());

        // It stands behind him, to be put on again.
        hands.Press(Key::F);
        RunSeconds(0.2f);
        // Taking the pack off must leave it within reach, so the same key without a step puts the
        // same pack on again.
        EXPECT_EQ(packs.currentPack, &packs.packs[id]);
    }

    // It hovers over the sea, however hard he tries to come down.
    player.PlaceAt({{0, 5, -700}});
    // He still wears the pack from the last round of the loop. Three seconds of sinking from
    // height 5 must end at sea level with the pack still flying.
    player.Hold({Key::LeftControl}, 3);
    EXPECT_EQ(Hero().curState, CharState::jetpack);
    EXPECT_NEAR(player.Position().y, content::city::kSeaLevel, 0.4f);
}

}  // namespace
