/*
 * Keeps the host's settings and the quit flag in a system that each call looks up in the World, so
 * the static methods hold no state of their own. Configure replaces all settings at once, and the
 * getters return references into them. Quitting only raises a flag, which the frame loop tests
 * before it begins another frame.
 */
#include "platform/host/Application.h"

#include "platform/core/Log.h"
#include "platform/online/WebAddress.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

struct Program : System {
    Application::Settings settings;
    bool quitting = false;
};

Application::Settings& Current() {
    return World::Use<Program>().settings;
}

}  // namespace

const std::string& Application::Identifier() {
    return Current().identifier;
}

const std::filesystem::path& Application::DataFolder() {
    return Current().dataFolder;
}

const std::string& Application::ProbeAddress() {
    return Current().probeAddress;
}

void Application::OpenPage(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Only http and https pages are opened, not {}", address);
    } else if (Current().browser) {
        // Without a browser a valid address is dropped silently.
        Current().browser(address);
    }
}

void Application::Quit() {
    World::Use<Program>().quitting = true;
}

bool Application::IsQuitting() {
    return World::Use<Program>().quitting;
}

void Application::Configure(Settings settings) {
    Current() = std::move(settings);
}

}  // namespace platform
