/*
 * Turns the command line into one run of a lab tool. The options of each subcommand are bound to
 * locals of main, which parse fills before it runs the callback of the chosen subcommand. The work
 * itself therefore happens inside parse, and what it throws lands in the same catch blocks as a
 * mistyped option. The exit code is 2 for a bad command line, 1 for a run that threw a
 * runtime_error, and otherwise the result of the soak.
 */
#include <CLI/CLI.hpp>

#include "game/profile/SaveKeys.h"
#include "lab/Bench.h"
#include "lab/Gallery.h"
#include "lab/Listen.h"
#include "lab/soak/Soak.h"

int main(int argc, char** argv) {
    CLI::App command{"Looks at the real game, and measures it, with no display.", "corvane-lab"};
    // Exactly one subcommand must be given; with none, parse throws and the program ends with 2.
    command.require_subcommand(1);

    std::string folder;
    std::string filter;
    CLI::App& shots = *command.add_subcommand("shots", "Write a gallery of PNG files");
    shots.add_option("DIR", folder, "Where the pictures go")->required();
    shots.add_option("FILTER", filter, "Only the subjects whose name contains this");
    // Stays empty without --quality, so that "not given" can be told from level 0.
    std::optional<int> quality;
    shots.add_option("--quality", quality, "Instead of the settings' own")
        ->check(CLI::Range(0, Corvane::save::kHighestQuality));
    shots.callback([&] { lab::ShootGallery(folder, filter, quality); });

    std::string scenario;
    CLI::App& bench = *command.add_subcommand("bench", "Time the real game");
    bench.add_option("SCENARIO", scenario)->required()->check(CLI::IsMember(lab::BenchScenarios()));
    bench.callback([&] { lab::RunBench(scenario); });

    std::uint64_t seed = 1;
    double minutes = 1;
    // Only the soak callback writes this, so the other subcommands end with 0.
    int soakResult = 0;
    CLI::App& soak =
        *command.add_subcommand("soak", "Play as a restless player, and watch for faults");
    soak.add_option("--seed", seed, "Drives every choice");
    // A value of 0.5 asks for 1800 frames.
    soak.add_option("--minutes", minutes, "Of frames, 3600 to the minute")
        ->check(CLI::PositiveNumber);
    soak.callback([&] { soakResult = lab::RunSoak(seed, minutes); });

    std::string wave;
    float listenSeconds = 60;
    std::string listenScene = "street";
    CLI::App& listen =
        *command.add_subcommand("listen", "Mix some play to a WAV file, and print its levels");
    listen.add_option("FILE", wave, "The WAV file to write")->required();
    listen.add_option("--seconds", listenSeconds, "Of play")->check(CLI::PositiveNumber);
    listen.add_option("--scene", listenScene)->check(CLI::IsMember(lab::ListeningScenes()));
    std::string listenOnly;
    listen.add_option("--only", listenOnly, "Silence the rest, as the volume settings would")
        ->check(CLI::IsMember({"music", "effects"}));
    listen.callback([&] { lab::Listen(wave, listenSeconds, listenScene, listenOnly); });

    try {
        command.parse(argc, argv);
        return soakResult;
    } catch (const CLI::ParseError& error) {
        // A request for help is thrown as a ParseError too, and exit gives 0 for it. The library's
        // other codes are folded into 2, which keeps them apart from the 1 of a failed run.
        return command.exit(error) == 0 ? 0 : 2;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "corvane-lab: {}\n", error.what());
        return 1;
    }
}
