/*
 * Owns the link that ties two bodies in the simulation, made in `OnCreate` and then switched on
 * and off.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/simulation/PhysicsScene.h"

namespace platform {

Joint::Joint(const JointSettings& settings) : settings(settings) {}

Joint::~Joint() = default;

void Joint::Configure(const JointSettings& value) {
    settings = value;
    // Before `OnCreate` there is nothing to capture; it reads these settings later.
    if (link) link->CaptureRestPose();
}

void Joint::OnCreate() {
    link = std::make_unique<Link>(*this, PhysicsScene::Current());
    link->CaptureRestPose();
}

void Joint::OnEnable() {
    link->SwitchOn();
}

void Joint::OnDisable() {
    link->SwitchOff();
}

}  // namespace platform
