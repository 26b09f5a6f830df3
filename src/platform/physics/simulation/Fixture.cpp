/*
 * Keeps a collider's entry in the query trees and in Bullet's world in line with its object.
 * Changes only set flags and queue the collider; Refresh then either rebuilds the entry with
 * Withdraw and Place or shifts it with Follow. Layer, trigger flag, body and scale are copied in
 * Place and hold until the next one, so a change to them needs NoteChange, save for scale, which
 * Refresh compares itself.
 */
#include "platform/physics/simulation/Fixture.h"

#include "platform/physics/Collider.h"
#include "platform/physics/simulation/PhysicsScene.h"
#include "platform/scene/Object.h"

namespace platform {

Fixture::Fixture(Collider& collider, PhysicsScene& scene) : collider(collider), scene(scene) {}

Fixture::~Fixture() = default;

Fixture* Fixture::Of(const Ref<Collider>& collider) {
    return collider && collider->fixture && collider->fixture->on ? collider->fixture.get()
                                                                  : nullptr;
}

void Fixture::SwitchOn() {
    on = true;
    // A fresh id keeps contacts from before and after a switch apart for colliders without a body.
    id = scene.NewId();
    NoteChange();
}

void Fixture::SwitchOff() {
    Withdraw();
    // Clearing `queued` makes Refresh ignore an entry that is still in the scene's queue.
    on = queued = restless = false;
}

void Fixture::NoteMove() {
    if (!on || queued) return;
    queued = true;
    scene.Queue(collider);
}

void Fixture::NoteChange() {
    // Set even if a move is already queued, which turns that refresh into a rebuild.
    changed = true;
    NoteMove();
}

void Fixture::Refresh() {
    if (!std::exchange(queued, false)) return;
    if (std::exchange(changed, false) || collider.Owner().Scale() != scale) {
        Withdraw();
        Place();
    } else if (IsPlaced()) {
        Follow();
    }
    scene.triggers.NoteRestless(*this);
}

void Fixture::Withdraw() {
    if (!IsPlaced()) return;
    // Tree() goes by `trigger` as it was when placed, so this must come before Place reads the new
    // value.
    Tree().Remove(std::exchange(leaf, nullptr));
    // Bodies that rested on it must wake, or they would hang in the air.
    if (!trigger) scene.WakeBodiesIn(volume->WorldBounds());
    if (rigid) std::exchange(rigid, nullptr)->Detach(*this);
    if (scenery) scene.dynamics.RemoveScenery(*scenery);
    scenery.reset();
}

Ref<Body> Fixture::GetBody() const {
    return rigid ? &rigid->body : nullptr;
}

void Fixture::Place() {
    scale = collider.Owner().Scale();
    const Shape shape = collider.ScaledShape();
    // Without triangles it stays unplaced: `leaf` is null, and Follow is not called.
    if (shape.kind == Shape::Kind::Mesh && (!shape.mesh || shape.mesh->indices.empty())) return;

    layer = collider.Owner().Layer();
    trigger = collider.IsTrigger();
    rigid = Rigid::Of(collider.AttachedBody());
    // Overlaps needs one convex side, so triggers are hulls and can be tested against exact
    // scenery.
    const auto form = rigid || trigger ? Volume::Form::Convex : Volume::Form::Exact;
    // Keeps the old volume if it still fits, which saves building a hull or triangle tree again.
    if (!volume || !volume->IsMadeOf(shape, form)) volume.emplace(shape, form);
    volume->MoveTo(collider.WorldPose());
    leaf = Tree().Insert(*this, volume->WorldBounds());

    const LayerMask partners = scene.layers.PartnersOf(layer);
    if (rigid) {
        poseInBody = MeasurePoseInBody();
        rigid->Attach(*this);
    } else if (!trigger && partners != 0) {
        scenery = std::make_unique<btCollisionObject>();
        scenery->setCollisionShape(&volume->BulletShape());
        scenery->setWorldTransform(volume->Transform());
        scenery->setUserPointer(this);
        scene.dynamics.AddScenery(*scenery, MaskOf(layer), partners);
        scene.WakeBodiesIn(volume->WorldBounds());
    }
}

void Fixture::Follow() {
    const Bounds before = volume->WorldBounds();
    volume->MoveTo(collider.WorldPose());
    Tree().Move(leaf, volume->WorldBounds());
    if (scenery) {
        scenery->setWorldTransform(volume->Transform());
        // Scenery is not in the world's list, so a step would not update its bounds.
        scene.dynamics.updateSingleAabb(scenery.get());
        scene.WakeBodiesIn(before);
        scene.WakeBodiesIn(volume->WorldBounds());
    } else if (rigid && !trigger) {
        const Pose pose = MeasurePoseInBody();
        // Unequal only if the part has moved within its body; the body's own motion leaves it
        // alone. The new pose is stored before MovePart runs.
        if (!IsSamePose(std::exchange(poseInBody, pose), pose)) rigid->MovePart(*this);
    }
}

/// From the local poses, which unlike the world's stay exactly the same while the body moves.
Pose Fixture::MeasurePoseInBody() const {
    Pose pose{collider.Centre() * scale};
    for (const Object* part = &collider.Owner(); part != &rigid->body.Owner();
         part = part->Parent().Get()) {
        // A local position counts in the parent's units: 1 under a parent of scale 2 is an offset
        // of 2.
        const Vec3 offset = part->LocalPosition() * part->Parent()->Scale();
        pose = {offset + part->LocalRotation() * pose.position,
                part->LocalRotation() * pose.rotation};
    }
    return pose;
}

FixtureTree& Fixture::Tree() const {
    return trigger ? scene.sensors : scene.solids;
}

}  // namespace platform
