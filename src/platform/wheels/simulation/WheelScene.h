#pragma once

#include <vector>

#include "platform/scene/World.h"
#include "platform/wheels/simulation/Undercarriage.h"

namespace platform {

/// The live wheel colliders, grouped by their bodies. It steps them ahead of the simulation.
class WheelScene : public System {
public:
    WheelScene();

    void Add(WheelCollider& wheel) { newcomers.emplace_back(wheel); }
    void Remove(WheelCollider& wheel);

private:
    void Mount(WheelCollider& wheel);
    void Step();

    /// Mounted at the next step, by when a tree that is being put together has its body.
    std::vector<Ref<WheelCollider>> newcomers;
    std::vector<Undercarriage> undercarriages;
};

}  // namespace platform
