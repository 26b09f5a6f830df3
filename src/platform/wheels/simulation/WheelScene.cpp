/*
 * Groups wheel colliders by the body they hang on and steps each group from the physics scene's
 * beforeStep hook. A new wheel waits in a list until the next step mounts it, so Remove has to
 * look in both places.
 */
#include "platform/wheels/simulation/WheelScene.h"

#include "platform/physics/Body.h"
#include "platform/physics/simulation/PhysicsScene.h"
#include "platform/scene/Object.h"
#include "platform/wheels/WheelCollider.h"

namespace platform {

WheelScene::WheelScene() {
    PhysicsScene::Current().beforeStep = [this] { Step(); };
}

void WheelScene::Remove(WheelCollider& wheel) {
    std::erase(newcomers, &wheel);
    for (Undercarriage& each : undercarriages) each.Unmount(wheel);
    std::erase_if(undercarriages, [](const Undercarriage& each) { return each.IsEmpty(); });
}

void WheelScene::Mount(WheelCollider& wheel) {
    const Ref<Body> body = wheel.Owner().GetInParents<Body>();
    // A wheel with no body above it is dropped, and is not tried again until it is added anew.
    if (!body) return;
    const auto found = std::ranges::find(undercarriages, body, &Undercarriage::GetBody);
    (found != undercarriages.end() ? *found : undercarriages.emplace_back(body)).Mount(wheel);
}

void WheelScene::Step() {
    for (const Ref<WheelCollider>& wheel : newcomers) Mount(*wheel);
    newcomers.clear();
    for (Undercarriage& each : undercarriages) each.Step();
}

}  // namespace platform
