/*
 * Turns the ordered children of a road into a chain of Nodes: LinkWaypoints writes the links, and
 * OnStart later copies the first waypoint's mode to its siblings, which requires a Node on every
 * child.
 */
#include "population/roads/VehiclePath.h"

#include "platform/render/Gizmos.h"
#include "population/roads/Node.h"
#include "population/roads/NumberChildren.h"

void VehiclePath::LinkWaypoints() {
    NumberChildren(Owner());
    const int count = Owner().ChildCount();
    for (int i = 0; i < count; ++i) {
        Object& waypoint = *Owner().Child(i);
        const Ref<Object> previous = i > 0 ? Owner().Child(i - 1) : nullptr;
        const Ref<Object> next = i + 1 < count ? Owner().Child(i + 1) : nullptr;
        // On a live object a Node checks its links as soon as it is added.
        if (!waypoint.Get<Node>()) waypoint.Add<Node>(previous, next, Owner().Name());

        Node& node = *waypoint.Get<Node>();
        node.nodeColor = pathColor;
        node.parentPath = Owner().Name();
        node.firistNode = !previous;
        node.lastNode = !next;
        // A missing neighbour is not written as null, so an outer link that was set by other means
        // survives when the road is linked again.
        if (previous) node.previousNode = previous;
        if (next) node.nextNode = next;
        node.Orient();
    }
}

void VehiclePath::OnStart() {
    if (Owner().ChildCount() == 0) return;
    firstNode = Owner().Child(0);
    // The first waypoint decides: a mode that WaysControl gave to a later one in its OnCreate is
    // replaced here.
    const std::string mode = firstNode->Get<Node>()->mode;
    for (const Object* waypoint : Owner().Children()) waypoint->Get<Node>()->mode = mode;
}

void VehiclePath::OnDrawGizmos() {
    const std::vector<Object*>& waypoints = Owner().Children();
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        Gizmos::Line(waypoints[i - 1]->Position(), waypoints[i]->Position(), pathColor);
    }
}
