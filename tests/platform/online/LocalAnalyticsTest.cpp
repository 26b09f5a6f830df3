/*
 * Writes events to a log in a temporary folder and checks the files on disk. One test floods the
 * log to see that it moves on to a second file and both stay within the limit; the other checks
 * how names are cleaned and cut.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/online/LocalAnalytics.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in{file};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LocalAnalytics, KeepsItsFilesBounded) {
    const TemporaryFolder folder;
    LocalAnalytics analytics{folder.Path()};
    // Enough to fill the log past its limit, so that the old file must exist too.
    for (int i = 0; i < 2000; ++i) analytics.Record(std::string(1000, 'x'));
    for (const char* name : {"analytics.log", "analytics.old.log"}) {
        const auto size = std::filesystem::file_size(folder.Path() / name);
        EXPECT_GT(size, 0u);
        EXPECT_LE(size, LocalAnalytics::kFileLimitBytes);
    }
}

TEST(LocalAnalytics, WritesEachEventAsOneShortLine) {
    const TemporaryFolder folder;
    LocalAnalytics analytics{folder.Path()};
    analytics.Record("map_button");
    // Both line breaks become spaces, or one event would read as several lines.
    analytics.Record("two\nlines\r");
    // Longer than a whole file may be, but cut to kLongestName before it is written.
    analytics.Record(std::string(3 * LocalAnalytics::kFileLimitBytes, 'y'));
    // Read while analytics is still open, so the lines must have reached the file already.
    const auto lines = LinesOf(folder.Path() / "analytics.log");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "map_button");
    EXPECT_EQ(lines[1], "two lines ");
    EXPECT_EQ(lines[2], std::string(LocalAnalytics::kLongestName, 'y'));
    EXPECT_EQ(analytics.Recent().back(), lines[2]);
}

}  // namespace
}  // namespace platform
