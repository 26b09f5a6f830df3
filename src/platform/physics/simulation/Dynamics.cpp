/*
 * Sets up Bullet's world and runs it one fixed step at a time. Scenery is put straight into the
 * broad phase, so the caller must report its moves and remove it before it is destroyed. Each step
 * finds the contacts, lets `reviewContacts` change them, and only then solves.
 */
#include "platform/physics/simulation/Dynamics.h"

#include "platform/core/Clock.h"

namespace platform {
namespace {

/// Resting things sink in this far, which keeps their contacts from coming and going.
constexpr btScalar kRestingDepthMetres = 0.001;

bool IsDynamic(const btBroadphaseProxy& proxy) {
    return !static_cast<const btCollisionObject*>(proxy.m_clientObject)
                ->isStaticOrKinematicObject();
}

}  // namespace

btDefaultCollisionConstructionInfo CollisionPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return pools;
}

Dynamics::Dynamics(std::function<void()> reviewContacts)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration),
      reviewContacts(std::move(reviewContacts)) {
    // Makes needBroadphaseCollision decide which pairs exist at all.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    // Marks Bullet's warning about pairs of static bodies as already given. The call replaces all
    // flags, so the default relative threshold for breaking contacts goes off too.
    dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    setForceUpdateAllAabbs(false);
    ground.forceActivationState(ISLAND_SLEEPING);

    btContactSolverInfo& info = getSolverInfo();
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_linearSlop = kRestingDepthMetres;
    // Overlap is always undone by moving, never by speed, so that it throws nothing.
    info.m_splitImpulsePenetrationThreshold = 0;
}

void Dynamics::AddScenery(btCollisionObject& scenery, LayerMask layers, LayerMask partners) {
    btVector3 low, high;
    const btCollisionShape& shape = *scenery.getCollisionShape();
    shape.getAabb(scenery.getWorldTransform(), low, high);
    // Bullet skips a pair when both sides sleep, so a sleeping body on scenery costs no contact
    // search.
    scenery.forceActivationState(ISLAND_SLEEPING);
    scenery.setBroadphaseHandle(broadphase.createProxy(low, high, shape.getShapeType(), &scenery,
                                                       static_cast<int>(layers),
                                                       static_cast<int>(partners), &dispatcher));
}

void Dynamics::RemoveScenery(btCollisionObject& scenery) {
    // Also drops the pairs of the object and their contacts.
    broadphase.destroyProxy(scenery.getBroadphaseHandle(), &dispatcher);
}

void Dynamics::ForgetContactsOf(btCollisionObject& object) {
    // The pairs themselves stay, so the next step can find their contacts afresh.
    getPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

void Dynamics::Step() {
    // With 0 substeps Bullet makes exactly one step of the given length and saves up no time.
    stepSimulation(Clock::kStepSeconds, 0);
}

bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // One direction is enough for masks from LayerMatrix, which keeps both sides alike.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           (IsDynamic(*a) || IsDynamic(*b));
}

void Dynamics::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    reviewContacts();
}

}  // namespace platform
