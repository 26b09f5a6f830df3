#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

/// The running program, as the rules see it.
class Application {
public:
    struct Settings {
        std::string identifier;
        std::filesystem::path dataFolder;
        /// The page that a connectivity check asks for. Empty means offline.
        std::string probeAddress;
        /// Shows a page to the player; empty where there is nobody to show it to.
        std::function<void(const std::string& address)> browser;
    };

    static const std::string& Identifier();
    static const std::filesystem::path& DataFolder();
    static const std::string& ProbeAddress();

    /// Refuses, with a warning, anything but an http or https address.
    static void OpenPage(const std::string& address);
    /// The game ends after this frame.
    static void Quit();
    static bool IsQuitting();

    /// For the host.
    static void Configure(Settings settings);
};

}  // namespace platform
