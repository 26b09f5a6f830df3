#pragma once

namespace Corvane {

enum class AIStates {
    stay,
    walk,   ///< Wandering on the navigation mesh.
    run,    ///< Fleeing in a straight line.
    fight,  ///< With fists.
    shoot,
    inCar,  ///< Seated in a car or on a bike.
    onFire,
    walkAway,  ///< Leaving the player calmly.
    mission,   ///< Driven by a mission.
    taxi,
    follow,  ///< The hired partner.
};

/// A puncher fights back against a blow, but flees from a shot.
enum class AIAgressive { passive, puncher, shooter };

/// He only ever starts seated, so the three steps of getting in are never entered.
enum class AICarStatus {
    Idle,
    OpenDoor,
    inCar,
    RollDoor,
    Sit,
    OutCar,
    CloseDoor,
    Dead,
    Pulled,
    StandUp,
};

enum class AIBikeStatus { Idle, GettingOn, Sit, GettingOff, Dead, Pulled, StandUp };

enum class AITaxi { ToCar = -1, Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor, Dead };

}  // namespace Corvane
