/*
 * Checks that misuse of the engine stops the process with a telling message in builds that have
 * assertions on. A component makes a forbidden call from its own frame step, and a handle is read
 * as the wrong component type. The deaths happen in child processes, so the engine in the test
 * process goes on to the next case.
 */
#include <gtest/gtest.h>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "support/EngineFixture.h"

namespace Zarno {
namespace {

// A component whose frame step does one thing it must not do inside a frame.
class Misbehaving : public Component {
public:
    enum class Act { None, RunFrame, ResetScene, DestroyImmediate };
    Act act = Act::None;
    void OnFrame() override {
        if (act == Act::RunFrame) engine().RunFrame();
        if (act == Act::ResetScene) engine().ResetScene("again");
        if (act == Act::DestroyImmediate) engine().DestroyImmediate(&object());
    }
};

class Other : public Component {};

using AssertionDeathTest = Test::EngineFixture;

TEST_F(AssertionDeathTest, FrameOnlyCallsAndHandleMisuseStopTheRunWhereAssertionsAreOn) {
    if (!ZARNO_ASSERTIONS_ON) GTEST_SKIP() << "assertions are compiled out in this build";
    // In this style the child runs the test program anew up to the death statement instead of only
    // forking, which is more reliable when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        Misbehaving::Act act;
        const char* message;
    };
    for (const Case& c : {Case{Misbehaving::Act::RunFrame, "a frame run from inside a frame"},
                          Case{Misbehaving::Act::ResetScene, "ResetScene inside a frame"},
                          Case{Misbehaving::Act::DestroyImmediate, "DestroyImmediate inside a frame"}}) {
        engine_.BeginConstruction();
        engine_.CreateObject("culprit")->AddComponent<Misbehaving>()->act = c.act;
        engine_.EndConstruction();
        EXPECT_DEATH(engine_.RunFrame(), c.message);
        // The fatal frame ran only in the child, so the culprit still exists here and has to go
        // before the next case runs a frame.
        engine_.ResetScene("next");
    }
    // A handle made for one component type read as another.
    engine_.BeginConstruction();
    Other* other = engine_.CreateObject("other")->AddComponent<Other>();
    engine_.EndConstruction();
    const Handle<Component> any(other);
    // Built from the raw table and id, which carry no component type for the compiler to check, so
    // the mismatch can only be noticed when Get runs.
    const Handle<Misbehaving> wrong(any.table(), any.id());
    EXPECT_DEATH(wrong.Get(), "a component handle read as a type its component is not");
}

}  // namespace
}  // namespace Zarno
