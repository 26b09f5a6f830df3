#pragma once

#include "game/Prelude.h"
#include "platform/wheels/CarDrive.h"

/// The controller of every car: the platform's drive, worked by the on-screen pedals or by the AI
/// driver.
class CarController final : public CarDrive {
public:
    /// Hands the car, with its engine running, to the AI driver.
    void AIInit();
    void AIStop();
    /// Switches all five assists.
    void SSSInit(bool player);
    /// Takes control from the player, which brakes the car, until the caller gives it back.
    void LongBrake();
    /// Gives control back after a second. Does nothing while the player has it.
    void ShortBrake();

    void OnPhysicsStep() override;

private:
    Sequence ShortBrakeCoroutine();

    SequenceHandle shortBrake;
};
