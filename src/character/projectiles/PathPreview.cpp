/*
 * Rebuilds a ribbon each frame from the points that its owner supplies, with two vertices per
 * point and two triangles per segment. The width follows the camera's up direction.
 */
#include "character/projectiles/PathPreview.h"

#include "character/control/CameraHandler.h"
#include "game/hub/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace Corvane {

void PathPreview::OnCreate() {
    Owner().Get<MeshRenderer>()->SetMesh(_mesh);
    cam = GameManager::instance->playerCamera;
}

void PathPreview::OnFrame() {
    _mesh->vertices.clear();
    _mesh->indices.clear();
    // A single point has to count as none, as the division by count - 1 below would otherwise be
    // by zero.
    const auto count = static_cast<std::uint32_t>(points.size() < 2 ? 0 : points.size());
    const Vec3 halfWidth = cam->mainCamera->Owner().Up() * (width / 2);
    float travelled = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i > 0) {
            travelled += Distance(points[i - 1], points[i]);
            // The segment from point 0 to point 1 uses vertices 0 to 3, as the triangles 0, 1, 3
            // and 3, 2, 0.
            const std::uint32_t first = 2 * (i - 1);
            _mesh->indices.insert(_mesh->indices.end(),
                                  {first, first + 1, first + 3, first + 3, first + 2, first});
        }
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        // With a fade of 2, a point half a metre along gets an alpha of 0.25.
        const Rgba8 color = ToBytes(kWhite.WithAlpha(travelled < fade ? travelled / fade : 1));
        _mesh->vertices.push_back(
            {Owner().ToLocalPoint(points[i] - halfWidth), kUp, {0, along}, color});
        _mesh->vertices.push_back(
            {Owner().ToLocalPoint(points[i] + halfWidth), kUp, {1, along}, color});
    }
    _mesh->Commit();
}

}  // namespace Corvane
