#pragma once

namespace Corvane {

enum class CharState {
    normal,
    flying,  ///< Pulled by the rope hook.
    car,     ///< In any vehicle.
    water,
    climb,
    climbUp,  ///< Pulling up over a ledge.
    jetpack,
};

/// The player and his partner are friends. Hits within a side are ignored.
enum class Fraction { Enemy, Friend };

}  // namespace Corvane
