#pragma once

#include "game/Prelude.h"

/// A road, whose children are its waypoints in driving order. It is one-way or two-way as a whole,
/// as its first waypoint is.
class VehiclePath : public Component {
public:
    Color pathColor = kWhite;
    Ref<Object> firstNode;

    /// For authoring: gives every child a Node, its name and the links to its siblings, and
    /// orients it. The outer links of the two ends are left as they are.
    void LinkWaypoints();

    void OnStart() override;
    void OnDrawGizmos() override;
};
