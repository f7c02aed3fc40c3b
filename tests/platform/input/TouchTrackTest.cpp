#include <gtest/gtest.h>

#include "platform/input/TouchTrack.h"

namespace Zarno {
namespace {

// A finger moving up at `speed` px/s for `seconds`, sampled every `dt`, then lifting `liftAfter` s after
// its last sample, where it was (the lift moves it no further).
Vec2 Flick(double dt, float speed, double seconds, double liftAfter) {
    TouchTrack track;
    track.Begin(0.0, Vec2(100, 100));
    double t = 0.0;
    while (t + dt <= seconds + 1e-9) {
        t += dt;
        track.Add(t, Vec2(100.0f, 100.0f + speed * static_cast<float>(t)));
    }
    track.Add(t + liftAfter, Vec2(100.0f, 100.0f + speed * static_cast<float>(t)));
    return track.FlickStep();
}

TEST(TouchTrack, AFlickMeasuresItsLastSixtiethOfASecondAtAnyRateAndWithALateLift) {
    // 2400 px/s covers 40 px in 1/60 s.
    struct Case {
        double dt;
        double liftAfter;
        float step;
        const char* what;
    };
    const Case cases[] = {
        {1.0 / 60, 0.0, 40.0f, "60 fps, lifting with the last step"},
        {1.0 / 120, 0.0, 40.0f, "120 fps"},
        {1.0 / 30, 0.0, 40.0f, "30 fps: half of the last step"},
        {1.0 / 60, 1.0 / 60, 40.0f, "a lift reported a frame after the last motion"},
        {1.0 / 30, 1.0 / 30, 40.0f, "... at 30 fps"},
        {0.001, 0.004, 40.0f, "a 1000 Hz mouse, its button up 4 ms after the last motion"},
        {1.0 / 60, 0.2, 0.0f, "a finger that stopped before it lifted"},
    };
    for (const Case& c : cases) {
        const Vec2 step = Flick(c.dt, 2400.0f, 0.25, c.liftAfter);
        EXPECT_NEAR(step.x, 0.0f, 1e-4f) << c.what;
        EXPECT_NEAR(step.y, c.step, 0.01f) << c.what;
    }
}

TEST(TouchTrack, AtSixtyFramesTheStepIsExactlyTheLastFramesStep) {
    // Frame times summed in floating point: the window's start must land on the sample, not next to it.
    TouchTrack track;
    double t = 0.0;
    track.Begin(t, Vec2(0, 0));
    for (int k = 1; k <= 3; ++k) {
        for (int i = 0; i < 7; ++i) t += 1.0 / 60.0 / 7.0;
        track.Add(t, Vec2(0.0f, 10.0f * static_cast<float>(k)));
    }
    for (int i = 0; i < 7; ++i) t += 1.0 / 60.0 / 7.0;
    track.Add(t, Vec2(0, 55));
    EXPECT_EQ(track.FlickStep(), Vec2(0, 25));
}

TEST(TouchTrack, ATapOrAFingerThatNeverMovedHasNoStep) {
    TouchTrack track;
    track.Begin(1.0, Vec2(5, 5));
    EXPECT_EQ(track.FlickStep(), Vec2(0, 0));
    track.Add(1.01, Vec2(5, 5));
    EXPECT_EQ(track.FlickStep(), Vec2(0, 0));
    // A new press forgets the last one's path.
    track.Add(1.02, Vec2(50, 5));
    track.Begin(2.0, Vec2(0, 0));
    track.Add(2.01, Vec2(0, 0));
    EXPECT_EQ(track.FlickStep(), Vec2(0, 0));
}

TEST(TouchTrack, AlongPathKeepsItsRecentSamples) {
    TouchTrack track;
    track.Begin(0.0, Vec2(0, 0));
    for (int i = 1; i <= 1000; ++i) track.Add(i * 0.001, Vec2(0.0f, static_cast<float>(i)));
    EXPECT_EQ(track.size(), TouchTrack::kCapacity);
    EXPECT_NEAR(track.FlickStep().y, 1000.0f / 60.0f, 0.01f);
}

}  // namespace
}  // namespace Zarno
