#pragma once

#include <memory>
#include <optional>

#include "platform/physics/Shape.h"
#include "platform/physics/query/BulletMath.h"
#include "platform/physics/query/Sweep.h"

class btCollisionShape;
class btTriangleMesh;

namespace platform {

/// A shape at a place in the world, and the exact tests against it.
class Volume {
public:
    /// Whether a mesh stands for its hull or for its triangles.
    enum class Form { Convex, Exact };

    Volume(const Shape& shape, Form form);
    ~Volume();

    bool IsMadeOf(const Shape& otherShape, Form otherForm) const;
    void MoveTo(const Pose& pose);

    const Shape& GetShape() const { return shape; }
    btCollisionShape& BulletShape() const { return *bulletShape; }
    const btTransform& Transform() const { return transform; }
    const Bounds& WorldBounds() const { return bounds; }

    /// Misses if the sweep starts inside.
    std::optional<SweepHit> Cast(const Sweep& sweep) const;
    /// One of the two must be convex.
    bool Overlaps(const Volume& other) const;

private:
    void BuildMeshShape();

    Shape shape;
    Form form;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> bulletShape;
    btTransform transform = btTransform::getIdentity();
    Bounds bounds;
};

}  // namespace platform
