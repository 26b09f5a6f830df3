#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/simulation/MassSpread.h"

namespace platform {

class Fixture;
class Link;
class PhysicsScene;

/// 0 for each frozen axis and 1 for each other.
inline Vec3 Freedom(Axes frozen) {
    return {!frozen.x, !frozen.y, !frozen.z};
}

/// A live body as the physics scene knows it. The Body keeps the state between steps, so Bullet's
/// counterpart can be thrown away on any change and built again before the next step. A kinematic
/// body that nothing can touch has none.
class Rigid {
public:
    Rigid(Body& body, PhysicsScene& scene);
    ~Rigid();

    /// Null unless the body is live.
    static Rigid* Of(const Ref<Body>& body) { return body ? body->rigid.get() : nullptr; }

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    void MovePart(const Fixture& solid);
    void Invalidate();
    /// Builds the counterpart, if one is needed.
    void Refresh();
    /// The counterpart, built even if it was not needed so far.
    btRigidBody& Counterpart();

    const MassSpread& Spread();
    /// By the index that Bullet reports in a contact.
    Fixture& Part(int index) const;
    bool IsWalker() const { return walker; }
    bool IsAsleep() const { return simulated && !body.kinematic && !simulated->isActive(); }
    void Wake();
    /// Stops the body and lets it sleep at once, even in mid-air.
    void Sleep();

    void BeforeStep();
    /// After that of every body above it.
    void AfterStep();

    Body& body;
    const int id;
    /// The joints that are built on the counterpart.
    std::vector<Link*> links;

private:
    void Build();
    void Dismantle();
    btTransform PlaceOfPart(const Fixture& solid) const;
    btTransform CentreAt(const Pose& objectPose) const;
    void FollowObject();
    void Accelerate();
    void StopAtFirstObstacle();

    PhysicsScene& scene;
    std::vector<Fixture*> solids;
    std::vector<Fixture*> triggers;
    std::optional<MassSpread> spread;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> simulated;
    /// The counterpart's origin, along the object's axes.
    Vec3 centre{0};
    /// The object's pose when the two last agreed.
    Pose agreed;
    bool walker = false;
    bool queued = false;
};

}  // namespace platform
