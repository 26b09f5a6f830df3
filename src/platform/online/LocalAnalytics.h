#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>

#include "platform/online/Analytics.h"

namespace platform {

/// Keeps the events on this machine, one name to a line of `analytics.log`. A full file becomes
/// `analytics.old.log`, in place of the one before, so the two never hold more than twice the
/// limit. A name is cut to `kLongestName` bytes, and a line break in it becomes a space.
class LocalAnalytics final : public AnalyticsProvider {
public:
    static constexpr std::uintmax_t kFileLimitBytes = 64 * 1024;
    static constexpr std::size_t kLongestName = 200;

    /// Without a folder nothing is written.
    explicit LocalAnalytics(std::filesystem::path folder = {}) : folder(std::move(folder)) {}

    void Record(std::string_view name) override;
    /// The latest events of this run, the oldest first.
    const std::deque<std::string>& Recent() const { return recent; }

private:
    void Append(std::string_view name) const;

    std::filesystem::path folder;
    std::deque<std::string> recent;
};

}  // namespace platform
