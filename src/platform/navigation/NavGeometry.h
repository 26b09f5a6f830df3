#pragma once

#include <vector>

#include "platform/Fwd.h"
#include "platform/core/LayerMask.h"
#include "platform/navigation/NavArea.h"
#include "platform/physics/Shape.h"

namespace platform {

/// What a navigation mesh is baked from. Plain data: any thread may fill it, except by `Gather`.
struct NavGeometry {
    /// Its top can be walked on. Nothing inside a closed one can.
    struct Solid {
        std::vector<Vec3> corners;  ///< Three for each triangle.
        Bounds bounds;
        NavArea area = NavArea::Pavement;
    };

    /// An upright box that gives the ground inside it its area. A later one overrides an earlier.
    struct Volume {
        Vec3 centre{0};
        Vec3 size{0};
        float yaw = 0;
        NavArea area = NavArea::Pavement;
    };

    std::vector<Solid> solids;
    std::vector<Volume> volumes;

    void AddBox(const Pose& pose, Vec3 size, NavArea area = NavArea::Pavement);
    void AddMesh(const Pose& pose, MeshPtr mesh, NavArea area = NavArea::Pavement);
    /// A round shape counts as the box around it.
    void AddShape(const Pose& pose, const Shape& shape, NavArea area);
    /// Adds the enabled solid colliders without a body on and below `root`, which may be dormant.
    void Gather(const Object& root, LayerMask layers);
    /// The same for every loaded scene.
    void Gather(LayerMask layers);
};

}  // namespace platform
