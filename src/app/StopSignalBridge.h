#pragma once

#include <atomic>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"

namespace Zarno {

// Turns a raised stop flag (SIGINT, SIGTERM) into the engine's quit request at the start of the next
// frame, so that every loop that runs frames and watches quitRequested() (console commands, queued
// touches, the window's frame loop) ends within one frame of the signal. The flag must outlive the
// engine.
class StopSignalBridge : public EngineSystem {
public:
    explicit StopSignalBridge(const std::atomic<bool>& stop) : stop_(stop) {}

    void FrameBegin(Engine& engine) override {
        if (stop_.load()) engine.RequestQuit();
    }

private:
    const std::atomic<bool>& stop_;
};

}  // namespace Zarno
