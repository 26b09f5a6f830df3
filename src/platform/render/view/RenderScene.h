#pragma once

#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/scene/World.h"

namespace platform {

/// Whatever turns the scene into pictures, if anything does.
class PictureMaker : public Tracked {
public:
    virtual void DrawIntoTarget(const Camera& camera) = 0;
    /// A renderer has been created, and may be drawn at any time from now on.
    virtual void Expect(const Renderer& renderer) = 0;
};

/// The live cameras, renderers and lights. Each takes itself off its list before it goes.
class RenderScene : public System {
public:
    static RenderScene& Current() { return World::Use<RenderScene>(); }

    Ref<PictureMaker> pictureMaker;
    /// In the order in which they came to life.
    std::vector<Camera*> cameras;
    std::vector<const Light*> lights;

    const std::vector<Renderer*>& Renderers() const { return renderers; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

private:
    std::vector<Renderer*> renderers;
};

}  // namespace platform
