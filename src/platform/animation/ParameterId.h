#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace platform {

/// An animator parameter, given by its name or by the int computed from that name.
struct ParameterId {
    static constexpr int Of(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name)
            hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
        return static_cast<int>(hash);
    }

    constexpr ParameterId() = default;
    constexpr ParameterId(int id) : value(id) {}
    template <std::convertible_to<std::string_view> Name>
    constexpr ParameterId(const Name& name) : value(Of(name)) {}

    constexpr bool operator==(const ParameterId&) const = default;

    int value = 0;
};

}  // namespace platform
