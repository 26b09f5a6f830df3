// The state machine: what each state does in a frame, and how he finds his way on foot.

#include "character/body/StatesManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/Gizmos.h"
#include "population/brain/AIManager.h"

namespace Corvane {
namespace {

// Shares of the body's full speed.
constexpr float kStrollPace = 0.2f;
constexpr float kLeavingPace = 0.3f;

/// An agent that wants less than this, in m/s, has arrived or has no path.
constexpr float kArrivedSpeed = 0.3f;
/// The share of the mesh's diagonal within which a random point must find the mesh.
constexpr float kWanderReach = 0.01f;
constexpr float kGazeMetres = 30;

constexpr float kFeelerMetres = 1;
constexpr float kFeelerHeight = 1.0f / 3;
// The layers must combine to exactly 0x4301. If one of them is renumbered, the assertion below
// stops the build.
constexpr LayerMask kFeelerMask =
    MaskOf(layers::kDefault, layers::kWheels, layers::kHumans, layers::kVehicles);
static_assert(kFeelerMask == 0x4301);
constexpr Color kFeelerColor{0, 0, 1, 1};

/// How far to the right he swerves.
float Swerve(bool left, bool ahead, bool right) {
    // With the way ahead open, one blocked side pushes him to the other: left alone gives 1, right
    // alone -1, both or neither 0.
    if (!ahead) return static_cast<float>(left - right);
    // With the way ahead shut, the left is tried first, even if the right is open too. A blocked
    // left sends him right by 1, or by 2 if all three feelers hit.
    if (!left) return -1;
    return right ? 2 : 1;
}

}  // namespace

// Sets the inputs that a state starts with; RunState does the work of the frames that follow.
// Asking for the present state again changes nothing, so a random pace is not drawn anew. Before
// `init` the request still goes through.
void AIManager::ChangeAIState(AIStates state) {
    if (state == aiState && init) return;
    aiState = state;
    StatesManager::InputVariables& inp = states->inp;
    switch (state) {
        case AIStates::stay:
        case AIStates::taxi: inp.moveAmount = 0; break;
        case AIStates::walk: inp.moveAmount = kStrollPace; break;
        case AIStates::run:
            navAgent->SetEnabled(false);
            states->anim->SetBool(states->hashAnim.sprint, true);
            inp.moveAmount = Random().Float(0.9f, 1.1f);
            break;
        case AIStates::fight:
            // UpdateDirection follows the agent's path while the agent is enabled. With it off, he
            // heads straight for his target instead.
            navAgent->SetEnabled(false);
            inp.moveAmount = m_moveAmount = 1;
            break;
        case AIStates::shoot:
            states->EquipRuntimeWeapon(hashWeapon);
            // A friend leaves here with his agent and `m_moveAmount` untouched.
            if (IsFriend()) {
                inp.moveAmount = 1;
                break;
            }
            navAgent->SetEnabled(false);
            inp.moveAmount = m_moveAmount =
                policeAI ? Random().Float(1, 1.2f) : Random().Float(0.9f, 1.1f);
            break;
        case AIStates::onFire:
            inp.moveAmount = 0;
            inp.moveDirection = Vec3{0};
            navAgent->SetEnabled(false);
            break;
        case AIStates::walkAway:
            LowerWeapon();
            // The direction is taken once, on entry. RunState does not call UpdateDirection in
            // this state, so he does not keep turning as the player moves.
            inp.moveDirection = AwayFrom(pl->Owner());
            inp.moveAmount = kLeavingPace;
            target = nullptr;
            fear = false;
            break;
        case AIStates::inCar:
        case AIStates::mission:
        case AIStates::follow: break;
    }
    // This has to come after the switch, since it overrides whatever pace the state has just set.
    if (alwaysStay) inp.moveAmount = m_moveAmount = 0;
}

void AIManager::TargetDeath(Fraction /*fract*/) {
    target = nullptr;
    // Stopped half-way out of a vehicle, he would be left there for good.
    if (IsFriend() || gettingIntoOut) return;
    if (navAgent->IsLive()) navAgent->SetStopped(true);
    // Entering `stay` zeroes only the amount, so the old direction has to be cleared here.
    states->inp.moveDirection = Vec3{0};
    ChangeAIState(AIStates::stay);
}

void AIManager::OnFrame() {
    if (!init || states->states.isDead) return;
    if (target) {
        const Vec3 toTarget = target->Owner().Position() - Owner().Position();
        // `mag` is the squared distance: an offset of (3, 0, 4) gives 25, and a `dir` of (0.6, 0,
        // 0.8). Without a target both keep their last values.
        mag = SqrLength(toTarget);
        dir = Normalize(toTarget);
    }
    delta = Clock::Delta();
    if (collTimer > 0) collTimer -= delta;
    RunState();
}

void AIManager::OnDrawGizmos() {
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const Ray ray = Feeler(side);
        Gizmos::Line(ray.origin, ray.PointAt(kFeelerMetres), kFeelerColor);
    }
}

// Runs one frame of the present state. Where CheckBlock is used it comes before the tick, so that
// the body moves with the swerve already added. UpdateDirection comes after the tick and so
// prepares the direction for the next frame.
void AIManager::RunState() {
    const auto tickAndAim = [this] {
        states->AITick(delta);
        AimPosition();
    };
    switch (aiState) {
        case AIStates::stay:
            states->AITick(delta);
            if (IsFriend()) break;
            AimPosition();
            UpdateDirection();
            break;
        case AIStates::walk: Wander(); break;
        case AIStates::run:
        case AIStates::walkAway:
            CheckBlock();
            tickAndAim();
            break;
        case AIStates::fight:
            CheckBlock();
            AIPunch(delta);
            tickAndAim();
            UpdateDirection();
            break;
        case AIStates::shoot:
            AIShoot();
            CheckBlock();
            tickAndAim();
            UpdateDirection();
            if (policeAI) Vision();
            break;
        case AIStates::inCar:
            AimPosition();
            Ride();
            break;
        case AIStates::onFire: break;
        case AIStates::mission: tickAndAim(); break;
        case AIStates::taxi:
            AimPosition();
            // GetInTaxi ticks the body itself while he walks to the door, so the tick below is
            // only for a passenger without a taxi.
            if (onTaxi) {
                GetInTaxi();
            } else {
                states->AITick(delta);
            }
            break;
        case AIStates::follow:
            AIShoot();
            tickAndAim();
            UpdateDirection();
            break;
    }
}

void AIManager::Wander() {
    // MuckAbout takes a low wanted speed for an arrival. Waiting until the path is ready keeps it
    // from drawing another destination in the meantime.
    if (!navAgent->IsLive() || navAgent->IsPathPending()) {
        states->inp.moveDirection = Vec3{0};
        return;
    }
    MuckAbout();
    states->AITick(delta);
    AimPosition();
    UpdateDirection();
}

void AIManager::MuckAbout() {
    if (Length(navAgent->DesiredVelocity()) >= kArrivedSpeed) return;
    // If the draw misses the pavement, the old destination stays and the next frame draws again.
    if (const auto point = GetRandomTargetPoint()) navAgent->SetDestination(*point);
}

std::optional<Vec3> AIManager::GetRandomTargetPoint() const {
    const auto [minBoundsPoint, maxBoundsPoint] = NavMesh::WorldBounds();
    const float boundsSize = Length(maxBoundsPoint - minBoundsPoint);
    const Vec3 point{Random().Float(minBoundsPoint.x, maxBoundsPoint.x),
                     Random().Float(minBoundsPoint.y, maxBoundsPoint.y),
                     Random().Float(minBoundsPoint.z, maxBoundsPoint.z)};
    // The point is drawn from the whole bounding box, height included, so it can lie far from any
    // pavement. For a flat mesh of 300 by 400 m the diagonal is 500 m, and pavement must lie
    // within 5 m of it.
    return NavMesh::Sample(point, boundsSize * kWanderReach, kPavementMask);
}

void AIManager::AimPosition() {
    StatesManager::InputVariables& inp = states->inp;
    // Without a target he looks straight ahead, and `rotateDirection` is left as it was.
    if (!target) {
        inp.aimPosition = Owner().Position() + Owner().Forward() * kGazeMetres;
        return;
    }
    inp.aimPosition = target->Owner().Position() + kUp;
    inp.rotateDirection = target->Owner().Position() - Owner().Position();
}

// The order of the cases matters: a friend follows the player whatever his agent does, and an
// enabled agent takes precedence over the straight line to the target. If no case applies, the
// last direction stands.
void AIManager::UpdateDirection() {
    if (IsFriend()) {
        FollowPlayer();
    } else if (navAgent->IsEnabled()) {
        states->inp.moveDirection = navAgent->DesiredVelocity();
    } else if (target) {
        states->inp.moveDirection = states->states.isAiming ? Vec3{0} : dir;
    }
}

// Casts three short rays and adds a sideways push to the direction he already has, so he veers
// instead of turning. With hits ahead and on the right, the push is one unit to his left.
void AIManager::CheckBlock() {
    const auto blocked = [this](float side) {
        const Ray ray = Feeler(side);
        return Physics::Raycast(ray.origin, ray.direction, kFeelerMetres, kFeelerMask).has_value();
    };
    states->inp.moveDirection += Owner().Right() * Swerve(blocked(-1), blocked(0), blocked(1));
}

/// `side` is -1 for half left, 0 for ahead and 1 for half right.
Ray AIManager::Feeler(float side) const {
    // The origin is raised off the ground by a third of a metre. A side of 1 gives the local
    // direction (0.71, 0, 0.71), 45 degrees to the right. OnDrawGizmos draws these same rays.
    return {Owner().Position() + kUp * kFeelerHeight,
            Owner().ToWorldDirection(Normalize(Vec3{side, 0, 1}))};
}

}  // namespace Corvane
