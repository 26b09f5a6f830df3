#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// The start of a route: it shadows the vehicle that it follows across the ground, and its
/// navigation agent keeps it on the roads. Its own height is kept.
class CarNavMesh : public Component {
public:
    /// The object followed; none while no route runs.
    Ref<Object> car;
    /// Found at start.
    Ref<NavAgent> agent;
    /// The last path query from here failed, so the agent is put back on the vehicle.
    bool setDest = false;
    /// The agent has been put on the vehicle once. It stays set.
    bool first = false;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Corvane
