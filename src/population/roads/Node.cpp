/*
 * Reports missing links at creation and tells from the next object whether the path runs into a
 * junction. The drawing shows the waypoint's width and, once a light phase has been applied, its
 * traffic mode.
 */
#include "population/roads/Node.h"

#include "platform/render/Gizmos.h"
#include "population/roads/WaysControl.h"

namespace {

Color ColorOf(TrafficMode mode) {
    if (mode == TrafficMode::Go) return {0, 1, 0, 1};
    return mode == TrafficMode::Wait ? Color{1, 1, 0, 1} : Color{1, 0, 0, 1};
}

}  // namespace

void Node::Orient() {
    if (!nextNode) return;
    // Without a previous waypoint its own position stands in. With 0 behind and 20 ahead on z, it
    // looks towards -z.
    const Vec3 behind = previousNode ? previousNode->Position() : Owner().Position();
    Owner().SetRotation(LookRotation(Level(behind - nextNode->Position())));
}

void Node::OnCreate() {
    if (!previousNode) {
        Log::Error("previousNode is missing on : {} Node {}", parentPath, Owner().Name());
    }
    if (nextNode) {
        // Without a next object `nodeState` stays empty.
        nodeState = nextNode->Get<WaysControl>() ? kNextPoint : kPreviousPoint;
    } else {
        Log::Error("NextNode is missing on : {} Node {}", parentPath, Owner().Name());
    }
}

void Node::OnDrawGizmos() {
    const Vec3 centre = Owner().Position();
    const Vec3 side = Owner().Right() * widthDistance;
    Gizmos::Sphere(centre, 1, nodeColor);
    Gizmos::Line(centre - side, centre + side, nodeColor);
    if (trafficNode) Gizmos::Sphere(centre, 2, ColorOf(trafficMode), Gizmos::Style::Wire);
}
