/*
 * Keeps a renderer's material and enters it in the render scene while it is enabled.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/view/RenderScene.h"
#include "platform/render/view/View.h"

namespace platform {

void Renderer::SetMaterial(MaterialPtr value) {
    material = std::move(value);
    // The new material may be shared, so the next `OwnMaterial` must copy it before anyone changes
    // it.
    ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
    if (!ownsMaterial) material = MakeMaterial(material ? *material : Material{});
    ownsMaterial = true;
    return *material;
}

bool Renderer::IsVisible() const {
    if (!IsLive()) return false;
    return std::ranges::any_of(RenderScene::Current().cameras, [this](const Camera* camera) {
        Bounds bounds;
        // Cameras that draw into a target do not count, since they are not screen cameras.
        return !camera->target && View{*camera}.Shows(*this, bounds);
    });
}

void Renderer::OnCreate() {
    if (const Ref<PictureMaker> maker = RenderScene::Current().pictureMaker) maker->Expect(*this);
}

void Renderer::OnEnable() {
    RenderScene::Current().Add(*this);
}

void Renderer::OnDisable() {
    RenderScene::Current().Remove(*this);
}

}  // namespace platform
