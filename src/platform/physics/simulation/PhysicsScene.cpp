/*
 * Runs a world's physics step and holds the lists of what it has to visit. Changes to colliders,
 * bodies and links are only noted when they happen, and are worked off in Sync and
 * BuildWhatIsMissing. A step then hands the objects' state to Bullet, simulates, moves the objects
 * and sends the notices last, when its own work is done.
 */
#include "platform/physics/simulation/PhysicsScene.h"

#include "platform/physics/simulation/ContactReview.h"

namespace platform {
namespace {

int DepthOf(const Object& object) {
    int depth = 0;
    // A root has a depth of 0, its child 1.
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsScene::PhysicsScene()
    : dynamics([this] { ReviewContacts(*dynamics.getDispatcher(), layers); }) {
    RunAt(Stage::Simulation, [this] { Step(); });
}

void PhysicsScene::SetLayersCollide(int first, int second, bool collide) {
    if (layers.Collide(first, second) == collide) return;
    layers.Set(first, second, collide);
    const auto renew = [&](Fixture& fixture) {
        if (InMask(fixture.Layer(), MaskOf(first, second))) fixture.NoteChange();
    };
    solids.ForEach(renew);
    sensors.ForEach(renew);
}

void PhysicsScene::WakeBodiesIn(const Bounds& bounds) const {
    if (rigids.empty()) return;
    solids.Within(bounds, [](const Fixture& fixture) {
        if (fixture.GetRigid()) fixture.GetRigid()->Wake();
    });
}

void PhysicsScene::Sync() {
    if (staleColliders.empty()) return;
    for (const Ref<Collider>& collider : staleColliders) {
        // The collider may have lost its fixture since it was queued.
        if (Fixture* fixture = Fixture::Of(collider)) fixture->Refresh();
    }
    staleColliders.clear();
    solids.Balance();
    sensors.Balance();
}

void PhysicsScene::Enlist(Rigid& rigid) {
    rigids.push_back(&rigid);
    NoteLinksChanged();
}

void PhysicsScene::Enlist(Link& link) {
    links.push_back(&link);
    NoteLinksChanged();
}

void PhysicsScene::Step() {
    // Goes first, so that accelerations added here are used up in this very step.
    if (beforeStep) beforeStep();
    Sync();
    BuildWhatIsMissing();
    for (Rigid* rigid : rigids) rigid->BeforeStep();
    ForgetWalkersContacts(*dynamics.getDispatcher());
    dynamics.Step();
    contacts.Update(*dynamics.getDispatcher());
    MoveObjects();
    // The objects have just moved, and the triggers must be tested where they are now.
    Sync();
    triggers.Update();

    triggers.SendNotices();
    contacts.SendNotices();
}

void PhysicsScene::BuildWhatIsMissing() {
    // The list is emptied before the loop, so a body queued meanwhile waits for the next step
    // instead of growing the list under it.
    for (const Ref<Body>& body : std::exchange(staleBodies, {})) {
        if (Rigid* rigid = Rigid::Of(body)) rigid->Refresh();
    }
    // Bodies go before links: building one sets this flag, so links that lost their constraint
    // with the old counterpart get it back in the same step.
    if (!std::exchange(linksChanged, false)) return;
    for (Link* link : links) link->Refresh();
}

/// Parents go first, because moving an object carries off all that is below it.
void PhysicsScene::MoveObjects() {
    // Those of one depth keep their order: the second key makes the sort a stable one.
    rigidsByDepth.clear();
    for (int order = 0; Rigid * rigid : rigids)
        rigidsByDepth.emplace_back(DepthOf(rigid->body.Owner()), order++, rigid);
    std::ranges::sort(rigidsByDepth);
    for (const auto& [depth, order, rigid] : rigidsByDepth) rigid->AfterStep();
}

}  // namespace platform
