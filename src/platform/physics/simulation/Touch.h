#pragma once

#include <btBulletCollisionCommon.h>

#include "platform/physics/simulation/Fixture.h"
#include "platform/physics/simulation/Rigid.h"

namespace platform {

/// One of Bullet's contact points, with the colliders that it lies between.
struct Touch {
    Touch(btPersistentManifold& manifold, int index)
        : point(manifold.getContactPoint(index)),
          a(FixtureOf(*manifold.getBody0(), point.m_index0)),
          b(FixtureOf(*manifold.getBody1(), point.m_index1)) {}

    static bool IsAwake(const btPersistentManifold& manifold) {
        return manifold.getBody0()->isActive() || manifold.getBody1()->isActive();
    }

    static Fixture& FixtureOf(const btCollisionObject& object, int part) {
        void* owner = object.getUserPointer();
        return btRigidBody::upcast(&object) ? static_cast<Rigid*>(owner)->Part(part)
                                            : *static_cast<Fixture*>(owner);
    }

    btManifoldPoint& point;  ///< Its normal points from `b` to `a`.
    Fixture& a;
    Fixture& b;
};

}  // namespace platform
