#pragma once

#include "character/control/CameraHandler.h"

namespace content {

/// What the cameras that look at the city draw.
inline constexpr LayerMask kCityView = ~MaskOf(layers::kMap, layers::kShowroom);

/// Makes `object` a camera on the city, with ears, shake and a LayerCulling for the settings.
Camera& AddCityCamera(Object& object);

/// The camera on foot, with a disabled VehicleCamera on the same object. The HUD gives it its
/// crosshair, scope and buttons.
Corvane::CameraHandler& AddCameraRig(Scene& scene);

/// The camera behind the player's car, switched off.
CarCamera& AddCarCamera(Scene& scene);

/// The flight over the city that greets a new player: inactive, with the state "Start".
Animator& AddIntroRig(Scene& scene);

}  // namespace content
