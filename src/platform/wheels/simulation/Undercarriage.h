#pragma once

#include <vector>

#include "platform/wheels/simulation/Tyre.h"

namespace platform {

/// The wheels of one body. Their tyres are solved together, so that they do not fight each other.
class Undercarriage {
public:
    explicit Undercarriage(Ref<Body> body) : body(body) {}

    Ref<Body> GetBody() const { return body; }
    bool IsEmpty() const { return wheels.empty(); }
    void Mount(WheelCollider& wheel);
    void Unmount(WheelCollider& wheel);

    void Step();

private:
    /// Casts the wheel's ray. Returns the impulse of its spring, which is not yet applied.
    Vec3 Suspend(WheelCollider& wheel) const;
    bool IsDriven() const;
    /// Counts the steps of standing still, and tells when they are enough.
    bool HasSettled();

    Ref<Body> body;
    std::vector<Ref<WheelCollider>> wheels;
    int stillSteps = 0;
    // Kept between steps for their memory only.
    std::vector<Vec3> lifts;
    std::vector<Tyre> tyres;
};

}  // namespace platform
