#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace Corvane {

class Tank;

/// The names of the tank's on-screen controls. It zooms with the button that aims on foot.
namespace control {

inline constexpr std::string_view kTankThrottle = "TankVer";
inline constexpr std::string_view kTankSteer = "TankHor";
inline constexpr std::string_view kTankTurret = "TankHor2";
inline constexpr std::string_view kTankGun = "TankVer2";
inline constexpr std::string_view kTankFire = "FireTank";
inline constexpr std::string_view kTankSwitchGun = "SwitchGunTank";

}  // namespace control

/// On the player: passes the controls to the tank that he drives.
class TankController : public Component {
public:
    Ref<Tank> TargetTank;

    void OnPhysicsStep() override;
};

}  // namespace Corvane
