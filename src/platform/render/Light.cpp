/*
 * Keeps the render scene's list of lights in the order in which they were enabled.
 */
#include "platform/render/Light.h"

#include "platform/render/view/RenderScene.h"

namespace platform {

void Light::OnEnable() {
    RenderScene::Current().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderScene::Current().lights, this);
}

}  // namespace platform
