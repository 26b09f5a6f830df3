#pragma once

#include <tuple>
#include <vector>

#include "platform/physics/simulation/ContactTracker.h"
#include "platform/physics/simulation/Dynamics.h"
#include "platform/physics/simulation/Fixture.h"
#include "platform/physics/simulation/LayerMatrix.h"
#include "platform/physics/simulation/Link.h"
#include "platform/physics/simulation/Rigid.h"
#include "platform/physics/simulation/TriggerTracker.h"
#include "platform/scene/World.h"

namespace platform {

/// A world's physics. Bullet finds and solves the contacts of solids. Queries and triggers use two
/// trees of single colliders instead, which can be brought up to date at any moment.
class PhysicsScene final : public System {
public:
    PhysicsScene();

    static PhysicsScene& Current() { return World::Use<PhysicsScene>(); }

    int NewId() { return ++lastId; }
    void SetLayersCollide(int first, int second, bool collide);
    void WakeBodiesIn(const Bounds& bounds) const;

    /// Has the collider's fixture refreshed by the next `Sync`.
    void Queue(Collider& collider) { staleColliders.emplace_back(collider); }
    /// Has the body's rigid refreshed before the next step.
    void Queue(Body& body) { staleBodies.emplace_back(body); }
    void NoteLinksChanged() { linksChanged = true; }
    /// Brings the trees up to date with the objects.
    void Sync();

    // A step visits only what is enlisted.
    void Enlist(Rigid& rigid);
    void Discharge(Rigid& rigid) { std::erase(rigids, &rigid); }
    void Enlist(Link& link);
    void Discharge(Link& link) { std::erase(links, &link); }

    LayerMatrix layers;
    FixtureTree solids;
    FixtureTree sensors;
    Dynamics dynamics;
    TriggerTracker triggers{*this};
    /// Runs after every `OnPhysicsStep`, ahead of the simulation: the wheels push their bodies
    /// here.
    std::function<void()> beforeStep;

private:
    void Step();
    void BuildWhatIsMissing();
    void MoveObjects();

    ContactTracker contacts;
    std::vector<Ref<Collider>> staleColliders;
    std::vector<Ref<Body>> staleBodies;
    std::vector<Rigid*> rigids;
    /// Kept from step to step, so that ordering the bodies by their depth allocates nothing.
    std::vector<std::tuple<int, int, Rigid*>> rigidsByDepth;
    std::vector<Link*> links;
    bool linksChanged = false;
    int lastId = 0;
};

}  // namespace platform
