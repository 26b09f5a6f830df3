#include <fmt/format.h>

#include <csignal>

#include "app/Options.h"
#include "content/scenes/Scenes.h"
#include "platform/core/StartupError.h"

int main(int argc, char** argv) {
    // A file that may not grow is a failed save like any other, not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const auto parsed = app::ParseOptions(argc, argv);
        if (const auto* status = std::get_if<app::ExitStatus>(&parsed)) return status->value;

        Host host{std::get<Host::Options>(parsed)};
        content::StartGame();
        host.Play();
        return 0;
    } catch (const StartupError& error) {
        fmt::print(stderr, "corvane: {}\n", error.what());
        return 1;
    }
}
