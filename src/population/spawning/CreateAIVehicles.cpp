// Traffic and police vehicles, on the waypoints of the roads.

#include "character/body/StatesManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/PolicePools.h"
#include "population/spawning/CreateAI.h"
#include "population/spawning/DestroyGameObject.h"
#include "population/spawning/Headcount.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/boarding/Seating.h"
#include "vehicles/parts/BikeComponents.h"

namespace Corvane {
namespace {

/// Where a waypoint is looked for: metres from the player, and whether in his view.
struct Band {
    float from;
    float to;
    bool inView;
};

constexpr Band kNewTraffic{60, 90, false};
constexpr Band kPoliceAhead{90, 150, true};
constexpr Band kPoliceBehind{40, 80, false};

/// By the number of stars.
constexpr int kForceOnWheels[]{0, 1, 2, 2, 3};
// The square of 160 m. That is beyond the 150 m at which a police vehicle may still appear, so
// that a new one is not cleared away at once.
constexpr float kChaseClearSquared = 25600;
// Strayed traffic is brought back to between 80 and 110 m.
constexpr float kReturnFromSquared = 6400;
constexpr float kReturnToSquared = 12100;
constexpr float kRetrySeconds = 1;
constexpr float kBetweenReturnsSeconds = 2;

Ref<Node> WaypointIn(const CreateAI& spawner, const Band& band) {
    // NodeDistance compares squares, which spares it the roots: 60 to 90 m is passed as 3600 to
    // 8100.
    return spawner.NodeDistance(band.from * band.from, band.to * band.to, band.inView);
}

/// Whatever it was doing elsewhere would carry it off the road.
void Halt(const Object& vehicle) {
    Body& body = *vehicle.Get<Body>();
    body.SetVelocity(Vec3{0});
    body.SetAngularVelocity(Vec3{0});
}

/// A vehicle as good as new, whoever left it with its doors open or due to be cleared away.
Object& TakeVehicle(PoolObjs pool, const Object& waypoint, Headcount::Of count) {
    Object& vehicle = *PoolerForAI::instance->TakeFromPool(pool, waypoint.Position(), kNoRotation);
    Headcount::Join(vehicle, count);
    Halt(vehicle);
    // A bike has no CarComponents, hence the check.
    if (const auto parts = vehicle.Get<CarComponents>()) parts->ShutDoors();
    // Computes `dis` afresh from clearDistance; a value written during an earlier use would
    // otherwise persist through the pool.
    vehicle.Get<DestroyGameObject>()->Init();
    return vehicle;
}

AIManager& TakeOccupant(PoolObjs pool, Object& seat, Headcount::Of count) {
    // The origin is only a stopover, as the person is seated right away. The caller initialises
    // the returned brain after that, when the seat is already taken.
    Object& person = *PoolerForAI::instance->TakeFromPool(pool, Vec3{0}, kNoRotation);
    Headcount::Join(person, count);
    seating::SitAtOnce(person, seat);
    return *person.Get<AIManager>();
}

Object& DriversSeat(const Object& vehicle) {
    const Ref<CarComponents> car = vehicle.Get<CarComponents>();
    // The first seat of a car is the driver's. A vehicle must have either CarComponents with at
    // least one seat or BikeComponents.
    return *(car ? car->sitPoint.at(0) : vehicle.Get<BikeComponents>()->sitPoint);
}

}  // namespace

Ref<Node> CreateAI::NodeDistance(float minD, float maxD, bool inCamera) const {
    return DrawWaypoint(minD, maxD, [&](const Collider& at) { return IsInView(at) == inCamera; });
}

Ref<Node> CreateAI::DrawWaypoint(float minD, float maxD,
                                 const std::function<bool(const Collider&)>& suits) const {
    const Vec3 player = pl->Owner().Position();
    std::vector<Ref<Node>> l;
    std::ranges::copy_if(nodes, std::back_inserter(l), [&](const Ref<Node>& node) {
        const float distance = SqrDistance(node->Owner().Position(), player);
        return distance > minD && distance < maxD;
    });
    // Draws without putting back: a waypoint that does not suit is erased, so each is tested at
    // most once and the loop ends even if none suits. Those that do suit all have the same chance.
    // The test is left until after the draw, so that not every waypoint in range has to be checked
    // against the camera.
    while (!l.empty()) {
        const auto drawn = l.begin() + Random().Int(0, static_cast<int>(l.size()));
        if (suits(*(*drawn)->Owner().Get<Collider>())) return *drawn;
        l.erase(drawn);
    }
    return {};
}

bool CreateAI::InstantiateVehicle(Node& CurrentNode) {
    // Checked before anything is taken from a pool, so a refusal leaves pools and counts as they
    // were.
    if (HasVehicleNear(CurrentNode.Owner().Position())) return false;
    Object& vehicle = TakeVehicle(PoolObjs::vehicles, CurrentNode.Owner(), Headcount::Of::Vehicles);
    AIVehicle& status = *vehicle.Get<AIVehicle>();
    // Must come before Init, whose CheckWays reads the current and next node that are set here.
    PutInLane(status, CurrentNode);
    status.Init();
    TakeOccupant(PoolObjs::humans, DriversSeat(vehicle), Headcount::Of::Humans).Init(vehicle);
    return true;
}

bool CreateAI::InstantiatePoliceVehicle(Object& node) {
    if (HasVehicleNear(node.Position())) return false;
    // There must be something below the waypoint for the vehicle to stand on.
    if (!Physics::Raycast(node.Position(), -kUp, Physics::kUnlimited, kAllLayers)) return false;
    // The table has five entries, so the stars must stay within 0 to 4.
    const int force = kForceOnWheels[pm->stars];
    if (force == 0) return true;

    Object& vehicle = TakeVehicle(*PoliceVehiclePool(force), node, Headcount::Of::PoliceCars);
    FacePlayer(vehicle);
    vehicle.Get<AIVehicle>()->Init();
    // Init does not reset this one, so without the line a reused vehicle would start with whatever
    // its last chase had eased it to.
    vehicle.Get<DestroyGameObject>()->anotherDist = kChaseClearSquared;
    int n = 0;
    for (const Ref<Object>& seat : vehicle.Get<CarComponents>()->sitPoint) {
        TakeOccupant(*CrewPool(force), *seat, Headcount::Of::Police)
            .InitPolice(vehicle, force, n++);
        // Tested after seating, so that even at the cap the vehicle gets its driver: with 6 of 6
        // officers the first one makes it 7, and the other seats stay empty.
        if (pm->curPolice >= pm->maxPolice) break;
    }
    return true;
}

void CreateAI::ChangeVehicleTransform(Object& tr) {
    // One timer serves all strayed vehicles, so bringing one back holds up the others too.
    if (tvt > 0) {
        tvt -= Clock::Delta();
        return;
    }
    const Ref<Node> waypoint =
        DrawWaypoint(kReturnFromSquared, kReturnToSquared, [this](const Collider& at) {
            return IsBeyond(at.Owner().Position(), vehicleUnnoticed) || !IsInView(at);
        });
    if (!waypoint) {
        tvt = kRetrySeconds;
        return;
    }
    const Vec3 place = waypoint->Owner().Position();
    // The timer is not set here, so the next call may draw another waypoint at once.
    if (!Physics::OverlapSphere(place, offsetDistance, MaskOf(layers::kVehicles)).empty()) return;

    Halt(tr);
    tr.SetPosition(place);
    const Ref<AIVehicle> traffic = tr.Get<AIVehicle>();
    // Only traffic keeps to a lane. A police vehicle is just turned towards the player.
    if (!traffic || traffic->policeAI) {
        FacePlayer(tr);
        return;
    }
    tvt = kBetweenReturnsSeconds;
    PutInLane(*traffic, *waypoint);
    // Derives the road type and junction flags from the nodes that PutInLane has just replaced.
    traffic->CheckWays();
}

bool CreateAI::SpawnTraffic() {
    const Ref<Node> waypoint = WaypointIn(*this, kNewTraffic);
    return waypoint && InstantiateVehicle(*waypoint);
}

bool CreateAI::SpawnPoliceVehicle() {
    // In a car the player gets police within his view, 90 to 150 m off; otherwise they start out
    // of view, at 40 to 80 m.
    const Ref<Node> waypoint =
        WaypointIn(*this, pl->curState == CharState::car ? kPoliceAhead : kPoliceBehind);
    return waypoint && InstantiatePoliceVehicle(waypoint->Owner());
}

bool CreateAI::HasVehicleNear(Vec3 point) const {
    return std::ranges::any_of(
        Physics::OverlapSphere(point, offsetDistance, kAllLayers),
        [](const Ref<Collider>& collider) { return collider->Owner().HasTag(tags::kVehicle); });
}

/// Level, even if he is on a roof.
void CreateAI::FacePlayer(Object& vehicle) const {
    vehicle.LookAt(vehicle.Position() + Level(pl->Owner().Position() - vehicle.Position()));
}

/// The vehicle stands on the waypoint.
void CreateAI::PutInLane(AIVehicle& vehicle, const Node& waypoint) const {
    const bool twoWay = waypoint.mode == Node::kTwoWay;
    // Int yields 1 or 2 here, so half of the vehicles on a two-way road drive against the order of
    // its waypoints.
    const bool backwards = twoWay && Random().Int(1, 3) == 2;
    const float width = waypoint.widthDistance;
    // With a width of 4, a vehicle on a two-way road is shifted by the full 4 m, and one on a
    // one-way road by a random amount between -2 and 2 m.
    const float offset = twoWay ? width : Random().Float(-width, width) / 2;

    vehicle.wayMove = backwards ? WayMove::Right : WayMove::Left;
    vehicle.myStatue = twoWay && !backwards ? Node::kNextPoint : Node::kPreviousPoint;
    vehicle.currentNode = vehicle.lastNode = waypoint.Owner();
    vehicle.nextNode = backwards ? waypoint.previousNode : waypoint.nextNode;

    Object& object = vehicle.Owner();
    // Turning comes before shifting, because Right() follows the heading: a vehicle going
    // backwards thus lands on the opposite side of the road from one going forwards. At a road's
    // end there may be no next node, and the heading stays as it was.
    if (vehicle.nextNode) object.LookAt(vehicle.nextNode->Position());
    object.Move(object.Right() * offset);
}

}  // namespace Corvane
