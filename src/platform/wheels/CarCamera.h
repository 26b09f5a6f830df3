#pragma once

#include <string>

#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/wheels/CarCameraSettings.h"

namespace platform {

/// Follows a car from behind, and moves its own object to do so. The view and the ear are on or
/// below that object. The player may look round; the camera swings back once the car drives on.
class CarCamera final : public Component {
public:
    /// Without one it follows the active vehicle.
    Ref<Object> target;
    LayerMask obstacleMask = MaskOf(0);
    float fieldOfView = 60;  ///< At rest; it widens with speed.
    /// The axes of the on-screen pad that looks round. With a keyboard in use the mouse does.
    std::string lookAxisX;
    std::string lookAxisY;

    /// Switches the view, the ear and the following. It starts straight behind the car.
    void SetOn(bool value);
    bool IsOn() const { return on; }

    void OnCreate() override { SetOn(on); }
    void OnLateFrame() override;

private:
    Ref<Object> Followed() const;
    void Follow(const Object& car, Vec3 velocity, float seconds);
    void LookRound(float speed, float seconds);
    void Place(const Object& car, float seconds);

    Ref<Camera> view;
    Ref<Object> framed;  ///< The car of the last frame.
    Vec2 look{0};        ///< Yaw and pitch that the player has added.
    float lookIdleSeconds = 0;
    float yaw = 0;
    float yawSpeed = 0;
    float height = 0;
    float rush = 0;       ///< From 0 at rest to 1 at speed.
    float clearance = 1;  ///< The share of its distance that obstacles leave it.
    bool on = false;
};

}  // namespace platform
