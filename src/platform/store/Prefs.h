#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// What the game keeps between runs. Values are read from memory, and a frame's writes are saved
/// together. A key that is missing, or holds another type, reads as the given default.
class Prefs {
public:
    /// `std::monostate` stands for a deleted key.
    using Value = std::variant<std::monostate, int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static int GetInt(std::string_view key, int fallback = 0);
    /// A value that is not finite reads as the default too.
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);

    /// For the host: what was stored before this run.
    static void Load(Values stored);
    /// For the host: what has been written since the last call.
    static Values TakeChanges();
};

}  // namespace platform
