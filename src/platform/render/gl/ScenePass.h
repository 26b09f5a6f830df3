#pragma once

#include <optional>

#include "platform/render/gl/ShadowPass.h"
#include "platform/render/view/Lighting.h"

namespace platform {

class Placement;

/// Draws what one camera sees.
class ScenePass {
public:
    explicit ScenePass(Gpu& gpu);

    /// Works out what to draw, and draws the shadow map; that changes the bound frame buffer.
    void Prepare(const Camera& camera);
    /// Draws what has been prepared into the bound frame buffer.
    void Run(const Camera& camera);
    /// Has the driver ready to draw in `material` into the bound frame buffer, glowing and not if
    /// it glows at times.
    /// A driver finishes compiling only at the first draw, which would make a frame stumble.
    void WarmUp(Material material, bool skinned);

private:
    Shader::Switches SwitchesFor(const Material& material, bool skinned, bool shadowed) const;
    const Shader& Dress(const Material& material, const Shader::Switches& switches);
    void Submit(const Draw& draw);
    void SetLight(const Shader& shader, const Draw& draw, const Placement& placement) const;
    void SetHaze(const Shader& shader, const Material& material) const;

    Gpu& gpu;
    ShadowPass shadowPass;
    DrawList list;
    Lighting lighting;
    GpuMesh shapes;
    GpuMesh emptyTriangle;
    std::optional<View> view;
    std::optional<Shadows> shadows;
};

}  // namespace platform
