/*
 * Takes the hero into a vehicle, drives it and gets him out, all by key presses. Every step waits
 * on the game's own state through `WaitUntil`, which runs frames until a condition holds or its
 * time is up. `Board` builds on `ReachFor`; `DriveTo` and `Stop` need him seated already, because
 * they take the root object above him for the vehicle. A fatal assertion leaves only the method it
 * stands in, so callers have to check for one after each call.
 */
#include <gtest/gtest.h>

#include "game/hub/GameManager.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "playthroughs/Player.h"
#include "support/Matchers.h"

namespace {

using Corvane::CharState;
using Corvane::GameManager;

bool AnyShown(std::initializer_list<Ref<Object>> pieces) {
    return std::ranges::any_of(pieces, [](Ref<Object> piece) { return piece->IsActive(); });
}

bool IsRideOffered() {
    const GameManager& hub = *GameManager::instance;
    return AnyShown({hub.getInVehicle, hub.getInHelic, hub.getInTank, hub.getInBoat});
}

// `ReachFor` and `GetOut` both hold F back until this is true.
bool IsButtonHeeded() {
    return GameManager::instance->drivingTimer == 0;
}

Ref<Object> HandleOf(Object& vehicle, std::string_view tag) {
    for (const Ref<Collider>& collider : vehicle.GetAllInChildren<Collider>()) {
        if (collider->Owner().HasTag(tag)) return collider->Owner();
    }
    return {};
}

// Signed: negative while rolling backwards, and near zero in a sideways slide.
float SpeedAhead(Object& vehicle) {
    return Dot(vehicle.Get<Body>()->Velocity(), vehicle.Forward());
}

}  // namespace

bool Player::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // met just at the deadline still counts.
    for (const float end = Clock::RealNow() + seconds; !done(); runFrame()) {
        if (Clock::RealNow() >= end) return false;
    }
    return true;
}

void Player::ReachFor(Object& vehicle, std::string_view handleTag) {
    const Ref<Object> handle = HandleOf(vehicle, handleTag);
    ASSERT_TRUE(handle) << vehicle.Name() << " shows no " << handleTag;
    // Walks in strides of a tenth of a second, ten seconds in all at most, so that he stops soon
    // after the offer appears. The handle's position is read anew for each stride.
    for (int stride = 0; stride < 100 && !IsRideOffered(); ++stride) {
        HeadFor(handle->Position(), 0.1f, 0.2f);
    }
    ASSERT_TRUE(WaitUntil([] { return IsRideOffered() && IsButtonHeeded(); }, 4))
        << "No ride is offered at " << testing::PrintToString(Position());
    hands.Press(Key::F);
}

void Player::Board(Object& vehicle, std::string_view handleTag) {
    // Stops here if the approach failed, instead of waiting for controls that cannot come.
    ASSERT_NO_FATAL_FAILURE(ReachFor(vehicle, handleTag));
    ASSERT_TRUE(WaitUntil([] { return !GameManager::instance->TPS_UI->IsActive(); }, 8))
        << "He never gets the controls of " << vehicle.Name();
    ASSERT_TRUE(Hero().Owner().IsWithin(vehicle));
}

void Player::GetOut() {
    ASSERT_TRUE(WaitUntil(IsButtonHeeded, 4));
    hands.Press(Key::F);
    ASSERT_TRUE(WaitUntil([this] { return Hero().curState != CharState::car; }, 4));
}

void Player::DriveTo(Vec3 point, float metresPerSecond, float withinMetres) {
    constexpr float kSteersBeyondDegrees = 3;
    constexpr float kLookAheadSeconds = 0.25f;
    // Nose against a wall or a kerb, he backs away on the opposite lock before he tries again.
    constexpr float kStalledSeconds = 1.5f;
    constexpr float kReversingSeconds = 1.5f;
    constexpr float kStalledMetresPerSecond = 0.5f;
    const Ref<Object> vehicle = Hero().Owner().Root();
    const auto left = [&] { return Level(point - Position()); };
    float stalled = 0;
    float reversing = 0;
    // The time allowed is eight seconds plus twice what the way takes at the wanted speed: 100 m
    // at 10 m/s gets 28 seconds.
    const bool arrived = WaitUntil(
        [&] {
            const float turning = Degrees(vehicle->Get<Body>()->AngularVelocity().y);
            // Steers by where the nose will point shortly, which keeps the car from weaving. With
            // the point 12 degrees to the right and a turn of 40 degrees a second, 10 are already
            // on their way; the 2 left are within the dead band, and both steering keys are
            // released.
            const float heading = vehicle->EulerAngles().y + turning * kLookAheadSeconds;
            const float error = DeltaAngle(heading, ToEuler(LookRotation(left())).y);
            const float speed = SpeedAhead(*vehicle);
            // The steering keys swap here because a car in reverse swings its nose the other way,
            // so it still comes round towards the point. Arrival is not tested until the backing
            // is over.
            if (reversing > 0) {
                reversing -= Clock::kStepSeconds;
                InputFeed::SetKey(Key::A, error > kSteersBeyondDegrees);
                InputFeed::SetKey(Key::D, error < -kSteersBeyondDegrees);
                InputFeed::SetKey(Key::W, false);
                InputFeed::SetKey(Key::S, true);
                return false;
            }
            // Any frame at speed starts the count again, so only an unbroken standstill leads to
            // reversing.
            stalled = std::abs(speed) < kStalledMetresPerSecond ? stalled + Clock::kStepSeconds : 0;
            if (stalled > kStalledSeconds) {
                stalled = 0;
                reversing = kReversingSeconds;
            }
            InputFeed::SetKey(Key::A, error < -kSteersBeyondDegrees);
            InputFeed::SetKey(Key::D, error > kSteersBeyondDegrees);
            // At a wanted 10 m/s he accelerates below 10 and brakes above 12; between the two the
            // car rolls, so W and S do not alternate every frame.
            InputFeed::SetKey(Key::W, speed < metresPerSecond);
            InputFeed::SetKey(Key::S, speed > metresPerSecond + 2);
            return Length(left()) <= withinMetres || Hero().curState != CharState::car;
        },
        8 + 2 * Length(left()) / metresPerSecond);
    // Released before the assertion, so that a failed drive leaves no key down.
    for (const Key key : {Key::W, Key::A, Key::S, Key::D}) InputFeed::KeyUp(key);
    ASSERT_TRUE(arrived) << "Stuck at " << testing::PrintToString(Position()) << " on the way to "
                         << testing::PrintToString(point);
}

void Player::Stop() {
    Object& vehicle = Hero().Owner().Root();
    InputFeed::KeyDown(Key::S);
    // S also reverses, so it is let go while the vehicle still creeps forward, and Space takes the
    // rest. A mere expectation, so that S comes up even when the time runs out.
    EXPECT_TRUE(WaitUntil([&] { return SpeedAhead(vehicle) < 0.5f; }, 8));
    InputFeed::KeyUp(Key::S);
    Hold({Key::Space}, 0.5f);
}
