#pragma once

#include <map>
#include <utility>

#include "platform/physics/simulation/Party.h"

class btDispatcher;

namespace platform {

struct Touch;

/// Knows what touches what. A body counts as one thing, however many of its colliders touch.
class ContactTracker {
public:
    /// After solving, while the bodies still hold the velocities from before.
    void Update(btDispatcher& dispatcher);
    void SendNotices();

private:
    /// The ids of the bodies, or of scenery's fixtures, the lower first.
    using Key = std::pair<int, int>;

    /// As the first party sees it.
    struct Meeting {
        Party first;
        Party second;
        Vec3 point{0};
        Vec3 normal{0};
        Vec3 relativeVelocity{0};
        Vec3 impulse{0};
        bool touching = false;
        bool awake = false;
        bool announced = false;
    };

    static void Tell(const Meeting& meeting, void (Component::*hook)(const Contact&));

    /// `known` is the meeting of the touch's manifold, once a point of it has been recorded.
    void Record(const Touch& touch, bool awake, Meeting*& known);

    std::map<Key, Meeting> meetings;
};

}  // namespace platform
