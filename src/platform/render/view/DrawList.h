#pragma once

#include <span>
#include <vector>

#include "platform/Fwd.h"
#include "platform/render/view/ShapeBuffer.h"

namespace platform {

/// One call to the graphics card. It points into the scene, and so lasts only while a view is
/// drawn.
struct Draw {
    const Material* material = nullptr;
    /// Null for a piece of the list's shapes.
    const MeshPtr* mesh = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
    /// Into the list's transforms: one for a plain mesh, or the bones of a skinned one.
    int firstTransform = 0;
    int boneCount = 0;
    Bounds bounds;
};

/// What a view shows, in the order that draws it fastest and blends it rightly.
class DrawList {
public:
    /// Everything that `view` shows.
    void Gather(const View& view, bool withGizmos);
    void Clear();
    /// Draws `mesh` with the renderer's transforms and material, for a shadow map: in no order.
    void AddCaster(const MeshRenderer& renderer, const MeshPtr& mesh, const Bounds& bounds) {
        AddMesh(renderer, mesh, bounds);
    }
    /// The lowest point of what is drawn lit.
    float LowestLit() const;

    const std::vector<Draw>& Draws() const { return draws; }
    const Mesh& Shapes() const { return shapes.Triangles(); }
    const Mat4& TransformOf(const Draw& draw) const { return transforms[draw.firstTransform]; }
    std::span<const Mat4> BonesOf(const Draw& draw) const {
        return std::span{transforms}.subspan(draw.firstTransform, draw.boneCount);
    }

private:
    /// In the order of drawing. The backdrop comes late, to fill only the pixels that are left.
    enum class Phase { Solid, Ground, Cutout, Decal, Backdrop, Blended };

    struct Candidate {
        const Renderer* renderer;
        Bounds bounds;
        Phase phase;
        int order;
        float rank;
        int arrival;
    };

    static Phase PhaseOf(const Material& material, const Bounds& bounds);

    void Nominate(const View& view, const Renderer& renderer, const Bounds& bounds);
    void AddMesh(const MeshRenderer& renderer, const MeshPtr& mesh, const Bounds& bounds);
    /// Draws the shapes from `firstIndex` on, together with those before them if they look alike.
    void AddShapes(int firstIndex, const Material& material, const Bounds& bounds);
    void AddLampGlows(const View& view);
    void AddGizmos(const View& view);

    std::vector<Candidate> candidates;
    std::vector<Draw> draws;
    /// The first is the identity, for the shapes.
    std::vector<Mat4> transforms;
    ShapeBuffer shapes;
};

}  // namespace platform
