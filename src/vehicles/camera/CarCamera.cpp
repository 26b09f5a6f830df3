/*
 * Switches the view and the ear together, and skips whichever is not found.
 */
#include "vehicles/camera/CarCamera.h"

#include "platform/audio/SoundListener.h"
#include "platform/render/Camera.h"

void CarCamera::SetOn(bool on) {
    if (const auto view = Owner().GetInChildren<Camera>()) view->SetEnabled(on);
    if (const auto ear = Owner().GetInChildren<SoundListener>()) ear->SetEnabled(on);
}
