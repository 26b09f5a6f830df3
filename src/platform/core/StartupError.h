#pragma once

#include <stdexcept>

namespace platform {

/// The game cannot run here. The text is one line for the player that says what to do about it.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
