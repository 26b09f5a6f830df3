#pragma once

namespace content {

/// Says which layers touch and trigger which. To be called before any collider is built.
void SetUpCollisionLayers();

}  // namespace content
