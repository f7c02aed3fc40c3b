#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Math.h"

namespace Zarno {

// The recent path of one finger as timed samples (seconds on the clock of the finger's source, pixels),
// from which the speed of a flick is read the same way at any frame rate: the distance the finger
// covered in the last kFlickWindow before it lifted. A mouse or a touch screen often reports the lift
// as an event of its own, without movement, just after the last motion: a lift that comes within
// kLateLiftGrace of the finger's last movement is measured as if it had lifted with that movement.
// Holds the last kCapacity samples; anything older reads as the oldest one kept.
class TouchTrack {
public:
    static constexpr double kFlickWindow = 1.0 / 60.0;  // seconds
    static constexpr double kLateLiftGrace = 0.05;      // seconds
    static constexpr std::size_t kCapacity = 128;

    // The finger went down: the track starts afresh.
    void Begin(double time, Vec2 position);
    // A later position (a move, a still frame or the lift). Samples must not go back in time; one that
    // does is taken as happening at the time of the last one.
    void Add(double time, Vec2 position);
    // Treating the last sample as the lift: the finger's movement over the last kFlickWindow before
    // it (pixels); zero for a finger that never moved.
    Vec2 FlickStep() const;

    std::size_t size() const { return count_; }

private:
    struct Sample {
        double time = 0.0;
        Vec2 position{0.0f};
    };
    // i = 0 is the oldest kept sample.
    const Sample& At(std::size_t i) const { return samples_[(start_ + i) % kCapacity]; }
    Vec2 PositionAt(double time) const;

    std::array<Sample, kCapacity> samples_{};
    std::size_t start_ = 0;
    std::size_t count_ = 0;
};

}  // namespace Zarno
