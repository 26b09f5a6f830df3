// Where the AI driver heads: along the roads, along a mission's route, or at the player.

#include "character/body/StatesManager.h"
#include "game/map/Minimap.h"
#include "population/brain/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/roads/WaysControl.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/cars/CarController.h"

namespace {

constexpr float kJunctionExtraMetres = 1;
/// Makes the width differ from the last, so that the next one-way road draws a new offset.
constexpr float kWidthNudge = 0.1f;

constexpr float kRouteSpeed = 100;
constexpr float kRouteSpeedNearPoint = 70;
/// Of the squared distance of arrival.
constexpr float kNearPointFactor = 5;
constexpr float kBrakePulseSeconds = 0.5f;

/// The numbers of the junction's ways in use, without the one at `except`.
std::vector<int> WaysOut(const WaysControl& junction, int maxWays, Ref<Object> except) {
    std::vector<int> numbers;
    // Ways are numbered from 1, and a junction may use fewer than it has room for.
    for (int number = 1; number <= std::min(maxWays, WaysControl::kMaxWays); ++number) {
        // An empty `except` leaves nothing out, since the way has been found to exist by then.
        if (junction.Way(number) && junction.Way(number) != except) numbers.push_back(number);
    }
    return numbers;
}

bool IsOneWay(const WaysControl& junction, int number) {
    // `number` must be from 1 to 4, as it indexes these four modes less one. Mode 0 marks a
    // one-way road.
    const std::array modes{junction.way1Mode, junction.way2Mode, junction.way3Mode,
                           junction.way4Mode};
    return modes[number - 1] == 0;
}

}  // namespace

bool AIVehicle::Pursues() const {
    return policeAI && Corvane::PoliceManager::IsWanted();
}

/// Once the chase is over, a police vehicle pulls up where it is.
Ref<Object> AIVehicle::ChooseTarget() {
    // Police vehicles leave here, so neither the roads nor a mission's route steer them.
    if (policeAI) return Pursues() ? player : nullptr;
    if (missionMove) {
        MissionControl();
    } else {
        AIControl();
    }
    // Read only now, because both calls above give their answer by changing `nextNode`.
    return nextNode;
}

// Works in two stages: on arrival the target becomes the current node, then the next target is
// chosen once. `waysActive` holds that choice until the next arrival; without it a junction would
// draw a new random way at each step.
void AIVehicle::AIControl() {
    // With `nextNodeDistance` at 10, a waypoint is reached within 10 m and a junction within 11 m.
    const float reach = nextNodeDistance + (waysNext ? kJunctionExtraMetres : 0);
    if (nextNode && nextNode != currentNode &&
        SqrDistance(raycastPoint->Position(), nextNode->Position()) < reach * reach) {
        // Remembers the node before the junction, so that `RandomWay` can leave out the way back.
        if (waysNext) lastNode = currentNode;
        currentNode = nextNode;
        waysCur = waysNext;
        waysActive = false;
        // Having got on, the driver will wait again at the next block.
        waitingTime = std::max(waitingTime, 0.0f);
    }
    if (!currentNode || waysActive) return;

    if (waysCur) {
        nextNode = RandomWay(*currentNode, currentNode->Get<WaysControl>()->ways);
    } else {
        const Ref<Node> waypoint = currentNode->Get<Node>();
        widthDistanceRefrash(waypoint);
        // With `Center` the target stays as it is. After an arrival it equals `currentNode`, and
        // the first test above keeps that arrival from being counted again.
        if (wayMove != WayMove::Center) {
            lastNode = currentNode;
            nextNode = wayMove == WayMove::Right ? waypoint->previousNode : waypoint->nextNode;
        }
    }
    // At the end of a road `nextNode` is empty, and `Drive` then holds the brake.
    waysNext = nextNode && nextNode->Get<WaysControl>();
    waysActive = true;
}

Ref<Object> AIVehicle::RandomWay(const Object& node, int maxWays) {
    const WaysControl& junction = *node.Get<WaysControl>();
    std::vector<int> choice = WaysOut(junction, maxWays, lastNode);
    // In a dead end the only way out is the one it came by. If `maxWays` hides the ways that
    // exist, the next line looks at all of them.
    if (choice.empty()) choice = WaysOut(junction, maxWays, {});
    if (choice.empty()) choice = WaysOut(junction, WaysControl::kMaxWays, {});

    Ref<Object> way;
    if (!choice.empty()) {
        const int number = Random().Pick(choice);
        way = junction.Way(number);
        oneWay = IsOneWay(junction, number);
        // `Left` follows the `nextNode` links and `Right` the `previousNode` links. A two-way road
        // entered at its node "1" is thus driven up the chain, and from any other node down it.
        wayMove = oneWay || way->Name() == "1" ? WayMove::Left : WayMove::Right;
        myStatue = way->Get<Node>()->nodeState;
    }
    maxWidthDistance -= kWidthNudge;
    // Has to follow the choice of the way, since `oneWay` decides how the width is used.
    if (lastNode) widthDistanceRefrash(lastNode->Get<Node>());
    return way;
}

void AIVehicle::widthDistanceRefrash(Ref<Node> node) {
    if (!node) return;
    if (!oneWay) {
        widthDistance = node->widthDistance;
    } else if (maxWidthDistance != node->widthDistance) {
        maxWidthDistance = node->widthDistance;
        widthDistance = Random().Float(-maxWidthDistance, maxWidthDistance);
    }
}

void AIVehicle::MissionControl() {
    if (nextNode) FollowRoute();
    // Asked again because `FollowRoute` may just have ended the route. The countdown then begins
    // in the same step.
    if (nextNode) return;
    tss -= Clock::kStepSeconds;
    if (tss <= 0 && !onExit) ReleaseCrew();
}

void AIVehicle::FollowRoute() {
    const float distance = SqrDistance(raycastPoint->Position(), nextNode->Position());
    const float arrival = nextNodeDistance * nextNodeDistance;
    // These are squares: with `nextNodeDistance` at 10, arrival is below 100 and near is below
    // 500, or about 22.4 m.
    const bool near = distance < kNearPointFactor * arrival;
    maxSpeed = near ? kRouteSpeedNearPoint : kRouteSpeed;
    // `ts` runs down only while braking near a point, which limits the braking to 1 second at the
    // first point and half a second at each later one.
    AIBrake = near && ts > 0;
    if (AIBrake) ts -= Clock::kStepSeconds;
    if (distance >= arrival || currentNode == nextNode) return;

    ts = kBrakePulseSeconds;
    if (++currentPoint < std::ssize(missionPoints)) {
        nextNode = missionPoints[currentPoint];
    } else {
        // No target and `stop` both make `Drive` hold the brake, and the empty target lets
        // `MissionControl` count down.
        nextNode = nullptr;
        stop = true;
        if (carCon) carCon->StopEngine();
    }
}

void AIVehicle::ReleaseCrew() {
    const Ref<Corvane::Minimap> minimap = Corvane::Minimap::Inst();
    if (minimap) minimap->RemoveObject(Owner());
    // Keeps `MissionControl` from releasing the crew again at the next step. `player` must be set
    // by now, and each occupant needs an `AIManager`.
    onExit = true;
    for (const Ref<Object>& occupant : Occupants()) {
        Corvane::AIManager& brain = *occupant->Get<Corvane::AIManager>();
        brain.shortDistance = brain.outShooting = true;
        brain.target = player->Get<Corvane::StatesManager>();
        if (minimap) minimap->AddObject(occupant, Corvane::icon::kEnemy);
    }
}
