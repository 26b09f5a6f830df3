#pragma once

#include <variant>

#include "platform/host/Host.h"

namespace app {

/// The program has said all there is to say, and ends with this status.
struct ExitStatus {
    int value;
};

/// Reads the command line. Help, the version and complaints are printed here.
std::variant<platform::Host::Options, ExitStatus> ParseOptions(int argc, char** argv);

}  // namespace app
