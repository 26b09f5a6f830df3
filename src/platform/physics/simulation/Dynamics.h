#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>

#include "platform/core/LayerMask.h"

namespace platform {

/// Room made at once for the contacts between pairs of bodies, and for the ways of finding them.
/// A drive through the city with its traffic meets about 70 pairs at once and a fight about 50; a
/// street filled with 70 vehicles and a hundred people about 1200. Beyond these, each one more
/// comes from the heap, and goes back to it when its pair parts.
btDefaultCollisionConstructionInfo CollisionPools();

/// What Bullet's world is built on, and so must outlive it.
struct DynamicsParts {
    btDefaultCollisionConfiguration configuration{CollisionPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world. Gravity, drag and kinematic motion are left to the bodies themselves.
class Dynamics final : private DynamicsParts,
                       private btOverlapFilterCallback,
                       public btDiscreteDynamicsWorld {
public:
    /// `reviewContacts` runs in each step between finding the contacts and solving them.
    explicit Dynamics(std::function<void()> reviewContacts);

    /// Scenery goes into the broad phase only, since a step walks the world's list several times.
    void AddScenery(btCollisionObject& scenery, LayerMask layers, LayerMask partners);
    void RemoveScenery(btCollisionObject& scenery);
    void ForgetContactsOf(btCollisionObject& object);
    /// An immovable body to tie joints to.
    btRigidBody& Ground() { return ground; }

    void Step();

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void performDiscreteCollisionDetection() override;
    void saveKinematicState(btScalar) override {}

    std::function<void()> reviewContacts;
    btRigidBody ground{0, nullptr, nullptr};
};

}  // namespace platform
