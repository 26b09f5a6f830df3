/*
 * Hands out indices from one atomic counter that the caller and its helper threads drain together,
 * so a slow item holds up only its own thread.
 */
#include "platform/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace platform {

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto drain = [&] {
        for (int index = next++; index < count; index = next++) work(index);
    };
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    // Starts at 1 because the caller drains too: 8 cores and 3 items make 2 helpers.
    for (int i = 1; i < std::min(cores, count); ++i) {
        workers.push_back(std::async(std::launch::async, drain));
    }
    drain();
    for (auto& worker : workers) worker.get();
}

}  // namespace platform
