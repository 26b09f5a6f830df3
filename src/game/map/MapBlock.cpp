/*
 * Pulls the root of whatever stays in the trigger back to the limit on one axis: 960 becomes 950,
 * and -960 becomes -950.
 */
#include "game/map/MapBlock.h"

#include "platform/physics/Collider.h"

namespace {

constexpr float kWorldEdge = 950;

}  // namespace

void MapBlock::OnTriggerStay(Collider& other) {
    Object& root = other.Owner().Root();
    Vec3 position = root.Position();
    float& coordinate = X ? position.x : position.z;
    if (std::abs(coordinate) <= kWorldEdge) return;
    coordinate = Clamp(coordinate, -kWorldEdge, kWorldEdge);
    root.SetPosition(position);
}
