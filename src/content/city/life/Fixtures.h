#pragma once

// What the small sites of the city are dressed with. None of it is drawn from afar.

#include <string_view>

#include "content/art/MeshBuilder.h"
#include "platform/render/Texture.h"

namespace content {

/// Shows the finished mesh on `object`, in its vertex colours.
void ShowFixture(Object& object, MeshBuilder& mesh);
/// The same for a mesh that many fixtures share.
void ShowFixture(Object& object, MeshPtr mesh);
/// The same for what lies flat on the ground.
void ShowMarkings(Object& object, MeshBuilder& mesh);

/// A picture that is read along the `parent`'s +z, and stays bright at night.
void AddSign(Object& parent, Vec3 centre, Vec2 size, TexturePtr picture);

/// A heading over a smaller line, in a frame, four times as wide as high.
TexturePtr PaintNotice(std::string_view heading, std::string_view line, Color ground, Color accent);

}  // namespace content
