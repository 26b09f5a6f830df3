/*
 * Joins up to four road ends at a junction, giving their waypoints a driving mode and, if there
 * are lights, a signal. OnCreate writes the modes; OnStart then caches the Nodes in waysConnected,
 * and only after that can ApplyPhase run, since it reads nothing but that cache. Way numbers count
 * from 1 in the methods, while the arrays and the phase bits count from 0.
 */
#include "population/roads/WaysControl.h"

#include "platform/render/Gizmos.h"
#include "population/roads/Node.h"

namespace {

// One index serves this table and the next, so both must list the ways in the same order.
constexpr std::array kWays{&WaysControl::way1, &WaysControl::way2, &WaysControl::way3,
                           &WaysControl::way4};
constexpr std::array kWayModes{&WaysControl::way1Mode, &WaysControl::way2Mode,
                               &WaysControl::way3Mode, &WaysControl::way4Mode};

constexpr Color kOverlayColor{0, 0, 1, 1};

/// An arrowhead above a way: one for a one-way road, two opposed for a two-way road.
void DrawWaySign(const Object& way, bool twoWay) {
    const Vec3 centre = way.Position() + kUp * 2.0f;
    const auto drawArrow = [&](Vec3 tip) {
        Gizmos::Line(centre + way.Right(), tip, kOverlayColor);
        Gizmos::Line(centre - way.Right(), tip, kOverlayColor);
    };
    drawArrow(centre - way.Forward());
    if (twoWay) drawArrow(centre + way.Forward());
}

}  // namespace

Ref<Object> WaysControl::Way(int number) const {
    // at() throws for a number outside 1 to 4; 0 becomes a huge unsigned index and throws too.
    return this->*kWays.at(number - 1);
}

bool WaysControl::IsTwoWay(int number) const {
    return this->*kWayModes.at(number - 1) == static_cast<int>(WayMode::Side);
}

void WaysControl::SetWay(int number, Ref<Object> waypoint, bool twoWay) {
    this->*kWays.at(number - 1) = waypoint;
    // Drivers spread over both lanes only where the mode is 0.
    this->*kWayModes.at(number - 1) = twoWay ? static_cast<int>(WayMode::Side) : 0;
    // Never lowered: setting way 2 while three are in use leaves it at 3.
    ways = std::max(ways, number);
}

void WaysControl::OnCreate() {
    for (int number = 1; number <= std::min(ways, kMaxWays); ++number) {
        if (!Way(number)) continue;
        Way(number)->Get<Node>()->mode = IsTwoWay(number) ? Node::kTwoWay : Node::kOneWay;
    }
}

void WaysControl::OnStart() {
    for (int number = 1; number <= kMaxWays; ++number) {
        if (Way(number)) waysConnected[number - 1] = Way(number)->Get<Node>();
    }
    if (TCActive) ApplyPhase();
}

void WaysControl::OnDrawGizmos() {
    Gizmos::Sphere(Owner().Position(), 1, kOverlayColor);
    Gizmos::Sphere(Owner().Position(), stopDistance, kOverlayColor, Gizmos::Style::Wire);
    for (int number = 1; number <= kMaxWays; ++number) {
        if (!Way(number)) continue;
        Gizmos::Box(Way(number)->Position(), Vec3{1}, kOverlayColor);
        DrawWaySign(*Way(number), IsTwoWay(number));
    }
}

void WaysControl::ApplyPhase() {
    for (int phase = 0; phase < std::ssize(trafficNumbers); ++phase) {
        for (int way = 0; way < kMaxWays; ++way) {
            const Ref<Node> node = waysConnected[way];
            // With phases {1, 6, 0} and TrafficNumber 1, bit 0 of the 1 gives way 1 Go, bits 1 and
            // 2 of the 6 give ways 2 and 3 Stop, and way 4 is left untouched.
            if (!node || (trafficNumbers[phase] >> way & 1) == 0) continue;
            node->trafficMode = phase == TrafficNumber - 1 ? TrafficMode::Go : TrafficMode::Stop;
            node->trafficNode = true;
        }
    }
}
