#include "platform/input/TouchTrack.h"

namespace Zarno {
namespace {

// Sample times that differ by less than this are the same instant (sums of frame times carry rounding).
constexpr double kSameInstant = 1e-6;

}  // namespace

void TouchTrack::Begin(double time, Vec2 position) {
    start_ = 0;
    count_ = 0;
    Add(time, position);
}

void TouchTrack::Add(double time, Vec2 position) {
    if (count_ > 0 && time < At(count_ - 1).time) time = At(count_ - 1).time;
    if (count_ < kCapacity) {
        samples_[(start_ + count_) % kCapacity] = Sample{time, position};
        ++count_;
    } else {
        samples_[start_] = Sample{time, position};
        start_ = (start_ + 1) % kCapacity;
    }
}

Vec2 TouchTrack::PositionAt(double time) const {
    // The latest sample at or before `time`; before the first one the finger stood where it went down.
    std::size_t i = count_;
    while (i > 0 && At(i - 1).time > time + kSameInstant) --i;
    if (i == 0) return At(0).position;
    const Sample& before = At(i - 1);
    if (i == count_ || before.time >= time - kSameInstant) return before.position;
    const Sample& after = At(i);
    const double span = after.time - before.time;
    if (span <= 0.0) return after.position;
    const float k = static_cast<float>((time - before.time) / span);
    return before.position + (after.position - before.position) * k;
}

Vec2 TouchTrack::FlickStep() const {
    if (count_ < 2) return Vec2(0.0f);
    // The last sample that moved the finger.
    std::size_t moved = count_ - 1;
    while (moved > 0 && At(moved).position == At(moved - 1).position) --moved;
    if (moved == 0) return Vec2(0.0f);
    const Sample& lift = At(count_ - 1);
    const Sample& last = At(moved);
    const double end = lift.time - last.time <= kLateLiftGrace + kSameInstant ? last.time : lift.time;
    return PositionAt(end) - PositionAt(end - kFlickWindow);
}

}  // namespace Zarno
