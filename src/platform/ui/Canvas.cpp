/*
 * Fits the root of an interface tree to the screen, or to a fixed size in the world, and turns
 * pictures into meshes for the latter. On screen, the root's origin is the middle of the screen.
 * In the world, each batch gets a child with its own mesh and material, and `shown` remembers the
 * last picture so that showing it again costs no rebuild.
 */
#include "platform/ui/Canvas.h"

#include <span>

#include "platform/core/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/tree/UiSystem.h"

namespace platform {

namespace {

bool LookAlike(const Overlay& a, const Overlay& b) {
    const auto sameCorner = [](const Overlay::Corner& first, const Overlay::Corner& second) {
        return first.position == second.position && first.uv == second.uv &&
               first.color == second.color;
    };
    return std::ranges::equal(a.corners, b.corners, sameCorner) &&
           std::ranges::equal(a.batches, b.batches, {}, &Overlay::Batch::texture,
                              &Overlay::Batch::texture);
}

/// A batch's corners lie side by side in its overlay.
MeshPtr MeshOf(const Overlay& picture, std::span<const std::uint32_t> indices) {
    auto mesh = std::make_shared<Mesh>();
    // Indices 4 to 7 take corners 4 to 7 and become 0 to 3. `indices` must not be empty, since
    // `minmax` needs an element.
    const auto [first, last] = std::ranges::minmax(indices);
    for (const Overlay::Corner& corner :
         std::span{picture.corners}.subspan(first, last - first + 1)) {
        mesh->vertices.push_back({Vec3{corner.position, 0}, -kForward, corner.uv, corner.color});
    }
    for (const std::uint32_t index : indices) mesh->indices.push_back(index - first);
    mesh->Commit();
    return mesh;
}

}  // namespace

float Canvas::ScreenScale() {
    const Vec2 ratio = Vec2{Screen::Size()} / kReferenceSize;
    // The smaller ratio makes both sides fit: 1600 by 720 pixels give min(1.25, 1) = 1, so the
    // canvas is 1600 by 720 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnCreate() {
    UiRect& root = UiRect::Of(Owner());
    root.canvas = this;
    root.UpdateTree();
}

void Canvas::OnEnable() {
    World::Use<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
    World::Use<UiSystem>().Remove(*this);
    if (inWorld) ShowInWorld({});
    // The widgets may stay live, but no input reaches them any more.
    for (const Ref<Widget>& widget : Owner().GetAllInChildren<Widget>()) {
        // Letting go can raise events whose listeners destroy a later widget, so each reference is
        // checked when its turn comes.
        if (widget) widget->LetGo();
    }
}

Rect Canvas::Fit() const {
    if (inWorld) return {worldSize * -0.5f, worldSize * 0.5f};
    const Vec3 scale{ScreenScale()};
    const Vec2 centre = Vec2{Screen::Size()} * 0.5f;
    if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
    if (Owner().Position() != Vec3{centre, 0}) Owner().SetPosition({centre, 0});
    // At 1920 by 1080 the scale is 1.5 and this is (-640, -360) to (640, 360).
    return {-centre / scale.x, centre / scale.x};
}

Affine Canvas::ToScreen() const {
    if (inWorld) return {};
    return {{ScreenScale(), 0}, {0, ScreenScale()}, Vec2{Screen::Size()} * 0.5f};
}

void Canvas::ShowInWorld(const Overlay& picture) {
    if (LookAlike(picture, shown)) return;
    shown = picture;
    std::erase_if(layers, [](const Ref<MeshRenderer>& layer) { return !layer; });
    while (layers.size() < picture.batches.size()) {
        layers.emplace_back(Owner().AddChild("Canvas layer").Add<MeshRenderer>());
    }
    std::span<const std::uint32_t> indices = picture.indices;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Layers beyond the batches are switched off and kept for a later picture.
        layers[i]->SetEnabled(i < picture.batches.size());
        if (i >= picture.batches.size()) continue;
        const Overlay::Batch& batch = picture.batches[i];
        layers[i]->SetMesh(MeshOf(picture, indices.first(batch.indexCount)));
        layers[i]->SetMaterial(MakeMaterial({.texture = batch.texture,
                                             .blend = Material::Blend::Alpha,
                                             .lit = false,
                                             .twoSided = true,
                                             .order = static_cast<int>(i)}));
        // A batch gives only its count, so the indices must lie in batch order.
        indices = indices.subspan(batch.indexCount);
    }
}

}  // namespace platform
