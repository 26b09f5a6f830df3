#include "platform/host/Application.h"
#include "platform/online/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

bool Succeeds(const std::string& address) {
    WebRequest request{address, 60};
    while (!request.IsDone()) std::this_thread::yield();
    return !request.HasFailed();
}

TEST(WebRequest, SucceedsOnlyWhenAWebServerSaysYes) {
    EXPECT_TRUE(Succeeds(LoopbackServer{200}.Address()));
    EXPECT_FALSE(Succeeds(LoopbackServer{503}.Address()));
    // The server is a temporary and is gone after this statement, so nobody answers at its
    // address.
    const std::string closed = LoopbackServer{}.Address();
    EXPECT_FALSE(Succeeds(closed));
    EXPECT_FALSE(Succeeds(""));
    EXPECT_FALSE(Succeeds("file:///dev/null"));
}

TEST(WebRequest, ASilentServerHoldsNobodyUpAndRunsIntoTheLimit) {
    const LoopbackServer server{LoopbackServer::kNeverAnswers};
    // This request is dropped unanswered at the end of the statement; a destructor that waited for
    // it could hang the test for 600 seconds.
    EXPECT_FALSE(WebRequest(server.Address(), 600).IsDone());

    WebRequest request{server.Address(), 0.05f};
    while (!request.IsDone()) std::this_thread::yield();
    EXPECT_TRUE(request.HasFailed());
}

using OpenPage = WorldTest;

TEST_F(OpenPage, TakesOnlyWebAddresses) {
    std::vector<std::string> opened;
    Application::Configure(
        {.browser = [&](const std::string& address) { opened.push_back(address); }});
    for (const char* address :
         {"https://shop.test/?id=a&b=$(c)", "file:///etc/passwd", "--help", "javascript:alert(1)",
          "http://", "http://a.test/ --flag", "http://a.test/\nb"}) {
        Application::OpenPage(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://shop.test/?id=a&b=$(c)"));
    // One of the seven addresses is opened and each of the other six leaves a warning.
    EXPECT_EQ(log.Take("Only http and https"), 6);
}

}  // namespace
}  // namespace platform
