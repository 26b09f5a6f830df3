/*
 * Plays the hero as a closed loop: look at where he stands and faces, feed the mouse or keys, run
 * a frame, look again. `AimAt` and `HeadFor` both steer through `NudgeViewTowards`, which itself
 * runs the one frame that each of their passes takes. `WalkTo` strings `HeadFor` calls along a
 * navigation path, and `BurstAt` joins aiming to timed key holds.
 */
#include "playthroughs/Player.h"

#include <gtest/gtest.h>

#include "character/control/CameraHandler.h"
#include "game/hub/GameManager.h"
#include "platform/input/InputFeed.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Body.h"
#include "support/Matchers.h"

namespace {

using Corvane::GameManager;

/// Short of what the view really turns, so that the smoothed camera never overshoots.
constexpr float kPixelsPerDegree = 2;
constexpr float kOnTargetDegrees = 0.05f;
constexpr float kSlowestMetresPerSecond = 2;

// Rounds to the nearest step, so a time under half a step gives no frame at all.
int Frames(float seconds) {
    return RoundToInt(seconds / Clock::kStepSeconds);
}

const Object& Sight() {
    return *GameManager::instance->playerCamera->camObst;
}

}  // namespace

Corvane::StatesManager& Player::Hero() const {
    return *GameManager::instance->player->Get<Corvane::StatesManager>();
}

void Player::PlaceAt(const content::Place& place) {
    // The teleport takes an object as its target, so one stands in for the place and goes again
    // straight after.
    Object& spot = Object::Create("Spot");
    spot.SetWorldPose(place.ToPose());
    GameManager::instance->TeleportPlayer(Ref<Object>{spot});
    spot.DestroyNow();
    // Without this he would carry the speed he had before into the new place; the frames after it
    // let him and the camera settle.
    Hero().rigid->SetVelocity(Vec3{0});
    for (int frame = 0; frame < 10; ++frame) runFrame();
}

// The error is measured before the mouse moves, so the effect of one nudge shows in the result of
// the next. Yaw takes the short way round: from 350 to 10 degrees is 20, fed as 40 pixels.
Vec2 Player::NudgeViewTowards(Vec3 direction) {
    const Vec3 wanted = ToEuler(LookRotation(direction));
    const Vec3 now = Sight().EulerAngles();
    const Vec2 error{DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)};
    InputFeed::MouseMove(Vec2{0}, error * kPixelsPerDegree);
    runFrame();
    return error;
}

void Player::AimAt(Vec3 point) {
    constexpr int kSteadyFrames = 3;
    // Only consecutive frames on target count, so a view that merely sweeps across the point does
    // not pass.
    for (int frame = 0, steady = 0; frame < Frames(4); ++frame) {
        steady = Length(NudgeViewTowards(point - Sight().Position())) < kOnTargetDegrees
                     ? steady + 1
                     : 0;
        if (steady == kSteadyFrames) return;
    }
    ADD_FAILURE() << "The crosshair does not reach " << testing::PrintToString(point);
}

bool Player::HeadFor(Vec3 point, float seconds, float withinMetres) {
    constexpr float kWalksWithinDegrees = 30;
    // Height is left out: standing right below or above the point counts as being there.
    const auto left = [&] { return Level(point - Position()); };
    for (int frame = 0; frame < Frames(seconds) && Length(left()) > withinMetres; ++frame) {
        // Turned further away than this he lets go of W and turns first, rather than walking off
        // in a wide arc.
        if (std::abs(NudgeViewTowards(left()).x) < kWalksWithinDegrees) {
            InputFeed::KeyDown(Key::W);
        } else {
            InputFeed::KeyUp(Key::W);
        }
    }
    InputFeed::KeyUp(Key::W);
    return Length(left()) <= withinMetres;
}

void Player::WalkTo(const content::Place& place, float withinMetres) {
    NavPath path;
    NavMesh::FindPath(Position(), place.position, kAllAreas, path);
    // The place itself comes last, so even a path without corners leads him straight at it.
    path.corners.push_back(place.position);
    for (const Vec3 corner : path.corners) {
        if (Length(Level(place.position - Position())) <= withinMetres) break;
        // A corner 20 m off allows 3 + 20 / 2 = 13 seconds.
        const float seconds = 3 + Distance(corner, Position()) / kSlowestMetresPerSecond;
        if (!HeadFor(corner, seconds, withinMetres)) {
            // Shot down on the way, he is not stuck: he walks no further.
            if (Hero().states.isDead) break;
            FAIL() << "Stuck at " << testing::PrintToString(Position()) << " on the way to "
                   << testing::PrintToString(corner);
        }
    }
    runFrame();
}

void Player::Hold(std::initializer_list<Key> keys, float seconds) {
    for (const Key key : keys) InputFeed::KeyDown(key);
    for (int frame = 0; frame < Frames(seconds); ++frame) runFrame();
    for (const Key key : keys) InputFeed::KeyUp(key);
}

bool Player::BurstAt(Vec3 target, int round) {
    /// The tangent of the angle from the zenith inside which he does not try to aim.
    constexpr float kSteepestShot = 0.5f;
    const Vec3 above = target - Position();
    // With the target 10 m above him, he runs if it is less than 5 m away on the level.
    if (Length(Vec2{above.x, above.z}) < above.y * kSteepestShot) {
        AimAt(Position() + Vec3{-above.x, 0, -above.z});
        Hold({Key::W}, 0.8f);
        return false;
    }
    AimAt(target);
    Hold({Key::MouseLeft}, 0.4f);
    // Rounds 3 and 11 dash left, 7 and 15 right, so that he stays about where he was.
    if (round % 4 == 3) Hold({round % 8 == 3 ? Key::A : Key::D}, 0.8f);
    return true;
}
