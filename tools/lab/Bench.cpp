#include "lab/Bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>

#include "content/scenes/Scenes.h"
#include "lab/CitySet.h"
#include "platform/input/InputFeed.h"

namespace lab {
namespace {

using Samples = std::vector<double>;

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}
        .count();
}

/// The hero runs from home to the hotel and then looks all round, at the default settings.
Samples Walk() {
    constexpr int kRunFrames = 1200;
    constexpr int kLookFrames = 600;
    Studio studio{{}, Screen::kDefaultSize};
    EnterCity(studio);
    studio.host.Draw();
    Samples samples;
    InputFeed::KeyDown(Key::W);
    for (int frame = 0; frame < kRunFrames + kLookFrames; ++frame) {
        if (frame == kRunFrames) InputFeed::KeyUp(Key::W);
        if (frame >= kRunFrames) InputFeed::MouseMove({}, {8, 0});
        samples.push_back(MillisecondsOf([&] {
            studio.RunFrames();
            studio.host.Draw();
        }));
    }
    return samples;
}

/// From the main menu to the city's first drawn frame, without the loading screen's fixed waits.
double LoadOnce() {
    Studio studio{{}, Screen::kDefaultSize};
    content::StartGame(scene_index::kMainMenu);
    studio.RunFrames();
    studio.host.Draw();
    return MillisecondsOf([&] {
        Scenes::Load(scene_index::kCity);
        studio.RunFrames();
        studio.host.Draw();
    });
}

/// Content is cached for the life of a process, so each load gets a process of its own.
Samples Load() {
    Samples samples(5);
    for (double& sample : samples) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error{"No pipe could be made"};
        if (fork() == 0) {
            sample = LoadOnce();
            _exit(write(ends[1], &sample, sizeof sample) > 0 ? 0 : 1);
        }
        close(ends[1]);
        const bool measured = read(ends[0], &sample, sizeof sample) == sizeof sample;
        close(ends[0]);
        wait(nullptr);
        if (!measured) throw std::runtime_error{"The city did not load"};
    }
    return samples;
}

double PeakMegabytes() {
    rusage own{};
    rusage children{};
    getrusage(RUSAGE_SELF, &own);
    getrusage(RUSAGE_CHILDREN, &children);
    return static_cast<double>(std::max(own.ru_maxrss, children.ru_maxrss)) / 1024;
}

const std::map<std::string, Samples (*)()> kScenarios{{"load", Load}, {"walk", Walk}};

}  // namespace

std::vector<std::string> BenchScenarios() {
    std::vector<std::string> names;
    for (const auto& [name, run] : kScenarios) names.push_back(name);
    return names;
}

void RunBench(const std::string& scenario) {
    Samples samples = kScenarios.at(scenario)();
    std::ranges::sort(samples);
    fmt::print(
        "{{\"median_ms\": {:.2f}, \"p99_ms\": {:.2f}, \"max_ms\": {:.2f}, \"peak_mb\": {:.0f}}}\n",
        samples[samples.size() / 2], samples[samples.size() * 99 / 100], samples.back(),
        PeakMegabytes());
}

}  // namespace lab
