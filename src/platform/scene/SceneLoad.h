#pragma once

#include <functional>
#include <future>
#include <vector>

namespace platform {

enum class LoadMode { Single, Additive };
/// How many of the cores a background load may take: one, half, or all but one.
enum class LoadPriority { Low, Normal, High };

/// A scene on its way in.
class SceneLoad {
public:
    /// Where progress stands once the scene only waits to be activated.
    static constexpr float kReady = 0.9f;

    /// While false, the prepared scene is held back.
    bool allowActivation = true;

    SceneLoad(int index, LoadMode mode, const std::vector<std::function<void()>>& jobs,
              LoadPriority priority);

    float Progress() const;
    bool IsDone() const { return done; }

private:
    friend class Scenes;

    /// Counts the jobs that have finished, after waiting until there are `atLeast` of them, and no
    /// further than `atMost`.
    void Collect(std::size_t atLeast, std::size_t atMost);
    bool IsPrepared() const { return collected == results.size(); }

    int index;
    LoadMode mode;
    std::vector<std::future<void>> results;
    std::vector<std::future<void>> workers;
    std::size_t collected = 0;
    bool done = false;
};

}  // namespace platform
