#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "support/LogWatch.h"
#include "support/Matchers.h"

/// An empty world, with nothing drawn or heard, whose frames the test runs itself.
class WorldTest : public testing::Test {
protected:
    /// Builds a dormant tree with `build`, and wakes it.
    static platform::Object& Build(platform::Recipe::Build build) {
        return platform::Object::Spawn(platform::Recipe{"Test object", std::move(build)});
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) world.RunFrame();
    }

    void RunSeconds(float seconds) {
        RunFrames(platform::RoundToInt(seconds / platform::Clock::kStepSeconds));
    }

    LogWatch log;
    platform::World world;
};
