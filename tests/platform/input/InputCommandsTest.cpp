/*
 * Drives the input commands as console text and checks the touches that a game system would see.
 * Run sends a line to the console and parses its JSON answer; the command runs the engine frames
 * it needs before it answers, so TouchRecorder has already noted each touch with its frame number
 * when the checks begin. Frame numbers therefore show both the order of the touches and that no
 * idle frame slipped in between.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/automation/Console.h"
#include "platform/input/InputCommands.h"
#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace Zarno {
namespace {

struct Seen {
    std::uint64_t frame;
    Touch touch;
};

// Notes every touch the game sees, frame by frame.
class TouchRecorder : public EngineSystem {
public:
    void FrameUpdate(Engine& engine, float) override {
        // Touches are copied along with the frame number, since the system's own list changes from
        // frame to frame.
        for (const Touch& t : engine.GetSystem<InputSystem>()->Touches())
            seen.push_back({engine.time().FrameCount(), t});
    }
    std::vector<Seen> seen;
};

class InputCommandsTest : public Test::EngineFixture {
protected:
    // The engine takes ownership of both systems; input_ and recorder_ only point at them and are
    // valid as long as it keeps them.
    InputCommandsTest() : console_(engine_) {
        input_ = engine_.AddSystem(std::make_unique<InputSystem>());
        recorder_ = engine_.AddSystem(std::make_unique<TouchRecorder>());
        RegisterInputCommands(console_, engine_, *input_);
    }
    // Needs a line that yields an answer, since the result is dereferenced unchecked. An answer
    // that is not JSON throws and so fails the test.
    nlohmann::json Run(const std::string& line) { return nlohmann::json::parse(*console_.Execute(line)); }

    Console console_;
    InputSystem* input_ = nullptr;
    TouchRecorder* recorder_ = nullptr;
};

TEST_F(InputCommandsTest, DragRunsBeganEvenStepsAndEndedOnConsecutiveFrames) {
    EXPECT_TRUE(Run("drag 100 100 180 300 3")["ok"].get<bool>());
    // Three steps between press and release cut the way into four equal parts: (180 - 100) / 4 =
    // 20 across and (300 - 100) / 4 = 50 up for each frame, the last of them on the release.
    const std::vector<std::pair<TouchPhase, Vec2>> expected = {{TouchPhase::Began, {100, 100}},
                                                               {TouchPhase::Moved, {120, 150}},
                                                               {TouchPhase::Moved, {140, 200}},
                                                               {TouchPhase::Moved, {160, 250}},
                                                               {TouchPhase::Ended, {180, 300}}};
    // Must stop the test on a mismatch, because the loop below indexes both lists.
    ASSERT_EQ(recorder_->seen.size(), expected.size());
    EXPECT_EQ(engine_.time().FrameCount(), 5u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Seen& s = recorder_->seen[i];
        EXPECT_EQ(s.frame, i + 1);
        EXPECT_EQ(s.touch.fingerId, 0);
        EXPECT_EQ(s.touch.phase, expected[i].first);
        EXPECT_FLOAT_EQ(s.touch.position.x, expected[i].second.x);
        EXPECT_FLOAT_EQ(s.touch.position.y, expected[i].second.y);
        if (i > 0) {
            EXPECT_FLOAT_EQ(s.touch.deltaPosition.x, 20.0f);
            EXPECT_FLOAT_EQ(s.touch.deltaPosition.y, 50.0f);
        }
    }
}

TEST_F(InputCommandsTest, DragWithNoStepsIsBeganThenEnded) {
    Run("drag 0 0 50 50 0");
    ASSERT_EQ(recorder_->seen.size(), 2u);
    EXPECT_EQ(recorder_->seen[1].touch.phase, TouchPhase::Ended);
    // With no steps in between, the release carries the whole distance.
    EXPECT_EQ(recorder_->seen[1].touch.deltaPosition, Vec2(50, 50));
}

TEST_F(InputCommandsTest, TapAndTouchRunTheirFrames) {
    Run("tap 30 40");
    Run("touch stationary 30 40");
    Run("touch cancelled 30 41");
    ASSERT_EQ(recorder_->seen.size(), 4u);
    EXPECT_EQ(recorder_->seen[0].touch.phase, TouchPhase::Began);
    EXPECT_EQ(recorder_->seen[1].touch.phase, TouchPhase::Ended);
    EXPECT_EQ(recorder_->seen[2].touch.phase, TouchPhase::Stationary);
    EXPECT_EQ(recorder_->seen[3].touch.phase, TouchPhase::Cancelled);
    EXPECT_EQ(recorder_->seen[3].touch.position, Vec2(30, 41));
    // Two frames for the tap and one for each touch command, numbered 1 to 4 without a gap.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(recorder_->seen[i].frame, i + 1);
    // One more frame with nothing queued clears the cancelled touch.
    Frames(1);
    EXPECT_EQ(input_->TouchCount(), 0);
}

TEST_F(InputCommandsTest, BadArgumentsAreRefusedWithoutRunningFrames) {
    // Covers an unknown phase, a word for a number, missing arguments, a negative and a fractional
    // step count, and "nan", which common number parsers accept.
    for (const char* line : {"touch pressed 1 2", "touch began x 2", "touch began 1", "drag 0 0 1 1 -1",
                             "drag 0 0 1 1 2.5", "tap 1", "tap 1 nan"}) {
        SCOPED_TRACE(line);
        const nlohmann::json answer = Run(line);
        EXPECT_FALSE(answer["ok"].get<bool>());
        EXPECT_FALSE(answer["error"].get<std::string>().empty());
    }
    EXPECT_EQ(engine_.time().FrameCount(), 0u);
}

}  // namespace
}  // namespace Zarno
