#pragma once

#include <memory>
#include <vector>

#include "game/Prelude.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Mesh.h"

namespace Corvane {

class CarNavMesh;

/// The way to a job's stop zone, as a flat band along the roads. Each frame it asks the navigation
/// mesh for the way from `point` to `target` and lays its mesh along the corners. The object's
/// MeshRenderer draws it in world space, so the object stays at the origin, lifted a little.
class CarLine : public Component {
public:
    /// Where the route ends; none while no route runs.
    Ref<Object> target;
    /// The route's start.
    Ref<CarNavMesh> point;
    /// Reused for every query.
    NavPath path;
    /// Across the band, in metres.
    float width = 1;

    /// Empties the band and ends the route: `target` and the followed object of `point` are
    /// cleared.
    void Clear();
    /// Lays the band along the corners of `path`. With fewer than two corners the band is left as
    /// it was.
    void LineRender();

    /// The band as it was last laid.
    const Mesh& Band() const { return *_mesh; }

    void OnCreate() override;
    void OnFrame() override;

private:
    std::shared_ptr<Mesh> _mesh;
    // One entry for each vertex, two to a corner, kept while the number of corners stays the same.
    std::vector<Vec3> _positions;
    std::vector<Color> _colors;
    std::vector<Vec2> _uv;
    /// Six to a stretch between corners.
    std::vector<std::uint32_t> _indices;
};

}  // namespace Corvane
