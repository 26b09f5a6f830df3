/*
 * Turns the command line into the options that the host is built from, or into an exit status when
 * there is nothing to run. The defaults are filled in first, then the callbacks registered by
 * Describe overwrite them while the parser runs. The data folder is settled last, since only then
 * is it known whether one was given. A bad value is thrown from inside its callback and reaches
 * the same handler as the parser's own complaints.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <random>

#include "platform/online/WebAddress.h"

namespace app {
namespace {

using platform::Host;
using platform::IVec2;

constexpr int kBadOptionStatus = 2;
constexpr IVec2 kSmallestSize{320, 180};
constexpr IVec2 kLargestSize{8192, 8192};
constexpr const char* kDefaultProbeAddress = "https://example.com/";

// True only if the whole text is one number that fits the type. The end check turns away "12x",
// though 12 has been written to `number` by then, so the result must not be used after a false.
template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

IVec2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    IVec2 size;
    // The test for a missing cross must come first. Without it npos + 1 wraps to 0 and "1280"
    // would be read twice, as 1280x1280. A size out of range is refused, not adjusted: 300x200
    // clamps to 320x200, which differs from what was asked.
    if (cross == std::string_view::npos || !ParseWhole(text.substr(0, cross), size.x) ||
        !ParseWhole(text.substr(cross + 1), size.y) ||
        glm::clamp(size, kSmallestSize, kLargestSize) != size) {
        throw CLI::ValidationError{"--size",
                                   fmt::format("expected WxH, from {}x{} to {}x{}", kSmallestSize.x,
                                               kSmallestSize.y, kLargestSize.x, kLargestSize.y)};
    }
    return size;
}

// The callbacks keep references to `options` and write to it during the parse, after this function
// has returned, so it has to outlive the parse.
void Describe(CLI::App& command, Host::Options& options) {
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        command.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    command.set_version_flag("--version", "Corvane " CORVANE_VERSION);
    add("--data-dir", "DIR", "Keep the saved game in this folder", [&](const std::string& text) {
        // An empty folder is refused because ParseOptions takes an empty `dataFolder` to mean that
        // the option was not given.
        if (text.empty()) throw CLI::ValidationError{"--data-dir", "expected a folder"};
        options.dataFolder = text;
    });
    add("--size", "WxH", "Size of the window (1280x720)",
        [&](const std::string& text) { options.size = ParseSize(text); });
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command.add_flag("--touch", options.mouseIsFinger, "Use the mouse as a finger");
    add("--seed", "N", "Seed of the random numbers", [&](const std::string& text) {
        if (!ParseWhole(text, options.seed))
            throw CLI::ValidationError{"--seed", "expected a whole number, 0 or more"};
    });
    command.add_flag("--gizmos", options.gizmos, "Draw the road graph, probes and other overlays");
    add("--probe-url", "URL", "Page for the connectivity check; empty means offline",
        [&](const std::string& text) {
            // An empty address skips the check and replaces the default, which is not the same as
            // leaving the option out.
            if (!text.empty() && !platform::IsWebAddress(text)) {
                throw CLI::ValidationError{"--probe-url",
                                           "expected an http or https address, or \"\""};
            }
            options.probeAddress = text;
        });
}

/// The parser would take what follows "--option=" for its value; here that is an empty value.
std::vector<std::string> ArgumentsLastFirst(int argc, char** argv) {
    std::vector<std::string> arguments;
    // CLI11 takes a vector of arguments in reverse order, so the walk runs from the last one and
    // stops before the program's name.
    for (int i = argc - 1; i > 0; --i) {
        std::string argument = argv[i];
        // True when the first equals sign is also the last character, as in "--probe-url=". The
        // empty value is pushed before the name because the list is reversed: the parser meets the
        // name first.
        if (argument.starts_with("--") && argument.find('=') == argument.size() - 1) {
            arguments.emplace_back();
            argument.pop_back();
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace

std::variant<Host::Options, ExitStatus> ParseOptions(int argc, char** argv) {
    Host::Options options{.title = "Corvane",
                          .identifier = "org.corvane.game",
                          .video = Host::Video::Window,
                          .sound = platform::SoundDevice::Output::Speakers,
                          .probeAddress = kDefaultProbeAddress,
                          .seed = std::random_device{}()};
    CLI::App command{"Corvane: an open-world action game.", "corvane"};
    Describe(command, options);
    try {
        command.parse(ArgumentsLastFirst(argc, argv));
    } catch (const CLI::Success& answered) {
        return ExitStatus{command.exit(answered)};
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "corvane: {} (see --help)\n", error.what());
        return ExitStatus{kBadOptionStatus};
    }
    if (options.dataFolder.empty()) options.dataFolder = Host::UserDataFolder("corvane");
    return options;
}

}  // namespace app
