/*
 * Holds a mesh or an overlay as GL buffers; Upload must come before Draw, as it fills them and
 * sets the index type.
 */
#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Overlay.h"
#include "platform/render/gl/GlName.h"

namespace platform {

/// Triangles on the graphics card.
class GpuMesh {
public:
    void Upload(const Mesh& mesh);
    void Upload(const Overlay& overlay);
    void Draw(int firstIndex, int indexCount) const;

private:
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer skin;
    GlBuffer indices;
    // Applies to the first mesh upload only.
    GLenum usage = GL_STATIC_DRAW;
    GLenum indexType = GL_UNSIGNED_INT;
};

}  // namespace platform
