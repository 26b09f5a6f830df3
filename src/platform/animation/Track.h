#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Math.h"

namespace platform {

/// One property of one object over the length of a clip. The path names children from the
/// animator's object down, as in "Panel/Icon"; an empty one is that object itself.
struct Track {
    /// How the value gets from one key to the next.
    enum class Motion { Linear, Eased, Stepped };

    template <class Value>
    struct Key {
        float seconds;
        Value value;
    };
    template <class Value>
    using Keys = std::vector<Key<Value>>;

    static Track Position(std::string path, Keys<Vec3> keys, Motion motion = Motion::Eased);
    /// In Euler angles, which may go round more than once.
    static Track Rotation(std::string path, Keys<Vec3> keys, Motion motion = Motion::Eased);
    static Track Scale(std::string path, Keys<Vec3> keys, Motion motion = Motion::Eased);
    static Track Active(std::string path, const Keys<bool>& keys);
    /// Any other number. Tracks with the same path and `property` blend with one another.
    static Track Float(std::string path, std::string property,
                       std::function<void(Object&, float)> set, const Keys<float>& keys,
                       Motion motion = Motion::Eased);

    /// Level before the first key and after the last.
    Vec3 Evaluate(float seconds) const;

    std::string path;
    std::string property;
    std::function<void(Object&, Vec3)> set;
    /// At least one, in order of time.
    Keys<Vec3> keys;
    Motion motion = Motion::Eased;
};

}  // namespace platform
