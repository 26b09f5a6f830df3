/*
 * Draws the shape at the local origin under the object's transform, so it moves, turns and scales
 * along. The optional ray is given in world positions instead.
 */
#include "population/roads/GizmoObject.h"

#include "platform/render/Gizmos.h"

void GizmoObject::OnDrawGizmos() {
    const Gizmos::Style style = wireMode ? Gizmos::Style::Wire : Gizmos::Style::Solid;
    if (gizmoShape == GizmoShape::Cube) {
        Gizmos::Box(Vec3{0}, Vec3{gizmoSize}, gizmoColor, style, Owner().LocalToWorld());
    } else {
        Gizmos::Sphere(Vec3{0}, gizmoSize, gizmoColor, style, Owner().LocalToWorld());
    }
    if (!drawRay) return;
    Gizmos::Line(Owner().Position(), Owner().Position() + Owner().Forward() * rayLength,
                 gizmoColor);
}
