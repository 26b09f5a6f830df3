#pragma once

#include <memory>
#include <string>

namespace platform {

/// Asks a web server whether a page is there, without ever holding up a frame. It sends nothing
/// about the player and keeps nothing of the answer.
class WebRequest {
public:
    static constexpr float kLimitSeconds = 3;

    /// Anything but an http or https address, the empty one included, fails at once.
    explicit WebRequest(const std::string& address, float limitSeconds = kLimitSeconds);
    ~WebRequest();

    /// Moves the request on, so it has to be asked each frame.
    bool IsDone();
    /// No answer came, or the answer was an error.
    bool HasFailed() const { return failed; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer;  ///< Null once it is done.
    bool failed = true;
};

}  // namespace platform
