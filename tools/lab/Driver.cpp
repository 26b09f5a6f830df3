/*
 * Tells how the hero stands towards vehicles at this moment, and turns a wish to drive somewhere
 * into held keys. Nothing is remembered here and no frames are run, so the questions can be asked
 * again between frames as conditions to wait for. TurnTo gives the degrees that HoldKeysFor takes,
 * and the pair is meant to be called again as the vehicle moves; the caller lets go of the keys at
 * the end.
 */
#include "lab/Driver.h"

#include "game/hub/GameManager.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Body.h"
#include "vehicles/parts/CarComponents.h"

namespace lab {

using namespace Corvane;

Corvane::StatesManager* CityHero() {
    const Ref<GameManager> city = GameManager::instance;
    if (!city || !city->player) return nullptr;
    const Ref<StatesManager> hero = city->player->Get<StatesManager>();
    return hero ? hero.Get() : nullptr;
}

bool Shown(const Ref<Object>& control) {
    return control && control->IsActive();
}

bool RideOffered() {
    const Ref<GameManager> city = GameManager::instance;
    return city && (Shown(city->getInVehicle) || Shown(city->getInHelic) ||
                    Shown(city->getInTank) || Shown(city->getInBoat));
}

bool ButtonHeeded() {
    return GameManager::instance && GameManager::instance->drivingTimer == 0;
}

bool AtTheWheel() {
    const Ref<GameManager> city = GameManager::instance;
    const StatesManager* hero = CityHero();
    return city && hero && hero->curState == CharState::car && !Shown(city->TPS_UI);
}

Vec3 DrivingDoorStep(const Object& car) {
    const Object& handle = *car.Get<CarComponents>()->doors[0].exit;
    // One unit back from the handle, against its forward axis. The car must have CarComponents and
    // at least one door with its exit set.
    return handle.Position() - handle.Forward();
}

float TurnTo(const Object& vehicle, Vec3 point, float lookAheadSeconds) {
    float heading = vehicle.EulerAngles().y;
    // At a heading of 90, turning by 40 degrees a second, a look-ahead of 0.25 s counts as 100, so
    // a point at 110 asks for 10 degrees and not 20.
    if (const Ref<Body> body = vehicle.Get<Body>(); body && lookAheadSeconds > 0)
        heading += Degrees(body->AngularVelocity().y) * lookAheadSeconds;
    return DeltaAngle(heading, ToEuler(LookRotation(Level(point - vehicle.Position()))).y);
}

void HoldKeysFor(const Object& vehicle, float turnDegrees, float metresPerSecond) {
    constexpr float kSteersBeyondDegrees = 3;
    constexpr float kBrakesAboveMetresPerSecond = 2;
    const Ref<Body> body = vehicle.Get<Body>();
    // Signed along the vehicle's nose: rolling backwards counts as below zero and so holds W.
    const float speed = body ? Dot(body->Velocity(), vehicle.Forward()) : 0;
    InputFeed::SetKey(Key::A, turnDegrees < -kSteersBeyondDegrees);
    InputFeed::SetKey(Key::D, turnDegrees > kSteersBeyondDegrees);
    // Between the two limits neither pedal is held: for 12, W is down below 12 and S above 14,
    // which keeps them from alternating around the wanted speed.
    InputFeed::SetKey(Key::W, speed < metresPerSecond);
    InputFeed::SetKey(Key::S, speed > metresPerSecond + kBrakesAboveMetresPerSecond);
}

}  // namespace lab
