/*
 * Feeds the platform's drive with the player's pedals at each physics step while `canControl` is
 * set, and otherwise leaves the pedals alone. The AI driver's inputs are set up separately.
 */
#include "vehicles/cars/CarController.h"

#include "game/hub/GameManager.h"

namespace {

constexpr float kShortBrakeSeconds = 1;

}  // namespace

void CarController::AIInit() {
    engineRunning = externalInput = true;
    fuelInput = 1;
    clutchInput = handbrakeInput = 0;
}

void CarController::AIStop() {
    engineRunning = externalInput = false;
    gasInput = 0;
}

void CarController::SSSInit(bool player) {
    assists = {player, player, player, player, player};
}

void CarController::LongBrake() {
    // A short brake still waiting would otherwise give control back in the middle of the long one.
    shortBrake.Stop();
    canControl = false;
}

void CarController::ShortBrake() {
    if (canControl) return;
    // A second call within the second starts the wait afresh, so that one sequence at most is
    // pending.
    shortBrake.Stop();
    shortBrake = Start(ShortBrakeCoroutine());
}

void CarController::OnPhysicsStep() {
    using Corvane::GameManager;
    if (canControl) {
        pedals = {.forward = GameManager::accelFwd,
                  .back = std::abs(GameManager::accelBack),
                  .steer = Clamp(GameManager::steerAmount, -1, 1),
                  .handbrake = GameManager::brake};
    }
    CarDrive::OnPhysicsStep();
}

Sequence CarController::ShortBrakeCoroutine() {
    canControl = false;
    co_await Seconds(kShortBrakeSeconds);
    canControl = true;
}
