#pragma once

#include "content/art/people/PersonLook.h"
#include "platform/render/Mesh.h"

namespace content {

/// A whole person at rest. Its bone numbers are those of `Bone`. Any thread may build one.
MeshPtr BuildPersonMesh(const PersonShape& shape);

}  // namespace content
