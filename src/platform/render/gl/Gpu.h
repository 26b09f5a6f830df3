#pragma once

#include <map>

#include "platform/render/Graphics.h"
#include "platform/render/gl/CopyCache.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/GpuTexture.h"
#include "platform/render/gl/Shader.h"

namespace platform {

/// What the passes share: the shaders, the copies of meshes and textures, and the fixed state.
class Gpu {
public:
    enum class Depth { Ignore, Test, TestAndWrite };
    enum class Faces { Front, Back, Both };

    CopyCache<Mesh, GpuMesh> meshes;
    CopyCache<Texture, GpuTexture> textures;
    Graphics::Statistics statistics;

    Gpu();

    /// Makes the variant current, with the blending that goes with it.
    const Shader& Use(const Shader::Switches& switches);
    /// Makes a pass's own program current, without blending.
    void UseOwn(GLuint program);
    void SetDepth(Depth depth);
    void SetFaces(Faces faces);
    /// Moves surfaces away from the eye, by so many pixels' worth of their slope; 0 leaves them.
    void SetDepthOffset(float pixels);
    /// Clears colour and depth of what is bound, which is `size` pixels large.
    void Begin(IVec2 size, Color background);
    void Draw(const GpuMesh& mesh, int firstIndex, int indexCount);
    /// Draws what covers no pixel, to have the driver ready its state; it counts as no draw.
    void DrawUnseen(const GpuMesh& mesh, int firstIndex, int indexCount);
    /// Lets a software renderer's threads start on what has been drawn so far. Draws hand over
    /// by themselves once enough of them wait.
    void HandOver();

private:
    std::map<Shader::Switches, Shader> shaders;
    const Shader* current = nullptr;
    int waitingTriangles = 0;
    int waitingUnseen = 0;
    bool software;
};

}  // namespace platform
