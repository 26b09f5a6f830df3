/*
 * Decides when contact with a start point begins its mission. Entering is judged once, for a
 * player on foot or a vehicle flown in; a car is judged on every physics step it stays, until it
 * has nearly stopped. Both routes end in the dialogue if there is one, and otherwise in `endDial`.
 */
#include "missions/starts/Mission.h"

#include "character/body/StatesManager.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "missions/dialogue/DialogeSystem.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/boarding/DriveVehicle.h"

namespace Corvane {
namespace {

constexpr std::string_view kTakeOffJetpack = "脱下喷气背包";
/// Squared metres per second under which a car counts as stopped.
constexpr float kStoppedSpeedSquared = 10;
/// `GetInOut` with this leaves a car or bike.
constexpr int kLeaveCar = 1;

void Refuse(float seconds, std::string_view text, bool replace) {
    if (PlayerManager::inst) PlayerManager::inst->TextMessage(seconds, std::string(text), replace);
}

bool WearsJetpack() {
    const Ref<PlayerManager> profile = PlayerManager::inst;
    return profile && profile->player && profile->player->curState == CharState::jetpack;
}

void Run(const std::shared_ptr<const Events::EventSystem>& action) {
    if (action) action->Something();
}

}  // namespace

void Mission::OnTriggerEnter(Collider& other) {
    if (cantTake) return;
    if (inHeli && other.Owner().Root().HasTag(tags::kVehicle)) {
        Clock::SetScale(0);
        Run(endDial);
    }
    if (!other.Owner().HasTag(tags::kPlayer)) return;
    if (WearsJetpack()) {
        Refuse(timeMes, kTakeOffJetpack, true);
        return;
    }
    if (!withStars) {
        if (PoliceManager::IsWanted()) {
            Refuse(timeMes, textMes, true);
            return;
        }
        // The snapshot comes before the action or the dialogue, so it holds the player as he was
        // before the mission.
        if (save) PlayerManager::inst->MissionSave();
        if (!dialoge) {
            Run(endDial);
            return;
        }
    }
    DialogeSystem::inst->StartDialoge(dialoge);
}

void Mission::OnTriggerStay(Collider& other) {
    if (cantTake || !inCar || done || lookedAt == step) return;
    Object& car = other.Owner().Root();
    if (!car.HasTag(tags::kVehicle)) return;
    const Ref<AIVehicle> vehicle = car.Get<AIVehicle>();
    if (!vehicle || vehicle->vehicleStatus != VehicleStatus::Player) return;
    // Marked only once the player's own vehicle is found, so traffic in the zone doesn't use up
    // the step.
    lookedAt = step;
    if (PoliceManager::IsWanted()) {
        Refuse(timeMes, textMes, false);
        return;
    }
    const Ref<Body> body = car.Get<Body>();
    // The car must be known from an earlier step and be slow. The limit is on the squared speed: 3
    // m/s gives 9 and passes, 4 m/s gives 16 and does not. A first sighting only records the body.
    if (!rb || rb != body || glm::dot(body->Velocity(), body->Velocity()) >= kStoppedSpeedSquared) {
        rb = body;
        return;
    }
    // Stays set until `InitTrig`, so a car left standing in the zone doesn't start the mission
    // again on the next step.
    done = true;
    if (outCar) {
        if (fastOut) {
            if (const Ref<DriveVehicle> driver = DriveVehicle::OfPlayer()) driver->FastOut();
        } else {
            GameManager::instance->GetInOut(kLeaveCar);
        }
    }
    if (save) PlayerManager::inst->MissionSave();
    Begin();
}

void Mission::Begin() {
    if (dialoge) {
        DialogeSystem::inst->StartDialoge(dialoge);
    } else {
        Run(endDial);
    }
}

}  // namespace Corvane
