/*
 * Gathers log lines in place of the normal output. Tests claim those they expect with Take; error
 * lines still left at destruction fail the test, grouped by text with their count.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <map>

using platform::Log;

LogWatch::LogWatch() {
    Log::Redirect([this](Log::Level level, std::string_view text) {
        lines.push_back({level, std::string{text}});
    });
}

LogWatch::~LogWatch() {
    // Undone first, as the handler points to this object.
    Log::Redirect({});
    std::map<std::string, int> errors;
    for (const Line& line : lines) {
        if (line.level == Log::Level::Error) ++errors[line.text];
    }
    for (const auto& [text, count] : errors) {
        ADD_FAILURE() << "Unexpected error line (" << count << " times): " << text;
    }
}

int LogWatch::Take(std::string_view text) {
    return static_cast<int>(std::erase_if(
        lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}
