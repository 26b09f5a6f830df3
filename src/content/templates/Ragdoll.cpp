/*
 * Gives a skeleton what it needs to fall limp: a body and a collider for each larger bone, and
 * joints that limit how far it bends. Hips, spine and head are set up one by one, and the limbs
 * come from a table that is run through once for each side. Bodies must exist before the joints
 * that refer to them, so the work goes from the hips outwards.
 */
#include "content/templates/Ragdoll.h"

#include "content/art/people/Rig.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"

namespace content {
namespace {

using enum Bone;

/// In degrees about x, y and z; for a limb, as on the right side.
using Swing = std::array<JointRange, 3>;

// A row serves both sides: its bones are named on the left, its swing is given for the right. A
// parent's row has to stand before its child's, because `Join` fetches the parent's Body.
struct Limb {
    Bone bone;
    Bone parent;
    float massKg;
    float radius;
    float length;
    Swing swing;
};

// The masses are closer to one another than in life, which keeps the joints tight.
constexpr Limb kLimbs[] = {
    {LeftUpperArm, Spine, 4, 0.05f, 0.29f, {{{-140, 60}, JointRange::Within(65), {-25, 85}}}},
    {LeftForearm, LeftUpperArm, 4, 0.045f, 0.38f, {{{-130, 0}}}},
    {LeftThigh, Hips, 7, 0.075f, 0.42f, {{{-95, 20}, JointRange::Within(25), {-10, 40}}}},
    {LeftShin, LeftThigh, 6, 0.065f, 0.5f, {{{0, 125}}}},
};

constexpr Swing kWaist{{{-20, 45}, JointRange::Within(25), JointRange::Within(20)}};
constexpr Swing kNeck{{{-35, 40}, JointRange::Within(50), JointRange::Within(25)}};
constexpr float kAngularDrag = 4;

template <class Volume, class... Measures>
void AddBody(Object& bone, float massKg, Measures... measures) {
    Body& body = bone.Add<Body>();
    body.SetMass(massKg);
    body.SetAngularDrag(kAngularDrag);
    // Kinematic and without an active collider, so that physics leaves the bone to the animation
    // for now.
    body.SetKinematic(true);
    bone.Add<Volume>(measures...).SetEnabled(false);
}

void Join(Object& bone, Object& parent, const Swing& swing) {
    bone.Add<Joint>(JointSettings{.connected = parent.Get<Body>(), .angular = swing});
}

}  // namespace

void AddRagdoll(const Skeleton& skeleton) {
    const auto at = [&](Bone bone) -> Object& { return *skeleton[IndexOf(bone)]; };
    AddBody<BoxCollider>(at(Hips), 9, Vec3{0.3f, 0.17f, 0.2f}, Vec3{0});
    AddBody<BoxCollider>(at(Spine), 10, Vec3{0.26f, 0.37f, 0.22f}, Vec3{0, 0.2f, 0});
    AddBody<CapsuleCollider>(at(Head), 5, 0.1f, 0.25f, Vec3{0, 0.09f, 0});
    Join(at(Spine), at(Hips), kWaist);
    Join(at(Head), at(Spine), kNeck);

    for (const Side side : rig::kSides) {
        for (const Limb& limb : kLimbs) {
            Object& bone = at(OnSide(side, limb.bone));
            // The bone runs down its own y axis from the joint, so the centre lies half a length
            // below: -0.21 for a thigh of 0.42.
            AddBody<CapsuleCollider>(bone, limb.massKg, limb.radius, limb.length,
                                     Vec3{0, -limb.length / 2, 0});
            Swing swing = limb.swing;
            // Mirrors the swing about z: an upper arm's -25 to 85 becomes -85 to 25.
            if (side == Side::Left) swing[2] = {-swing[2].high, -swing[2].low};
            // Relies on `Bone` listing the trunk up to the head before any limb. Those parents are
            // taken as they are, the others on the limb's own side.
            Join(bone, at(limb.parent <= Head ? limb.parent : OnSide(side, limb.parent)), swing);
        }
    }
}

}  // namespace content
