/*
 * Keeps each renderer's index in its slot, so that adding and removing need no search and doing
 * either twice changes nothing.
 */
#include "platform/render/view/RenderScene.h"

#include "platform/render/Renderer.h"

namespace platform {

void RenderScene::Add(Renderer& renderer) {
    if (renderer.slot >= 0) return;
    renderer.slot = static_cast<int>(renderers.size());
    renderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    if (renderer.slot < 0) return;
    renderers[renderer.slot] = renderers.back();
    renderers.back()->slot = renderer.slot;
    renderers.pop_back();
    // Comes last, because `renderer` may itself have been the back one, whose slot was just
    // written.
    renderer.slot = -1;
}

}  // namespace platform
