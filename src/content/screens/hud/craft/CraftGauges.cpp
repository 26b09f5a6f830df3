/*
 * Feeds the gauges from the craft that the driver component holds, and tends one button of each
 * HUD in the physics step. Without a craft the gauges keep their last values.
 */
#include "content/screens/hud/craft/CraftGauges.h"

#include "platform/ui/Image.h"
#include "platform/ui/ScreenButton.h"
#include "platform/ui/Slider.h"
#include "vehicles/helicopter/HelicopterController.h"
#include "vehicles/tank/Tank.h"

namespace content {

using namespace Corvane;

void HelicopterGauges::OnPhysicsStep() {
    // The margin of 1 cuts the button off just above the stalling force. On the ground it works at
    // any force.
    constexpr float kNearStall = HelicopterController::kStallEngineForce + 1;
    if (const Ref<HelicopterController> helicopter = driver->m_HelicControl)
        slowEngine->SetInteractable(helicopter->IsOnGround ||
                                    helicopter->EngineForce() > kNearStall);
}

void HelicopterGauges::OnLateFrame() {
    const Ref<HelicopterController> helicopter = driver->m_HelicControl;
    if (!helicopter) return;
    health->SetValue(helicopter->mHealth / helicopter->health);
    const float force = helicopter->EngineForce();
    // The root spreads out the low settings, at which all landing is done.
    engine->SetValue(std::sqrt(force / HelicopterController::kFullEngineForce));
}

void TankGauges::OnPhysicsStep() {
    if (switchGun->IsDown()) switchGun->Release();
}

void TankGauges::OnLateFrame() {
    const Ref<Tank> tank = driver->m_tankControl;
    if (!tank) return;
    health->SetValue(tank->mHealth / tank->health);
    // `guns` needs one picture for each value of `CurrentWeapon`, in the same order.
    gunIcon->SetSprite(guns[tank->CurrentWeapon]);
}

}  // namespace content
