#pragma once

#include "game/Prelude.h"

enum class GizmoShape { Cube, Sphere };

/// A marker for the developer, drawn while gizmos are on.
class GizmoObject : public Component {
public:
    GizmoShape gizmoShape = GizmoShape::Cube;
    Color gizmoColor = kWhite;
    float gizmoSize = 1;
    bool wireMode = false;
    bool drawRay = false;
    float rayLength = 1;

    void OnDrawGizmos() override;
};
