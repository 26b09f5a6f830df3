/*
 * Turns Bullet's contact points into enter, stay and exit notices for pairs of bodies or scenery.
 * Update runs first and merges the points of a step into one meeting per pair; SendNotices then
 * compares what touches now with what has been announced. The meetings outlive the step, and their
 * `touching` and `announced` flags carry the state between the two calls.
 */
#include "platform/physics/simulation/ContactTracker.h"

#include "platform/physics/Physics.h"
#include "platform/physics/simulation/Touch.h"

namespace platform {
namespace {

constexpr btScalar kTouchingMetres = 0.005;

// Colliders of one body share its id, so their contacts fall into one meeting.
int IdOfWhole(const Fixture& fixture) {
    return fixture.GetRigid() ? fixture.GetRigid()->id : fixture.Id();
}

Vec3 VelocityOf(const Party& party) {
    return party.body ? party.body->Velocity() : Vec3{0};
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher) {
    // Record sets the flag again for each pair still in contact. Whatever stays false is ended by
    // SendNotices.
    for (auto& [key, meeting] : meetings) meeting.touching = false;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        // All the points of a manifold lie between the same two bodies, or a body and scenery.
        Meeting* meeting = nullptr;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            // A point with a wider gap still counts if the solver had to push on it. A disarmed
            // point, put 10 metres apart, fails the distance test.
            if (point.getDistance() < kTouchingMetres || point.getAppliedImpulse() > 0) {
                Record({manifold, i}, Touch::IsAwake(manifold), meeting);
            }
        }
    }
}

void ContactTracker::SendNotices() {
    // Exits go first, so that whoever passes from one thing to the next ends up touching.
    for (auto entry = meetings.begin(); entry != meetings.end();) {
        if (entry->second.touching) {
            ++entry;
            continue;
        }
        Tell(entry->second, &Component::OnContactExit);
        entry = meetings.erase(entry);
    }
    for (auto& [key, meeting] : meetings) {
        // `announced` stays as it is here, so a meeting that never had its enter gets no exit
        // either.
        if (!meeting.first.collider || !meeting.second.collider) continue;
        if (!std::exchange(meeting.announced, true)) {
            Tell(meeting, &Component::OnContactEnter);
        } else if (meeting.awake) {
            // Sleeping pairs keep their meeting but get no stay notices.
            Tell(meeting, &Component::OnContactStay);
        }
    }
}

void ContactTracker::Tell(const Meeting& meeting, void (Component::*hook)(const Contact&)) {
    if (!meeting.announced) return;
    // Both sides hear of the same meeting with the vectors turned round: if the first moves at 3
    // along x towards a still second, it is told -3 and the second is told 3.
    const auto tell = [&](const Party& own, const Party& other, float sign) {
        const Contact contact{.own = own.collider,
                              .other = other.collider,
                              .otherObject = other.bodyObject,
                              .otherBody = other.body,
                              .point = meeting.point,
                              .normal = sign * meeting.normal,
                              .relativeVelocity = sign * meeting.relativeVelocity,
                              .impulse = sign * meeting.impulse};
        own.Tell([&](Component& listener) { (listener.*hook)(contact); });
    };
    tell(meeting.first, meeting.second, 1);
    tell(meeting.second, meeting.first, -1);
}

void ContactTracker::Record(const Touch& touch, bool awake, Meeting*& known) {
    // Bullet may list a pair either way round. Ordering by id gives one key for both.
    const bool inOrder = IdOfWhole(touch.a) < IdOfWhole(touch.b);
    const Fixture& first = inOrder ? touch.a : touch.b;
    const Fixture& second = inOrder ? touch.b : touch.a;
    // Bullet's normal points from b to a, so after the swap it points from the second party to the
    // first.
    const Vec3 normal = FromBullet(touch.point.m_normalWorldOnB) * (inOrder ? 1.0f : -1.0f);

    // A new entry starts unannounced. Map entries do not move, so the pointer stays good for the
    // manifold's other points.
    if (!known) known = &meetings[{IdOfWhole(first), IdOfWhole(second)}];
    Meeting& meeting = *known;
    // The first point of a step sets the parties, place, normal and speed. Later ones, even from
    // other manifolds, only add their impulse: four points of 2 along the same normal make 8.
    if (!std::exchange(meeting.touching, true)) {
        meeting.first = Party{first};
        meeting.second = Party{second};
        meeting.point = FromBullet(touch.point.getPositionWorldOnB());
        meeting.normal = normal;
        meeting.relativeVelocity = VelocityOf(meeting.second) - VelocityOf(meeting.first);
        meeting.impulse = Vec3{0};
        meeting.awake = awake;
    }
    meeting.impulse += normal * static_cast<float>(touch.point.getAppliedImpulse());
}

}  // namespace platform
