#include "platform/physics/simulation/ContactReview.h"

#include "platform/physics/Collider.h"
#include "platform/physics/simulation/Touch.h"

namespace platform {
namespace {

/// The least height of the normal of a surface that a walker's feet grip.
constexpr btScalar kGroundNormalHeight = 0.75;
/// An edge that stands out of a surface by less is a seam.
constexpr btScalar kSeamMetres = 0.005;
/// Far enough for the solver to take no notice.
constexpr btScalar kDisarmedMetres = 10;

/// A contact of a sphere or capsule, from its side.
struct RoundTouch {
    int fixtureId;
    btManifoldPoint* point;
    btVector3 onOther;
    btVector3 normal;  ///< Away from the other.
};

void Disarm(btManifoldPoint& point) {
    point.m_distance1 = kDisarmedMetres;
    point.m_appliedImpulse = point.m_appliedImpulseLateral1 = point.m_appliedImpulseLateral2 = 0;
}

bool IsWalker(const Fixture& fixture) {
    return fixture.GetRigid() && fixture.GetRigid()->IsWalker();
}

bool Slips(const Fixture& fixture, const btVector3& normal) {
    return IsWalker(fixture) && normal.y() < kGroundNormalHeight;
}

void SetMaterial(const Touch& touch) {
    const Collider& a = touch.a.collider;
    const Collider& b = touch.b.collider;
    const btVector3& normal = touch.point.m_normalWorldOnB;
    const bool slips = Slips(touch.a, normal) || Slips(touch.b, -normal);
    touch.point.m_combinedFriction = slips ? 0 : std::min(a.Friction(), b.Friction());
}

bool IsRoundOnScenery(const Fixture& fixture, const Fixture& other) {
    return fixture.GetVolume().GetShape().IsRound() && !other.GetRigid();
}

/// The edge of the next box or triangle lies in the surface that the shape already rests on, so it
/// cannot be hit; yet its slanted normal would make the shape hop. At a true bend, each of the two
/// contacts stands out of the other's plane by about as much.
bool IsSeam(const RoundTouch& edge, const RoundTouch& surface) {
    const btVector3 offset = edge.onOther - surface.onOther;
    const btScalar edgeHeight = offset.dot(surface.normal);
    const btScalar surfaceHeight = -offset.dot(edge.normal);
    return edgeHeight < kSeamMetres && surfaceHeight > 2 * std::max(edgeHeight, 1e-6);
}

void DisarmSeams(std::vector<RoundTouch>& touches) {
    std::ranges::sort(touches, {}, &RoundTouch::fixtureId);
    for (const RoundTouch& edge : touches) {
        const auto others =
            std::ranges::equal_range(touches, edge.fixtureId, {}, &RoundTouch::fixtureId);
        const auto hides = [&](const RoundTouch& surface) { return IsSeam(edge, surface); };
        if (std::ranges::any_of(others, hides)) Disarm(*edge.point);
    }
}

}  // namespace

void ForgetWalkersContacts(btDispatcher& dispatcher) {
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        if (manifold.getNumContacts() == 0 || !Touch::IsAwake(manifold)) continue;
        const Touch touch{manifold, 0};
        if (IsWalker(touch.a) || IsWalker(touch.b)) manifold.clearManifold();
    }
}

void ReviewContacts(btDispatcher& dispatcher, const LayerMatrix& layers) {
    std::vector<RoundTouch> round;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        if (!Touch::IsAwake(manifold)) continue;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const Touch touch{manifold, i};
            btManifoldPoint& point = touch.point;
            SetMaterial(touch);
            if (!layers.Collide(touch.a.Layer(), touch.b.Layer())) {
                Disarm(point);
            } else if (IsRoundOnScenery(touch.a, touch.b)) {
                round.push_back(
                    {touch.a.Id(), &point, point.m_positionWorldOnB, point.m_normalWorldOnB});
            } else if (IsRoundOnScenery(touch.b, touch.a)) {
                round.push_back(
                    {touch.b.Id(), &point, point.m_positionWorldOnA, -point.m_normalWorldOnB});
            }
        }
    }
    DisarmSeams(round);
}

}  // namespace platform
