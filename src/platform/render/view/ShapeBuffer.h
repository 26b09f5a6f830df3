#pragma once

#include <array>
#include <span>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

class View;

/// Collects the world-space triangles that are made afresh for each view: sprites, bands,
/// particles.
class ShapeBuffer {
public:
    /// One cross-section of a band.
    struct Rib {
        Vec3 centre{0};
        Vec3 halfSpan{0};
        float u = 0;
        Color color;
    };

    const Mesh& Triangles() const { return mesh; }
    int IndexCount() const { return static_cast<int>(mesh.indices.size()); }
    void Clear();

    /// The corners run clockwise from the one at `uv.min`.
    void AddQuad(const std::array<Vec3, 4>& corners, Color color, const Rect& uv = kWholeTexture);
    void AddQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color,
                 const Rect& uv = kWholeTexture);
    /// Faces the camera, and stands far enough in front of `centre` to clear the lamp it is for.
    void AddGlow(const View& view, Vec3 centre, float size, Color color);
    /// Begins a band, or with `joined` carries on the one whose rib was added last.
    void AddRib(const Rib& rib, bool joined);

private:
    static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

    /// Makes a quad of the last four vertices.
    void IndexQuad(const std::array<std::uint32_t, 4>& clockwise);

    Mesh mesh;
};

}  // namespace platform
