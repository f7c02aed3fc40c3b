/*
 * Checks when coroutine routines started on a component resume, and what ends them early. Waiter
 * supplies routines for the waits on seconds, on the next frame and on a condition, and records
 * each resumption for the tests to compare. Time moves only when a test runs frames through the
 * fixture, and routines().Count() shows whether a routine is still held after it finished, failed
 * or lost its object.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace Zarno {
namespace {

class Waiter : public Component {
public:
    std::vector<double> wakes;  // game time at each resumption
    bool finished = false;

    Routine WaitTwice(float seconds) {
        co_await WaitSeconds(seconds);
        wakes.push_back(engine().time().GameTime());
        co_await WaitSeconds(seconds);
        wakes.push_back(engine().time().GameTime());
        finished = true;
    }
    Routine EveryFrame(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            wakes.push_back(static_cast<double>(engine().time().FrameCount()));
        }
    }
    Routine Until(bool* flag) {
        // The predicate keeps only the pointer, so the flag must outlive the routine. The wait
        // object is a local of the coroutine and lives as long as the suspended routine does.
        WaitUntil set([flag] { return *flag; });
        co_await set;
        finished = true;
    }
};

using Routines = Test::EngineFixture;

TEST_F(Routines, WaitSecondsFollowsScaledGameTime) {
    auto* w = engine_.CreateObject("o")->AddComponent<Waiter>();
    w->StartRoutine(w->WaitTwice(0.5f));
    Simulate(0.25);
    engine_.time().SetTimeScale(0.0f);
    // Game time stays near 0.25 s for these five seconds. The 0.3 s after the scale is restored
    // take it to about 0.55 s, past the first wake but far from the second.
    Simulate(5.0);
    EXPECT_TRUE(w->wakes.empty()) << "no game time passes while the scale is 0";
    engine_.time().SetTimeScale(1.0f);
    Simulate(0.3);
    ASSERT_EQ(w->wakes.size(), 1u);
    EXPECT_GE(w->wakes[0], 0.5);
    // A wait ends on a frame, so it may run over by up to one frame of 1/60 s; the small extra
    // covers rounding.
    EXPECT_LT(w->wakes[0], 0.5 + 1.0 / 60.0 + 1e-6);
    Simulate(0.5);
    EXPECT_TRUE(w->finished);
    EXPECT_EQ(engine_.routines().Count(), 0u);
}

TEST_F(Routines, NextFrameResumesOncePerFrameAndWaitUntilPolls) {
    auto* w = engine_.CreateObject("o")->AddComponent<Waiter>();
    const auto start = engine_.time().FrameCount();
    w->StartRoutine(w->EveryFrame(3));
    Frames(5);
    // Five frames ran, but the routine waits three times: one wake for each of the first three
    // frames and nothing after.
    EXPECT_EQ(w->wakes, (std::vector<double>{double(start + 1), double(start + 2), double(start + 3)}));

    bool flag = false;
    w->StartRoutine(w->Until(&flag));
    Frames(3);
    EXPECT_FALSE(w->finished);
    // Set between frames; nothing tells the routine, which finds out when the predicate is asked
    // again in the next frame.
    flag = true;
    Frames(1);
    EXPECT_TRUE(w->finished);
}

TEST_F(Routines, DeactivationAndDestructionEndRoutines) {
    GameObject* parent = engine_.CreateObject("parent");
    auto* w = engine_.CreateObject("child", parent)->AddComponent<Waiter>();
    w->StartRoutine(w->WaitTwice(0.1f));
    EXPECT_EQ(engine_.routines().Count(), 1u);
    parent->SetActive(false);
    // Switched back on with no frame in between. The routine must have been ended by the
    // deactivation itself, or it would wake during the second simulated below.
    parent->SetActive(true);
    Simulate(1.0);
    EXPECT_TRUE(w->wakes.empty()) << "deactivating an ancestor ends the routine";

    w->StartRoutine(w->WaitTwice(0.1f));
    w->SetEnabled(false);
    // 0.15 s covers the first wait of 0.1 s but not the second, which would end at about 0.2 s, so
    // exactly one wake is expected and the routine is still waiting when its object is destroyed.
    Simulate(0.15);
    EXPECT_EQ(w->wakes.size(), 1u) << "disabling the component does not";

    engine_.Destroy(parent);
    Frames(1);
    EXPECT_EQ(engine_.routines().Count(), 0u);
}

TEST_F(Routines, ARoutineMayDeactivateItsOwnObject) {
    struct SelfStopper : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            // Ends the routine from within its own body. Its coroutine frame has to stay alive
            // until the body suspends again, since the next line still uses it; after that it is
            // not resumed, so the counter stays at 1.
            object().SetActive(false);
            ++after;  // runs on to the next wait
            co_await NextFrame();
            ++after;
        }
    };
    auto* s = engine_.CreateObject("o")->AddComponent<SelfStopper>();
    s->StartRoutine(s->Run());
    Frames(3);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(engine_.routines().Count(), 0u);
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    struct Thrower : Component {
        Routine Run() {
            co_await NextFrame();
            throw std::runtime_error("boom");
        }
    };
    LogCapture capture;
    auto* t = engine_.CreateObject("o")->AddComponent<Thrower>();
    t->StartRoutine(t->Run());
    // Returning normally from these frames shows that the exception did not leave the engine's
    // loop; it appears in the log instead.
    Frames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(engine_.routines().Count(), 0u);
}

}  // namespace
}  // namespace Zarno

namespace Zarno {
namespace {

TEST_F(Routines, ARoutineWaitingOnACapturingPredicateCanBeEnded) {
    struct Holder : Component {
        std::shared_ptr<int> token = std::make_shared<int>(7);
        Routine Wait() {
            // The capture copies the shared pointer, so the predicate is a second owner beside the
            // component's member. The value stays 7, so the wait does not end by itself and the
            // routine has to be ended from outside.
            WaitUntil until([kept = token] { return *kept == 8; });
            co_await until;
        }
    };
    auto* h = engine_.CreateObject("o")->AddComponent<Holder>();
    h->StartRoutine(h->Wait());
    Frames(2);
    EXPECT_EQ(h->token.use_count(), 2) << "the waiting routine holds the predicate and its capture";
    // A weak pointer adds no owner. It can expire only when both the component's member and the
    // copy held by the routine are gone.
    std::weak_ptr<int> watch = h->token;
    engine_.DestroyImmediate(&h->object());
    EXPECT_TRUE(watch.expired()) << "ending the routine releases what its wait held: " << watch.use_count();
}

}  // namespace
}  // namespace Zarno
