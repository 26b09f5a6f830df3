/*
 * Moves the player on foot, by keys and mouse or by touch, and measures what comes of it: speed,
 * height, posture, camera and animation. Inputs are held while the game runs for a set time, and
 * the state is read after that, so the pauses between the steps belong to the checks. The dry-land
 * tests cover walking, sprinting, crouching, a wall and a fall, and the last test covers swimming.
 */
#include "character/body/GroundStay.h"
#include "character/control/CameraHandler.h"
#include "game/hub/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScreenStick.h"
#include "playthroughs/Playthrough.h"

namespace {

using namespace Corvane;
namespace places = content::places;

// Leaves out the vertical part, so that kerbs and falls do not count as walking speed.
float GroundSpeed(const StatesManager& hero) {
    return Length(Level(hero.rigid->Velocity()));
}

const CameraHandler& Rig() {
    return *GameManager::instance->playerCamera;
}

TEST_F(Playthrough, OnFoot) {
    EnterCity();
    EXPECT_THAT(player.Position(), IsNear(places::kHome.position, 0.1f));

    // Off the pavement, along the road, and up the far kerb.
    ASSERT_TRUE(player.HeadFor({-174, 0, 0}, 5));
    EXPECT_NEAR(player.Position().y, 0, 0.03f);
    player.AimAt({0, 1.7f, 0});
    hands.Hold(Key::W);
    RunSeconds(1);
    EXPECT_NEAR(GroundSpeed(Hero()), 4, 0.3f);
    EXPECT_TRUE(RunUntil([&] { return Hero().source->IsPlaying(); }, 1)) << "No footsteps";
    hands.Hold(Key::LeftShift);
    RunSeconds(1);
    EXPECT_NEAR(GroundSpeed(Hero()), 6, 0.3f);
    EXPECT_NEAR(Rig().mainCamera->fieldOfView, Rig().values.runningFOV, 0.5f);
    Photograph("sprint");
    RunSeconds(3);
    // Shift is still down, yet four seconds into the sprint he is back at the walking speed of 4.
    EXPECT_NEAR(GroundSpeed(Hero()), 4, 0.3f) << "He never runs out of breath";
    hands.Lift(Key::LeftShift);
    // Crouching is a toggle: this press starts it without being held, and the same key below ends
    // it.
    hands.Press(Key::LeftControl);
    RunSeconds(1);
    EXPECT_NEAR(GroundSpeed(Hero()), 2, 0.3f);
    EXPECT_FLOAT_EQ(Hero().cc->Height(), 1.2f);
    Photograph("crouch");
    hands.Press(Key::LeftControl);
    RunSeconds(0.5f);
    hands.Lift(Key::W);
    RunSeconds(0.2f);
    EXPECT_LT(GroundSpeed(Hero()), 0.05f);
    ASSERT_TRUE(player.HeadFor({player.Position().x, 0, -9}, 4));
    EXPECT_NEAR(player.Position().y, content::city::kLandHeight, 0.03f);

    // Into the hotel's wall, and then with his back to it.
    player.PlaceAt(places::kHotelWall);
    player.Hold({Key::W}, 2);
    // Two seconds bring him to the wall. Another second of walking must then move him by no more
    // than 2 cm.
    const Vec3 atTheWall = player.Position();
    player.Hold({Key::W}, 1);
    EXPECT_THAT(player.Position(), IsNear(atTheWall, 0.02f));
    EXPECT_LT(atTheWall.x, places::kHotelWall.position.x + 3);
    player.AimAt(atTheWall + Vec3{-50, 1.7f, 0});
    RunSeconds(1);
    // The rig's own place lies over 2 m behind him, inside the wall, while the next check wants
    // the obstacle-aware one pulled in to within his radius.
    EXPECT_GT(Rig().camTrans->Position().x, atTheWall.x + 2);
    EXPECT_LT(Rig().camObst->Position().x, atTheWall.x + Hero().cc->Radius());
    Photograph("back-to-the-wall");

    // Off its roof.
    player.PlaceAt({places::kHotelRoof.position, 270});
    EXPECT_TRUE(GroundStay::ground);
    hands.Hold(Key::W);
    // He walks until the edge lets him go, and W is lifted only then.
    ASSERT_TRUE(RunUntil([&] { return Hero().isFalling; }, 5));
    hands.Lift(Key::W);
    RunSeconds(0.5f);
    EXPECT_NE(Hero().anim->StateName(), "Locomotion Normal");
    Photograph("falling");
    ASSERT_TRUE(RunUntil([&] { return !Hero().isFalling; }, 4));
    RunSeconds(1);
    EXPECT_NEAR(player.Position().y, 0.06f, 0.1f);
    EXPECT_EQ(Hero().anim->StateName(), "Locomotion Normal");
}

TEST_F(Playthrough, OnFootByTouch) {
    // The option is set before the relaunch, so that the new run starts with it.
    options.mouseIsFinger = true;
    Relaunch();
    Own(weapon_id::kPistol, 12);
    EnterCity();
    Hero().EquipRuntimeWeapon(weapon_id::kPistol);

    // One thumb walks while the other turns the view.
    hands.Hold(GameManager::instance->jsk->Owner(), 0);
    // Finger 0 stays on the stick while finger 1 turns the view, so each has to be lifted by its
    // own number.
    hands.Slide({0, 150}, 0);
    RunSeconds(0.5f);
    EXPECT_GT(player.Position().x, places::kHome.position.x + 1.5f);
    hands.HoldAt({700, 450}, 1);
    hands.Slide({400, 0}, 1, 20);
    RunSeconds(0.5f);
    // The signed difference of the two angles, so a turn past 360 is still measured the short way:
    // from 350 to 80 is 90.
    const float turned = DeltaAngle(places::kHome.yaw, Hero().Owner().EulerAngles().y);
    EXPECT_GT(turned, 50);
    EXPECT_LT(turned, 130);
    EXPECT_NEAR(GroundSpeed(Hero()), 4, 0.3f);
    Photograph("touch");
    hands.Lift(1);
    hands.Lift(0);

    hands.Tap(*FindOnScreen("Fire"));
    RunSeconds(0.5f);
    // The magazine and the reserve are added up, so a reload does not change the result: 12 rounds
    // less one shot is 11.
    EXPECT_EQ(Hero().curWeapon->curAmmo + Hero().curWeapon->curCarrying, 11);
}

TEST_F(Playthrough, Swim) {
    EnterCity();
    player.PlaceAt(places::kBeach);
    hands.Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Hero().curState == CharState::water; }, 30));
    RunSeconds(4);
    // He floats with his origin a fixed depth below the surface, so the expected height is the sea
    // level less that depth.
    EXPECT_NEAR(player.Position().y, content::city::kSeaLevel - Hero().waterLevelDeltaPos, 0.02f);
    EXPECT_NEAR(GroundSpeed(Hero()), 4, 0.3f);
    EXPECT_TRUE(Hero().waterSplash->IsActive());
    Photograph("swimming");
    hands.Lift(Key::W);
    RunSeconds(2);
    // Letting go of the key must not take him out of the swimming state.
    EXPECT_EQ(Hero().curState, CharState::water);
    Photograph("treading-water");

    ASSERT_TRUE(player.HeadFor(places::kBeach.position, 40));
    EXPECT_EQ(Hero().curState, CharState::normal);
    EXPECT_FALSE(Hero().states.inWater);
    EXPECT_FALSE(Hero().waterSplash->IsActive());
    // Back on land the capsule must have its standing height again, 1.8 against 1.2 when crouched.
    EXPECT_FLOAT_EQ(Hero().cc->Height(), 1.8f);
}

}  // namespace
