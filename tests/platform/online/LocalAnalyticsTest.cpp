#include <gtest/gtest.h>

#include "platform/online/LocalAnalytics.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

TEST(LocalAnalytics, KeepsItsFilesBounded) {
    const TemporaryFolder folder;
    LocalAnalytics analytics{folder.Path()};
    for (int i = 0; i < 200; ++i) analytics.Record(std::string(1000, 'x'));
    for (const char* name : {"analytics.log", "analytics.old.log"}) {
        const auto size = std::filesystem::file_size(folder.Path() / name);
        EXPECT_GT(size, 0u);
        EXPECT_LE(size, LocalAnalytics::kFileLimitBytes);
    }
}

}  // namespace
}  // namespace platform
