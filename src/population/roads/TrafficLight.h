#pragma once

#include <optional>

#include "game/Prelude.h"
#include "population/roads/Node.h"

/// A post that shows the traffic mode of one waypoint, while the player is near.
class TrafficLight : public Component {
public:
    Ref<Object> currentNode;
    Ref<Object> redLight;
    Ref<Object> yellowLight;
    Ref<Object> greenLight;

    void OnStart() override;
    void OnFrame() override;

private:
    /// Without a mode every lamp is off.
    void SwitchLamps(std::optional<TrafficMode> mode);

    Ref<Node> nodeComponent;
    Vec3 nodePosition{0};
    std::optional<TrafficMode> shown;
};
