/*
 * Checks the components that switch an object from its idle clip to a named one after a delay. A
 * flower gets a clip player and a delay component, runs one frame to start, and is then stepped
 * until the player reports another clip; the game time that passed must equal the delay. A second
 * test leaves out the clip player and expects a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MotionFixture.h"
#include "motion/AnimationDelayRandom.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Fendrik::Test {
namespace {

// Quarter-second frames, so every delay below ends on a frame boundary.
class DelayedClipTest : public MotionFixture {
protected:
    DelayedClipTest() : MotionFixture(0.25f) {
        // Both clips loop, so idle does not run out by itself, and a new clip name on the player
        // points to the delay component.
        Write("clips/idle.json", R"({"name": "idle", "loop": true,
            "tracks": [{"property": "scale", "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 1, "v": [1, 1.1, 1]}]}]})");
        // Named apart from its file: the player knows it by this name.
        Write("clips/wave.json", R"({"name": "wave-hello", "loop": true,
            "tracks": [{"property": "position", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 1, 0]}]}]})");
    }

    // A flower whose own clip player starts with its idle clip.
    Zarno::GameObject* MakeFlower() {
        Zarno::GameObject* o = engine_.CreateObject("Flower");
        // The player lists both clips, so the delayed one is already there to be switched to.
        Add(o, "ClipPlayer",
            {{"clips", {{{"asset", "clips/idle.json"}}, {{"asset", "clips/wave.json"}}}},
             {"defaultClip", "idle"}});
        return o;
    }
};

TEST_F(DelayedClipTest, TheNamedClipStartsOnTheOwnPlayerExactlyTheDelayAfterTheStart) {
    struct Case {
        const char* type;
        nlohmann::json fields;
        double delay;         // seconds
        const char* logLine;  // the info line after the start, if any
    };
    // In frames of 0.25 s the delays are 2 and 4 frames long.
    const std::vector<Case> cases = {
        {"animationDelay",
         {{"timeDelay", 0.5}, {"animationName", {{"asset", "clips/wave.json"}}}},
         0.5,
         "Delay: 0.5"},
        // Equal bounds leave no room for chance: always one second.
        {"animationDelayRandom",
         {{"timeMin", 1}, {"timeMax", 1}, {"animationName", {{"asset", "clips/wave.json"}}}},
         1.0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The clock runs on between copies, so later ones start at a later game time. A delay
        // counted from time zero instead of from the object's own start would fail on them.
        for (int copy = 0; copy < 3; ++copy) {
            Zarno::LogCapture log;
            Zarno::GameObject* flower = MakeFlower();
            Add(flower, c.type, c.fields);
            auto* player = flower->GetComponent<Zarno::ClipPlayer>();
            Frames(1);  // the start
            const double started = engine_.time().GameTime();
            ASSERT_EQ(player->CurrentClipName(), "idle");
            // The limit of 5 s, or 20 frames, ends the loop if the clip never changes; the name
            // check after it then fails instead of the test hanging.
            while (player->CurrentClipName() == "idle" && engine_.time().GameTime() < started + 5.0)
                Frames(1);
            EXPECT_EQ(player->CurrentClipName(), "wave-hello");
            EXPECT_DOUBLE_EQ(engine_.time().GameTime() - started, c.delay);
            // Works both ways: a case without a log line must not write any "Delay: " line.
            EXPECT_EQ(log.Contains(Zarno::LogLevel::Info, "Delay: "), c.logLine != nullptr);
            if (c.logLine != nullptr) {
                EXPECT_TRUE(log.Contains(Zarno::LogLevel::Info, c.logLine));
            }
            // The cast gives null for the plain delay, which skips the check. For the random one,
            // the value drawn between 1 and 1 must be stored in timeDelay.
            if (auto* random = dynamic_cast<AnimationDelayRandom*>(flower->FindComponent(c.type))) {
                EXPECT_EQ(random->timeDelay, 1.0f);
            }
        }
    }
}

TEST_F(DelayedClipTest, WithoutAClipPlayerTheDelayEndsInAWarningWithThePath) {
    Zarno::LogCapture log;
    Zarno::GameObject* o = engine_.CreateObject("Bare");
    Add(o, "animationDelay", {{"timeDelay", 0.25}, {"animationName", {{"asset", "clips/wave.json"}}}});
    // Four frames, well past the delay of 0.25 s, so the warning has had time to appear.
    Simulate(1.0);
    EXPECT_TRUE(log.Contains(Zarno::LogLevel::Warning, "animationDelay Bare: no ClipPlayer on the object"));
}

}  // namespace
}  // namespace Fendrik::Test
