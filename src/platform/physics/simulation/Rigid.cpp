/*
 * Builds and discards the Bullet body that stands for a Body. Attaching or detaching a solid
 * throws the counterpart away and queues the body, and Refresh builds a new one before the next
 * step; moving a solid only edits the compound in place. Only a rigid with a counterpart is
 * enlisted in the scene, which is why the step's methods can use it unchecked.
 */
#include "platform/physics/simulation/Rigid.h"

#include "platform/physics/simulation/PhysicsScene.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

constexpr btScalar kSleepMetresPerSecond = 0.08;
constexpr btScalar kSleepRadiansPerSecond = 0.25;

}  // namespace

Rigid::Rigid(Body& body, PhysicsScene& scene) : body(body), id(scene.NewId()), scene(scene) {}

Rigid::~Rigid() {
    Dismantle();
    for (const std::vector<Fixture*>* fixtures : {&solids, &triggers}) {
        while (!fixtures->empty()) {
            // The loop relies on Withdraw to take the fixture off this list.
            fixtures->back()->NoteChange();
            fixtures->back()->Withdraw();
        }
    }
}

void Rigid::Attach(Fixture& fixture) {
    // Triggers add neither mass nor contacts, so the counterpart can stay.
    if (fixture.IsTrigger()) return triggers.push_back(&fixture);
    solids.push_back(&fixture);
    spread.reset();
    Invalidate();
}

void Rigid::Detach(Fixture& fixture) {
    std::erase(triggers, &fixture);
    if (std::erase(solids, &fixture) == 0) return;
    spread.reset();
    Invalidate();
}

void Rigid::MovePart(const Fixture& solid) {
    if (!simulated) return;
    // The compound's children lie in the order of the solids. Part counts on that too.
    const auto index = std::ranges::find(solids, &solid) - solids.begin();
    compound->updateChildTransform(static_cast<int>(index), PlaceOfPart(solid));
    scene.dynamics.updateSingleAabb(simulated.get());
    Wake();
}

void Rigid::Invalidate() {
    Dismantle();
    // However many changes come before the next Refresh, the body is queued once.
    if (!std::exchange(queued, true)) scene.Queue(body);
}

void Rigid::Refresh() {
    queued = false;
    if (!simulated && (!body.kinematic || !solids.empty())) Build();
}

btRigidBody& Rigid::Counterpart() {
    if (!simulated) Build();
    return *simulated;
}

const MassSpread& Rigid::Spread() {
    // Syncing may attach or detach solids and so reset the spread, hence it comes before the test.
    scene.Sync();
    if (!spread) spread = MassSpread::Of(solids);
    return *spread;
}

Fixture& Rigid::Part(int index) const {
    // Bullet reports -1 for a shape without parts, which becomes 0 here. There must be at least
    // one solid.
    return *solids[std::clamp(index, 0, static_cast<int>(solids.size()) - 1)];
}

void Rigid::Wake() {
    if (simulated) simulated->activate();
}

void Rigid::Sleep() {
    body.Halt();
    if (!simulated) return;
    simulated->setLinearVelocity({0, 0, 0});
    simulated->setAngularVelocity({0, 0, 0});
    simulated->forceActivationState(ISLAND_SLEEPING);
}

void Rigid::Build() {
    centre = body.CentreOfMass();
    agreed = body.Owner().WorldPose();
    // An upright capsule that cannot turn counts as a walker: AfterStep lets the simulation add
    // nothing to its upward speed.
    walker = body.frozenRotation == kAllAxes && !solids.empty() &&
             solids.front()->GetVolume().GetShape().kind == Shape::Kind::Capsule;

    compound = std::make_unique<btCompoundShape>(false);
    LayerMask layers = 0;
    LayerMask partners = 0;
    for (const Fixture* solid : solids) {
        compound->addChildShape(PlaceOfPart(*solid), &solid->GetVolume().BulletShape());
        // The masks are unions over all parts, so two bodies may be paired though the parts that
        // meet belong to layers that do not collide.
        layers |= MaskOf(solid->Layer());
        partners |= scene.layers.PartnersOf(solid->Layer());
    }

    // Bullet takes an inertia of zero for an axis that cannot be turned.
    const Vec3 inertia = body.kinematic ? Vec3{0} : body.Inertia() * Freedom(body.frozenRotation);
    btRigidBody::btRigidBodyConstructionInfo info{body.kinematic ? 0 : body.mass, nullptr,
                                                  compound.get(), ToBullet(inertia)};
    info.m_startWorldTransform = CentreAt(agreed);
    info.m_linearSleepingThreshold = kSleepMetresPerSecond;
    info.m_angularSleepingThreshold = kSleepRadiansPerSecond;
    simulated = std::make_unique<btRigidBody>(info);
    // Accelerate adds gravity itself, so Bullet must not add it again.
    simulated->setFlags(BT_DISABLE_WORLD_GRAVITY);
    simulated->setLinearFactor(ToBullet(Freedom(body.frozenPosition)));
    // Touch reads this back to get from a contact to its fixture.
    simulated->setUserPointer(this);
    if (body.kinematic) {
        simulated->setCollisionFlags(simulated->getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    scene.dynamics.addRigidBody(simulated.get(), static_cast<int>(layers),
                                static_cast<int>(partners));
    scene.Enlist(*this);
}

// Links go first, since their constraints point at the body; each one strikes itself off the list,
// which ends the loop. The compound goes last, because the body points at it.
void Rigid::Dismantle() {
    if (!simulated) return;
    while (!links.empty()) links.back()->Dismantle();
    scene.Discharge(*this);
    scene.dynamics.removeRigidBody(simulated.get());
    simulated.reset();
    compound.reset();
}

btTransform Rigid::PlaceOfPart(const Fixture& solid) const {
    return ToBullet(Pose{solid.PoseInBody().position - centre, solid.PoseInBody().rotation});
}

// An unturned object at (0, 5, 0) with its centre at (0, 1, 0) puts the counterpart at (0, 6, 0).
btTransform Rigid::CentreAt(const Pose& objectPose) const {
    return ToBullet(objectPose) * ToBullet(Pose{centre});
}

}  // namespace platform
