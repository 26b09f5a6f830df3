#pragma once

#include <array>
#include <vector>

#include "game/Prelude.h"

class Node;

/// A junction of up to four path ends. Its object has no Node.
class WaysControl : public Component {
public:
    /// As a way's mode, `Side` is a two-way road and any other number a one-way road.
    enum class WayMode { Side = 1, Center = 2 };

    static constexpr int kMaxWays = 4;

    /// How many of the ways are in use.
    int ways = 1;
    Ref<Object> way1;
    Ref<Object> way2;
    Ref<Object> way3;
    Ref<Object> way4;
    int way1Mode = 0;
    int way2Mode = 0;
    int way3Mode = 0;
    int way4Mode = 1;

    /// It has lights. They show one phase for ever, and stop nobody.
    bool TCActive = false;
    /// The phase that shows green, counted from 1.
    int TrafficNumber = 1;
    /// The phases: bit k selects way k + 1.
    std::vector<int> trafficNumbers = std::vector<int>(3);
    float stopDistance = 4;  ///< The radius of the overlay.
    std::array<Ref<Node>, kMaxWays> waysConnected;

    // `number` counts from 1.
    Ref<Object> Way(int number) const;
    bool IsTwoWay(int number) const;
    /// For authoring: takes one more way into use.
    void SetWay(int number, Ref<Object> waypoint, bool twoWay);

    void OnCreate() override;
    void OnStart() override;
    void OnDrawGizmos() override;

private:
    void ApplyPhase();
};
