/*
 * Runs a scene's preparation jobs on worker threads and counts how many have finished. The
 * constructor wraps each job in a task and starts workers that share one queue, and Collect later
 * takes the results in job order, moving the count that Progress reads.
 */
#include "platform/scene/SceneLoad.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace platform {
namespace {

struct JobQueue {
    std::vector<std::packaged_task<void()>> jobs;
    std::atomic<std::size_t> next = 0;

    void Drain() {
        // The atomic counter gives each index to a single worker, so the vector needs no lock once
        // it is filled.
        for (std::size_t index = next++; index < jobs.size(); index = next++) jobs[index]();
    }
};

std::size_t WorkerCount(LoadPriority priority) {
    // The core count may be reported as 0. Taking at least 2 leaves every priority one worker or
    // more.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    switch (priority) {
        case LoadPriority::High: return cores - 1;
        case LoadPriority::Normal: return cores / 2;
        default: return 1;
    }
}

}  // namespace

SceneLoad::SceneLoad(int index, LoadMode mode, const std::vector<std::function<void()>>& jobs,
                     LoadPriority priority)
    : index(index), mode(mode) {
    const auto queue = std::make_shared<JobQueue>();
    for (const auto& job : jobs) results.push_back(queue->jobs.emplace_back(job).get_future());
    for (std::size_t i = 0; i < std::min(jobs.size(), WorkerCount(priority)); ++i) {
        workers.push_back(std::async(std::launch::async, [queue] { queue->Drain(); }));
    }
}

float SceneLoad::Progress() const {
    if (done) return 1;
    // With no jobs the load counts as prepared, so the division never meets a zero. With 5 of 10
    // jobs collected, this gives 0.45.
    return IsPrepared()
               ? kReady
               : kReady * static_cast<float>(collected) / static_cast<float>(results.size());
}

void SceneLoad::Collect(std::size_t atLeast, std::size_t atMost) {
    while (collected < std::min(atMost, results.size())) {
        std::future<void>& result = results[collected];
        if (collected >= atLeast &&
            result.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
            return;
        // Rethrows here, on the collecting thread, what the job threw.
        result.get();
        ++collected;
    }
}

}  // namespace platform
