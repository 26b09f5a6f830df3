/*
 * Builds a Bullet shape from a Shape once, then answers sweeps and overlaps against it wherever
 * MoveTo last put it. Cast takes the sweep into the volume's own space, chooses a way by kind and
 * form, and brings the hit back to the world. Primitives are swept by clamping to their core,
 * hulls and single triangles by GJK, and both share the loop in Advance. Overlaps compares the
 * Bullet shapes, margins included. A non-null `triangles` marks an exact mesh and steers both
 * tests.
 */
#include "platform/physics/query/Volume.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

namespace platform {
namespace {

/// Edges are rounded by this many metres. More would leave grooves between neighbouring boxes.
constexpr btScalar kMargin = 0.002;
/// A sweep this near to a surface has hit it.
constexpr btScalar kTouch = 1e-5;
constexpr int kMostAdvances = 32;

/// A sweep in a volume's own space.
struct LocalSweep {
    btVector3 origin;
    btVector3 direction;
    btScalar length;
    btScalar radius;

    btVector3 At(btScalar distance) const { return origin + direction * distance; }
};

struct LocalHit {
    btVector3 normal;
    btScalar distance;
};

/// Moves the sweep up to the nearest point's tangent plane, again and again. That never overshoots
/// a convex shape, and lands on a flat face in one go. The shape is a core padded by `padding`.
template <class NearestOnCore>
std::optional<LocalHit> Advance(const LocalSweep& sweep, btScalar padding,
                                const NearestOnCore& nearest) {
    // A sphere of radius 0.5 going from x = 5 towards a box face at x = 1 has a gap of 3.5, moves
    // by that, and finds no gap in the next round: a hit at 3.5.
    LocalHit hit{-sweep.direction, 0};
    for (int i = 0; i < kMostAdvances; ++i) {
        const btVector3 centre = sweep.At(hit.distance);
        const btVector3 away = centre - nearest(centre);
        const btScalar toCore = away.length();
        const btScalar gap = toCore - padding - sweep.radius;
        // Starting in contact is a miss. Past this line the first `toCore` is above zero, so it
        // can be divided by.
        if (i == 0 && gap <= 0) return {};
        // A ray ends on the core itself, where the offset is too short to give a direction, so the
        // normal of an earlier round stays.
        if (i == 0 || toCore > kTouch) hit.normal = away / toCore;
        if (i > 0 && gap < kTouch) return hit;

        // Metres of gap closed per metre travelled: a gap of 2 at 0.5 takes 4 metres. At zero or
        // less the sweep never crosses the tangent plane, and a convex shape lies wholly behind
        // it.
        const btScalar approach = -hit.normal.dot(sweep.direction);
        if (approach <= 0) return {};
        hit.distance += gap / approach;
        if (hit.distance > sweep.length) return {};
    }
    // A sweep that still has a gap after the last round counts as a miss.
    return {};
}

/// Between the cores of two shapes, without their margins. False if those overlap.
bool Separate(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b,
              const btTransform& placeOfB, btGjkEpaSolver2::sResults& gap) {
    return btGjkEpaSolver2::Distance(&a, placeOfA, &b, placeOfB, btVector3{1, 0, 0}, gap);
}

bool Touch(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b,
           const btTransform& placeOfB) {
    btGjkEpaSolver2::sResults gap;
    // The margin of a sphere or capsule is its radius: two spheres of radius 0.5 with centres 0.9
    // apart touch, as 0.9 is less than 1. Overlapping cores are settled first, without a distance.
    return !Separate(a, placeOfA, b, placeOfB, gap) || gap.distance < a.getMargin() + b.getMargin();
}

std::optional<LocalHit> CastAtConvex(const LocalSweep& sweep, const btConvexShape& shape) {
    const btSphereShape dot{0};
    return Advance(sweep, 0, [&](const btVector3& point) {
        const btTransform place{btMatrix3x3::getIdentity(), point};
        btGjkEpaSolver2::sResults gap;
        const bool apart = Separate(shape, btTransform::getIdentity(), dot, place, gap);
        // A point inside the shape is its own nearest point, so the gap is zero or less: a miss in
        // the first round, a hit in a later one.
        return apart ? gap.witnesses[0] : point;
    });
}

/// A sphere is a padded point and a capsule a padded line, so all three cores are boxes.
std::optional<LocalHit> CastAtPrimitive(const LocalSweep& sweep, const Shape& shape) {
    // Half extents of 0.5, 1, 0.5 and a radius of 0.5 leave the core 0, 0.5, 0. The point 2, 3, 0
    // is then clamped to 0, 0.5, 0.
    const btVector3 core = ToBullet(shape.halfExtents - shape.radius);
    return Advance(sweep, shape.radius, [&](btVector3 point) {
        point.setMax(-core);
        point.setMin(core);
        return point;
    });
}

template <class Visit>
class EachTriangle final : public btTriangleCallback {
public:
    explicit EachTriangle(Visit visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle{corners[0], corners[1], corners[2]};
        // Touch adds the margins, and with Bullet's default of 0.04 it would report triangles 4 cm
        // away.
        triangle.setMargin(0);
        visit(triangle);
    }

private:
    Visit visit;
};

// Keeps the nearest triangle that a ray meets from the front; those met from behind are passed
// through.
class NearestTriangle final : public btTriangleRaycastCallback {
public:
    explicit NearestTriangle(const LocalSweep& ray)
        : btTriangleRaycastCallback(ray.origin, ray.At(ray.length), kF_FilterBackfaces),
          length(ray.length) {}

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        hit = LocalHit{normal, fraction * length};
        // Bullet takes this as its new limit, so it reports only nearer triangles from here on,
        // and the last hit is the nearest.
        return fraction;
    }

    btScalar length;
    std::optional<LocalHit> hit;
};

std::optional<LocalHit> CastAtTriangles(LocalSweep sweep, btBvhTriangleMeshShape& mesh) {
    if (sweep.radius == 0) {
        NearestTriangle nearest{sweep};
        mesh.performRaycast(&nearest, nearest.m_from, nearest.m_to);
        return nearest.hit;
    }
    std::optional<LocalHit> nearest;
    EachTriangle each{[&](const btTriangleShape& triangle) {
        if (const auto hit = CastAtConvex(sweep, triangle)) {
            nearest = hit;
            // Makes Advance drop whatever lies farther: after a hit at 6, a triangle at 8 is a
            // miss. So the last hit stored is the nearest.
            sweep.length = hit->distance;
        }
    }};
    const btVector3 reach{sweep.radius, sweep.radius, sweep.radius};
    mesh.performConvexcast(&each, sweep.origin, sweep.At(sweep.length), -reach, reach);
    return nearest;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const Shape& shape) {
    // Bullet wants the distance between the centres of the two caps: a half extent of 1 and a
    // radius of 0.5 give 1.
    const btScalar spine = 2 * (shape.halfExtents[shape.axis] - shape.radius);
    if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(shape.radius, spine);
    if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.radius, spine);
    return std::make_unique<btCapsuleShape>(shape.radius, spine);
}

}  // namespace

Volume::Volume(const Shape& shape, Form form) : shape(shape), form(form) {
    switch (shape.kind) {
        case Shape::Kind::Box:
            // Bullet takes the margin out of the half extents to get the core, which would turn
            // negative in a thinner box. A half extent of 0 becomes 0.002.
            bulletShape = std::make_unique<btBoxShape>(
                ToBullet(glm::max(shape.halfExtents, static_cast<float>(kMargin))));
            bulletShape->setMargin(kMargin);
            break;
        case Shape::Kind::Sphere:
            bulletShape = std::make_unique<btSphereShape>(shape.radius);
            break;
        case Shape::Kind::Capsule: bulletShape = MakeCapsule(shape); break;
        case Shape::Kind::Mesh: BuildMeshShape(); break;
    }
}

// Defined here because the header only declares the Bullet types that the pointers delete.
Volume::~Volume() = default;

void Volume::BuildMeshShape() {
    const std::vector<Vec3> corners = shape.MeshCorners();
    if (form == Form::Convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // With `false` the bounds are not worked out anew for each point. recalcLocalAabb does it
        // once, after the margin that they include is set.
        for (const Vec3& corner : corners) hull->addPoint(ToBullet(corner), false);
        hull->optimizeConvexHull();
        hull->setMargin(kMargin);
        hull->recalcLocalAabb();
        bulletShape = std::move(hull);
        return;
    }
    // The Bullet shape only points to this mesh. The member is declared before `bulletShape`, and
    // so is destroyed after it.
    triangles = std::make_unique<btTriangleMesh>();
    // An incomplete last triangle is dropped: 7 corners give 2 triangles.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]),
                               ToBullet(corners[i + 2]));
    }
    bulletShape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

bool Volume::IsMadeOf(const Shape& otherShape, Form otherForm) const {
    return shape == otherShape && (form == otherForm || shape.kind != Shape::Kind::Mesh);
}

void Volume::MoveTo(const Pose& pose) {
    transform = ToBullet(pose);
    bounds = shape.BoundsAt(pose);
}

std::optional<SweepHit> Volume::Cast(const Sweep& sweep) const {
    // A vector times a matrix means the transpose, which undoes a rotation. Nothing is scaled, so
    // lengths, radii and distances are the same in both spaces.
    const LocalSweep local{transform.invXform(ToBullet(sweep.origin)),
                           ToBullet(sweep.direction) * transform.getBasis(), sweep.length,
                           sweep.radius};
    std::optional<LocalHit> hit;
    if (shape.kind != Shape::Kind::Mesh) {
        hit = CastAtPrimitive(local, shape);
    } else if (triangles) {
        hit = CastAtTriangles(local, static_cast<btBvhTriangleMeshShape&>(*bulletShape));
    } else {
        hit = CastAtConvex(local, static_cast<const btConvexShape&>(*bulletShape));
    }
    if (!hit) return {};
    // The distance is that of the sphere's centre, so the point touched lies one radius back along
    // the normal.
    return SweepHit{FromBullet(transform * (local.At(hit->distance) - hit->normal * local.radius)),
                    FromBullet(transform.getBasis() * hit->normal),
                    static_cast<float>(hit->distance)};
}

bool Volume::Overlaps(const Volume& other) const {
    // Swaps the two so that the convex one leads. Two exact meshes report no overlap.
    if (triangles) return !other.triangles && other.Overlaps(*this);
    const auto& convex = static_cast<const btConvexShape&>(*bulletShape);
    if (!other.triangles) {
        return Touch(convex, transform, static_cast<const btConvexShape&>(*other.bulletShape),
                     other.transform);
    }
    // The triangles stay in their mesh's space and the convex shape is brought there, so its
    // bounds can pick the few triangles to test.
    const btTransform inMesh = other.transform.inverseTimes(transform);
    btVector3 low, high;
    convex.getAabb(inMesh, low, high);
    bool touching = false;
    EachTriangle each{[&](const btTriangleShape& triangle) {
        // The walk cannot be stopped from here, so once one triangle touches, the others skip the
        // costly test.
        touching = touching || Touch(convex, inMesh, triangle, btTransform::getIdentity());
    }};
    static_cast<const btConcaveShape&>(*other.bulletShape).processAllTriangles(&each, low, high);
    return touching;
}

}  // namespace platform
