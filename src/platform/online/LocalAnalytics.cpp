#include "platform/online/LocalAnalytics.h"

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

constexpr std::size_t kRecentEvents = 1000;

/// One line of the file, however the name was made.
std::string LineOf(std::string_view name) {
    std::string line{name.substr(0, LocalAnalytics::kLongestName)};
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' ' || c == 0x7F; }, ' ');
    return line;
}

}  // namespace

void LocalAnalytics::Record(std::string_view name) {
    if (recent.size() == kRecentEvents) recent.pop_front();
    recent.push_back(LineOf(name));
    if (!folder.empty()) Append(recent.back());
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
