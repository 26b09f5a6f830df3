#pragma once

#include <string_view>

namespace platform {

/// The volumes of the named groups that sound sources play through. They outlast scenes.
class Mixer {
public:
    /// At this volume, or below, a group is silent.
    static constexpr float kSilentDecibels = -80;

    /// 0 for a group that has never been set.
    static float Decibels(std::string_view group);
    static void SetDecibels(std::string_view group, float decibels);
};

}  // namespace platform
