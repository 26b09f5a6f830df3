#include "platform/online/LocalAnalytics.h"

#include <fstream>

namespace platform {
namespace {

constexpr std::size_t kRecentEvents = 1000;

}  // namespace

void LocalAnalytics::Record(std::string_view name) {
    if (recent.size() == kRecentEvents) recent.pop_front();
    recent.emplace_back(name);
    if (!folder.empty()) Append(name);
}

// An event that cannot be written is no loss to the player, so failures pass in silence.
void LocalAnalytics::Append(std::string_view name) const {
    const std::filesystem::path file = folder / "analytics.log";
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (!failure && size + name.size() >= kFileLimitBytes) {
        std::filesystem::rename(file, folder / "analytics.old.log", failure);
        if (failure) return;
    }
    std::ofstream{file, std::ios::app} << name << '\n';
}

}  // namespace platform
