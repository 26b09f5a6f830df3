#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/physics/Joint.h"

namespace platform {

class PhysicsScene;
class Rigid;

/// A joint as the physics scene knows it.
class Link {
public:
    Link(Joint& joint, PhysicsScene& scene) : joint(joint), scene(scene) {}

    void CaptureRestPose();
    void SwitchOn();
    void SwitchOff();
    /// Builds Bullet's constraint, if it is missing and the bodies call for one.
    void Refresh();
    void Dismantle();
    void Wake();

private:
    void SetRanges(btScalar frictionTorque);

    Joint& joint;
    PhysicsScene& scene;
    Ref<Body> ownBody;
    bool tiedToWorld = false;
    /// The joint's frame at rest, in metres along the axes of each side's object.
    btTransform inOwn;
    btTransform inConnected;
    // These are present together, except that the world has no rigid.
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    Rigid* own = nullptr;
    Rigid* connected = nullptr;
};

}  // namespace platform
