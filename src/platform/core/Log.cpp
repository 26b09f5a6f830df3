/*
 * Writes each line to standard error with a prefix for its level, or hands it to a redirected sink
 * instead. One mutex guards both the sink and the writing, so lines from several threads do not
 * mix.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex mutex;
Log::Sink redirected;

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    const std::lock_guard lock{mutex};
    if (redirected) {
        // The lock is held during this call, so a sink must not log or redirect.
        redirected(level, line);
    } else {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
}

void Log::Redirect(Sink sink) {
    const std::lock_guard lock{mutex};
    redirected = std::move(sink);
}

}  // namespace platform
