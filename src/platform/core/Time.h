#pragma once

#include <cstdint>

namespace Zarno {

// The engine's clocks for one frame. Game time starts at 0 when the app starts and runs on across
// scene switches; it advances by the scaled frame duration. Seconds throughout.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxFrame = 1.0f / 3.0f;

    // Scaled duration of this frame; inside a physics step, the fixed step (0 while the scale is 0).
    float DeltaTime() const {
        return inPhysicsStep_ ? kFixedStep * (timeScale_ > 0.0f ? 1.0f : 0.0f) : delta_;
    }
    // Unscaled duration of this frame.
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    double GameTime() const { return gameTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    // Time at which the physics world stands: steps taken × fixed step.
    double PhysicsTime() const { return static_cast<double>(physicsSteps_) * kFixedStep; }
    std::uint64_t PhysicsSteps() const { return physicsSteps_; }
    float TimeScale() const { return timeScale_; }
    // Negative scales read as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    std::uint64_t FrameCount() const { return frameCount_; }
    bool InPhysicsStep() const { return inPhysicsStep_; }
    // Seconds of wall-clock time since the engine started.
    double RealTime() const;

private:
    friend class Engine;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    float timeScale_ = 1.0f;
    std::uint64_t physicsSteps_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
    double realStart_ = 0.0;
};

}  // namespace Zarno
