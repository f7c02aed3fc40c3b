/*
 * Checks how single touches turn into ball intents, with no engine, physics or frames involved.
 * Each touch goes through BallGesture::Feed together with whether the level is in play, the ball's
 * status and the settings, and the returned kind and offset are compared with tables. The gesture
 * remembers its finger between calls, so a sequence has to start with a Began, and each table row
 * gets a fresh gesture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/BallGesture.h"

namespace Fendrik {
namespace {

using Kind = BallIntent::Kind;
using Status = ZarnoPlayer::Status;
using Zarno::Touch;
using Zarno::TouchPhase;
using Zarno::Vec2;

// The release scale and the rolling-only rule stay at their defaults. The touch rows rely on
// these: a 26-pixel flick comes back as 26, and a flick in flight gives nothing.
BallGestureSettings TouchSettings() {
    BallGestureSettings s;
    s.swipeThreshold = 25.0f;
    s.stopThreshold = 12.0f;
    return s;
}

// Mouse distances at the release are multiplied by 10 before they meet the same thresholds: 3 px
// reads as 30 and passes 25, 1 px reads as 10 and stays a tap under 12. Kicks are also allowed in
// flight.
BallGestureSettings MouseSettings() {
    BallGestureSettings s = TouchSettings();
    s.releaseScale = 10.0f;
    s.kickOnlyWhenRolling = false;
    return s;
}

// The finger id is left at its default, so all touches built here belong to the same finger.
Touch At(TouchPhase phase, Vec2 position, Vec2 flick = Vec2(0.0f), bool takenByUi = false) {
    Touch t;
    t.phase = phase;
    t.position = position;
    t.flickStep = flick;
    t.takenByUi = takenByUi;
    return t;
}

// One finger down at (100, 100), then `second`: the intent it gives.
BallIntent After(const Touch& second, Status status, const BallGestureSettings& settings) {
    BallGesture g;
    g.Feed(At(TouchPhase::Began, {100, 100}), true, status, settings);
    return g.Feed(second, true, status, settings);
}

// The step is the distance between the Began and the Moved position, not the touch's flickStep,
// which stays zero here. The jump limit of 100 comes from the default settings and is exclusive:
// 99.9 still pushes, 100 does not. It holds for a frozen ball too.
TEST(BallGesture, DragStepsPushSteerOrRubByTheBallsStateUnlessTheyAreJumps) {
    struct Case {
        Status status;
        float step;
        Kind kind;
    };
    const Case cases[] = {
        {Status::ROLLING, 50.0f, Kind::Push},  {Status::ROLLING, 99.9f, Kind::Push},
        {Status::ROLLING, 100.0f, Kind::None}, {Status::FLYING, 30.0f, Kind::Steer},
        {Status::LANDING, 30.0f, Kind::Steer}, {Status::FREEZE, 30.0f, Kind::Rub},
        {Status::FREEZE, 120.0f, Kind::None},
    };
    for (const Case& c : cases) {
        const BallIntent i = After(At(TouchPhase::Moved, {100, 100 + c.step}), c.status, TouchSettings());
        EXPECT_EQ(i.kind, c.kind) << static_cast<int>(c.status) << " step " << c.step;
        if (c.kind != Kind::None) {
            // 100 + 99.9 - 100 is not exactly 99.9 in float, hence the tolerance.
            EXPECT_LT(glm::distance(i.offset, Vec2(0, c.step)), 1e-3f);
        }
    }
}

// Two separate measures decide a lift: the flick step against the swipe threshold, and the
// distance from where the finger came down against the stop threshold. The flick must exceed 25,
// so 25 itself gives nothing. The tap to (105, 103) is sqrt(25 + 9) = 5.8 px away, under 12.
TEST(BallGesture, ALiftKicksOnAFlickStopsOnATapAndTheMouseReadsWithItsFactor) {
    struct Case {
        const char* what;
        Status status;
        Vec2 lift;   // where the finger lifts (it came down at 100, 100)
        Vec2 flick;  // its flick step
        bool mouse;
        Kind kind;
        Vec2 offset;
    };
    // The flick rows lift 100 px from the start, so a flick that is too weak cannot pass as a tap.
    // The slow lift, 200 px away with a step of 2, is neither.
    const Case cases[] = {
        {"a flick of exactly the threshold", Status::ROLLING, {100, 200}, {0, 25}, false, Kind::None, {}},
        {"one pixel more", Status::ROLLING, {100, 200}, {0, 26}, false, Kind::Kick, {0, 26}},
        {"a flick in flight", Status::FLYING, {100, 200}, {0, 40}, false, Kind::None, {}},
        {"a tap", Status::ROLLING, {105, 103}, {5, 3}, false, Kind::Stop, {}},
        {"a tap in flight", Status::FLYING, {105, 103}, {5, 3}, false, Kind::None, {}},
        {"a slow lift far away", Status::ROLLING, {100, 300}, {0, 2}, false, Kind::None, {}},
        {"a mouse flick of 3 px", Status::ROLLING, {100, 200}, {0, 3}, true, Kind::Kick, {0, 30}},
        {"a mouse flick in flight", Status::FLYING, {100, 200}, {0, 3}, true, Kind::Kick, {0, 30}},
        {"a mouse tap of 1 px", Status::ROLLING, {101, 100}, {0, 0}, true, Kind::Stop, {}},
        {"a mouse lift of 1.5 px is no tap", Status::ROLLING, {101.5f, 100}, {0, 0}, true, Kind::None, {}},
    };
    for (const Case& c : cases) {
        const BallIntent i = After(At(TouchPhase::Ended, c.lift, c.flick), c.status,
                                   c.mouse ? MouseSettings() : TouchSettings());
        EXPECT_EQ(i.kind, c.kind) << c.what;
        EXPECT_EQ(i.offset, c.offset) << c.what;
    }
}

// Being in play and being free of the UI are both checked at the Began and again at the Moved;
// failing either one at either touch lets the finger go.
TEST(BallGesture, OnlyAFingerThatCameDownInPlayAwayFromTheUiMovesTheBall) {
    const BallGestureSettings s = TouchSettings();
    struct Case {
        const char* what;
        bool downInPlay;
        bool downTaken;
        bool moveInPlay;
        bool moveTaken;
        Kind kind;
    };
    const Case cases[] = {
        {"a finger of the ball", true, false, true, false, Kind::Push},
        {"down on Play, before play", false, true, true, false, Kind::None},
        {"down on the empty card, before play", false, false, true, false, Kind::None},
        {"down on a button in play", true, true, true, true, Kind::None},
        {"taken by a scroll view as it moved", true, false, true, true, Kind::None},
        {"moved while paused", true, false, false, false, Kind::None},
    };
    for (const Case& c : cases) {
        BallGesture g;
        g.Feed(At(TouchPhase::Began, {100, 100}, {}, c.downTaken), c.downInPlay, Status::ROLLING, s);
        const BallIntent moved =
            g.Feed(At(TouchPhase::Moved, {100, 130}, {}, c.moveTaken), c.moveInPlay, Status::ROLLING, s);
        EXPECT_EQ(moved.kind, c.kind) << c.what;
        // Once let go, the finger stays let go, even back in play and away from the UI.
        const BallIntent lift = g.Feed(At(TouchPhase::Ended, {100, 200}, {0, 70}), true, Status::ROLLING, s);
        // The lift carries a 70-pixel flick, well above 25, so a None here can come only from the
        // finger having been let go.
        EXPECT_EQ(lift.kind, c.kind == Kind::None ? Kind::None : Kind::Kick) << c.what;
    }
    // The next finger down in play is the ball's again.
    BallGesture g;
    // This finger fails on both counts, taken by the UI and out of play. The Began after its lift
    // is judged afresh.
    g.Feed(At(TouchPhase::Began, {100, 100}, {}, true), false, Status::ROLLING, s);
    g.Feed(At(TouchPhase::Ended, {100, 100}), true, Status::ROLLING, s);
    g.Feed(At(TouchPhase::Began, {100, 100}), true, Status::ROLLING, s);
    EXPECT_EQ(g.Feed(At(TouchPhase::Moved, {100, 130}), true, Status::ROLLING, s).kind, Kind::Push);
}

}  // namespace
}  // namespace Fendrik
