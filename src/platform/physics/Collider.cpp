/*
 * Ties a component to its fixture in the physics scene. The first `OnEnable` makes the fixture,
 * later ones switch it on again, and changes to the object or the shape reach it as notes.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Body.h"
#include "platform/physics/simulation/PhysicsScene.h"
#include "platform/scene/Object.h"

namespace platform {

Collider::Collider(Vec3 centre) : centre(centre) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    Reshape(trigger, value);
}

Bounds Collider::WorldBounds() const {
    return ScaledShape().BoundsAt(WorldPose());
}

Ref<Body> Collider::AttachedBody() const {
    for (const Object* above = &Owner(); above; above = above->Parent().Get()) {
        const Ref<Body> body = above->Get<Body>();
        // A disabled body is passed over, and the search goes on upwards.
        if (body && body->IsEnabled()) return body;
    }
    return {};
}

Pose Collider::WorldPose() const {
    return {Owner().ToWorldPoint(centre), Owner().Rotation()};
}

void Collider::OnCreate() {
    WatchObject();
}

void Collider::OnEnable() {
    if (!fixture) fixture = std::make_unique<Fixture>(*this, PhysicsScene::Current());
    fixture->SwitchOn();
}

void Collider::OnDisable() {
    fixture->SwitchOff();
}

void Collider::OnDestroy() {
    // Overlaps end here, while the fixture still exists; the destructor frees it.
    if (fixture) PhysicsScene::Current().triggers.EndOverlapsOf(*fixture);
}

void Collider::OnObjectChanged(Change change) {
    // The object is watched from `OnCreate`, which can be before there is a fixture.
    if (!fixture) return;
    if (change == Change::Moved) {
        fixture->NoteMove();
    } else {
        fixture->NoteChange();
    }
}

void Collider::Invalidate() {
    if (fixture) fixture->NoteChange();
}

}  // namespace platform
