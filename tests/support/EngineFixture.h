#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace Zarno::Test {

// A headless engine with a fixed frame time, for tests that run frames.
class EngineFixture : public ::testing::Test {
protected:
    explicit EngineFixture(float frameTime = 1.0f / 60.0f) : engine_(Settings(frameTime)) {}

    static EngineSettings Settings(float frameTime) {
        EngineSettings s;
        s.fixedFrameTime = true;
        s.frameTime = frameTime;
        s.seed = 1;
        s.joinLoadsEachFrame = true;  // loads land on a frame that depends only on the test
        return s;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.RunFrame();
    }
    // Runs whole frames until `seconds` of unscaled frame time have passed.
    void Simulate(double seconds) {
        const double frames = seconds / static_cast<double>(engine_.settings().frameTime);
        Frames(static_cast<int>(frames + 0.5));
    }

    Engine engine_;
};

}  // namespace Zarno::Test
