#pragma once

#include <memory>
#include <vector>

#include "game/Prelude.h"
#include "platform/render/Mesh.h"

namespace Corvane {

class CameraHandler;

/// Draws an arc as a ribbon, through the mesh renderer of its object.
class PathPreview : public Component {
public:
    float width = 0.1f;
    float fade = 2;  ///< Metres over which the ribbon fades in.
    /// In the world. Fewer than two draw nothing.
    std::vector<Vec3> points;

    void OnCreate() override;
    void OnFrame() override;

private:
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
    Ref<CameraHandler> cam;
};

}  // namespace Corvane
