#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class WheelCollider;

/// Draws on the ground while the wheel collider on its object slips. The marks of all wheels share
/// one mesh, in which the newest replace the oldest.
class SkidMarks final : public Component {
public:
    float width = 0.22f;
    /// The slip at which a mark begins to show.
    float threshold = 0.3f;

    /// The pieces of mark that lie in the world.
    static int Count();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override { end.reset(); }

    /// One end of a piece of mark.
    struct Edge {
        Vec3 centre{0};
        Vec3 halfWidth{0};
        float strength = 0;
    };

private:
    Ref<WheelCollider> wheel;
    std::optional<Edge> end;
};

}  // namespace platform
