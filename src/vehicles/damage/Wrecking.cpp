/*
 * Offers the steps of a vehicle's destruction one by one, and the vehicle calls them in its own
 * order. Whatever should outlast the vehicle, such as the player or the smoke, has to be moved out
 * before Remove.
 */
#include "vehicles/damage/Wrecking.h"

#include "character/body/StatesManager.h"
#include "game/hub/GameManager.h"
#include "platform/physics/Body.h"
#include "platform/render/CameraShake.h"
#include "vehicles/camera/Views.h"

namespace Corvane::wrecking {
namespace {

constexpr float kShakeWithinSquared = 625;
constexpr float kTossNewtons = 15000;

}  // namespace

void ShakeIfNear(Vec3 blast) {
    // Compares squares, which saves a root: the limit is 25 metres, so a blast 20 metres away
    // gives 400 and shakes the view.
    if (SqrDistance(GameManager::instance->player->Position(), blast) < kShakeWithinSquared)
        CameraShake::Once(4, 6, 0.2f, 1.2f);
}

void KillPlayerIn(Object& seat) {
    Object& player = *GameManager::instance->player;
    // Still attached to the seat, he would be destroyed along with the vehicle.
    if (player.IsWithin(seat)) player.SetParent({});
    player.Get<StatesManager>()->DeathInVehicle(Fraction::Enemy);
    views::OnFoot();
}

Object& ShowCopy(const Object& pattern, const Pose& pose) {
    Object& copy = Object::Spawn(pattern.MadeFrom(), pose.position, pose.rotation);
    copy.SetActive(true);
    return copy;
}

Object& LeaveWreck(const Object& pattern, const Pose& pose, Object& smoke) {
    Object& wreck = ShowCopy(pattern, pose);
    smoke.SetParent(wreck);
    return wreck;
}

void Toss(Object& wreck) {
    wreck.Get<Body>()->AddForce(kUp * kTossNewtons);
}

void Remove(Object& vehicle) {
    vehicle.SetActive(false);
    vehicle.Destroy();
}

}  // namespace Corvane::wrecking
