#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

/// Keeps the log while it lives, and fails the test for every error line that nobody took.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Takes the lines that contain `text`, of any level, and returns their number.
    int Take(std::string_view text);

private:
    struct Line {
        platform::Log::Level level;
        std::string text;
    };

    std::vector<Line> lines;
};
