#pragma once

#include "content/art/people/PersonLook.h"
#include "platform/render/Mesh.h"

namespace content {

/// A whole person at rest. Its bone numbers are those of `Bone`. Any thread may build one.
MeshPtr BuildPersonMesh(const PersonShape& shape);
/// The same person, in the same colours and on the same bones, with far fewer triangles: for one
/// seen from afar.
MeshPtr BuildFarPersonMesh(const PersonShape& shape);

}  // namespace content
