#pragma once

#include <string>
#include <string_view>

#include "game/Prelude.h"

enum class TrafficMode { Go = 1, Wait = 2, Stop = 3 };

/// How a car travels along a path: not at all, towards `previousNode`, or towards `nextNode`.
enum class WayMove { Center = 1, Right = 2, Left = 3 };

/// A waypoint of a road. Its object is named for its place in the path, from "1" on, and has a
/// collider whose bounds tell whether it is in view.
class Node : public Component {
public:
    static constexpr std::string_view kOneWay = "OneWay";
    static constexpr std::string_view kTwoWay = "TwoWay";
    static constexpr std::string_view kNextPoint = "NextPoint";
    static constexpr std::string_view kPreviousPoint = "PreviousPoint";

    Node() = default;
    Node(Ref<Object> previous, Ref<Object> next, std::string path)
        : previousNode(previous), nextNode(next), parentPath(std::move(path)) {}

    // At the ends of a path: a junction, or a waypoint of another path.
    Ref<Object> previousNode;
    Ref<Object> nextNode;
    /// Metres from the waypoint to the driving line.
    float widthDistance = 5;
    Color nodeColor{0, 1, 0, 1};
    TrafficMode trafficMode = TrafficMode::Go;
    /// `kNextPoint` where the path runs into a junction, else `kPreviousPoint`. Set at creation.
    std::string nodeState;
    std::string mode{kOneWay};
    std::string parentPath;
    bool firistNode = false;
    bool lastNode = false;
    /// A junction's light phase has been applied to it.
    bool trafficNode = false;

    /// For authoring: turns the waypoint to look against the driving order.
    void Orient();

    void OnCreate() override;
    void OnDrawGizmos() override;
};
