#pragma once

#include "platform/input/Devices.h"

namespace platform {

/// The keys and the mouse as the controls' bindings see them in one frame.
class BoundKeys {
public:
    explicit BoundKeys(const Devices& devices) : devices(devices) {}

    bool Held(Key key) const { return Counts(key) && devices.IsHeld(key); }
    bool Pressed(Key key) const { return Counts(key) && devices.ThisFrame().pressed.Has(key); }
    /// In pixels; zero while the mouse is free.
    Vec2 MouseMovement() const { return devices.ThisFrame().capturedMovement; }

    /// True for the first to ask in this frame.
    bool Claim(Key key) {
        const bool first = !claimed.Has(key);
        claimed.Set(key);
        return first;
    }

private:
    bool Counts(Key key) const {
        return !IsMouseButton(key) || (devices.MouseIsCaptured() && devices.WasCaptured(key));
    }

    const Devices& devices;
    KeySet claimed;
};

}  // namespace platform
