/*
 * Hands made-up SDL events to InputSystem::HandleEvent and checks the touches, keys and quit
 * request that a frame makes of them. Events only gather until the next frame, so each test sends
 * events, runs Frames and then reads the state; events sent before the same Frames call share a
 * frame. Mouse and fingers end up in one touch list, in surface pixels with y growing upward. Some
 * tests use QueueFrame instead, whose ready-made touches stand in for the real ones one frame at a
 * time.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace Zarno {
namespace {

// Synthetic SDL events go straight into the translation; no video driver is needed.
class InputSystemTest : public Test::EngineFixture {
protected:
    InputSystemTest() { input_ = engine_.AddSystem(std::make_unique<InputSystem>()); }

    // The time matters only to tests that measure speed; the others leave it at 0.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint32 milliseconds = 0) {
        SDL_Event e{};
        e.type = type;
        // The timestamp sits at the same place in every SDL event, so it can be set before the
        // kind is known.
        e.common.timestamp = milliseconds;
        // SDL_Event is a union and its motion and button members are laid out differently, so the
        // fields must be written through the member that fits the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        input_->HandleEvent(e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input_->HandleEvent(e);
    }
    void Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        input_->HandleEvent(e);
    }
    void FocusLost() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        input_->HandleEvent(e);
    }
    // Returns the single touch, valid until the touch list changes. A wrong count fails the test
    // but does not stop it, as ASSERT cannot be used in a function that returns a value; an empty
    // list then yields a placeholder with finger -1 instead of a read past its end.
    const Touch& Only() {
        EXPECT_EQ(input_->TouchCount(), 1);
        static const Touch none{-1, TouchPhase::Cancelled, {}, {}};
        return input_->Touches().empty() ? none : input_->Touches().front();
    }

    InputSystem* input_ = nullptr;
};

TEST_F(InputSystemTest, MouseIsFingerZeroThroughEveryPhaseWithRowsFlipped) {
    // 540 x 960 window: SDL's row 200 from the top is our row 759 from the bottom.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Frames(1);
    EXPECT_EQ(Only().fingerId, 0);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().position, Vec2(100, 759));
    EXPECT_EQ(Only().deltaPosition, Vec2(0, 0));
    EXPECT_TRUE(input_->MouseDownThisFrame());
    EXPECT_TRUE(input_->MouseHeld());

    Frames(1);  // held still
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);
    EXPECT_FALSE(input_->MouseDownThisFrame());

    Mouse(SDL_MOUSEMOTION, 110, 180);
    Mouse(SDL_MOUSEMOTION, 130, 150);  // two motions in one frame: one moved phase, the whole delta
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    // Row 150 becomes 959 - 150 = 809, and the delta runs from the last reported (100, 759), not
    // from the motion in between.
    EXPECT_EQ(Only().position, Vec2(130, 809));
    EXPECT_EQ(Only().deltaPosition, Vec2(30, 50));

    Mouse(SDL_MOUSEBUTTONUP, 140, 150);
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    // The release brings a movement of its own, from x = 130 to 140, which is reported with the
    // ended phase.
    EXPECT_EQ(Only().deltaPosition, Vec2(10, 0));
    EXPECT_TRUE(input_->MouseUpThisFrame());

    Frames(1);
    EXPECT_EQ(input_->TouchCount(), 0);
}

TEST_F(InputSystemTest, MouseMovingWithoutButtonIsNoTouchButIsTracked) {
    Mouse(SDL_MOUSEMOTION, 10, 0);
    Frames(1);
    EXPECT_EQ(input_->TouchCount(), 0);
    EXPECT_EQ(input_->MousePosition(), Vec2(10, 959));
}

TEST_F(InputSystemTest, HighDensityDrawableScalesWindowCoordinates) {
    input_->SetSurfaceSize(540, 960, 1080, 1920);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f);
    Frames(1);
    ASSERT_EQ(input_->TouchCount(), 2);
    // The row is flipped in window units and then scaled: (959 - 200) * 2 = 1518. Scaling first
    // and flipping in the 1920 rows would give 1519.
    EXPECT_EQ(input_->Touches()[0].position, Vec2(200, 1518));
    // Finger positions are fractions of the surface, y from the top.
    EXPECT_EQ(input_->Touches()[1].position, Vec2(270, 480));
}

TEST_F(InputSystemTest, FingersTakeTheSmallestFreeId) {
    Finger(SDL_FINGERDOWN, 1001, 0.1f, 0.1f);
    Finger(SDL_FINGERDOWN, 1002, 0.2f, 0.2f);
    Frames(1);
    ASSERT_EQ(input_->TouchCount(), 2);
    EXPECT_EQ(input_->Touches()[0].fingerId, 0);
    EXPECT_EQ(input_->Touches()[1].fingerId, 1);
    Finger(SDL_FINGERUP, 1001, 0.1f, 0.1f);
    // The first frame reports finger 0 as ended and the second drops it, which frees its id.
    Frames(2);
    Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f);
    Frames(1);
    ASSERT_EQ(input_->TouchCount(), 2);
    // The list keeps the older finger in front and is not sorted by id, so id 1 now comes before
    // the reused 0.
    EXPECT_EQ(input_->Touches()[0].fingerId, 1);
    EXPECT_EQ(input_->Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input_->Touches()[1].fingerId, 0);
    EXPECT_EQ(input_->Touches()[1].phase, TouchPhase::Began);
}

TEST_F(InputSystemTest, DownAndUpWithinOneFrameReportBothPhases) {
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    // A touch has one phase per frame, so the release waits for the next frame; otherwise the game
    // would miss the press or the release.
    Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(input_->TouchCount(), 0);
}

TEST_F(InputSystemTest, LosingFocusCancelsHeldFingers) {
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    Frames(1);
    FocusLost();
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Cancelled);
    EXPECT_FALSE(input_->MouseHeld());
    Mouse(SDL_MOUSEBUTTONUP, 50, 50);  // the release after the cancel changes nothing
    Frames(1);
    EXPECT_EQ(input_->TouchCount(), 0);
}

TEST_F(InputSystemTest, TouchScreenMouseEchoesAreIgnored) {
    // SDL gives mouse events that it makes from a touch screen this id. Counted as a mouse, one
    // contact would show up as two touches.
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    Frames(1);
    EXPECT_EQ(Only().position, Vec2(270, 480));
}

TEST_F(InputSystemTest, KeysCountOnTheirFrameOnlyAndRepeatsDoNot) {
    Key(SDLK_ESCAPE);
    Key(SDLK_F11);
    Key(SDLK_F1, /*repeat=*/true);
    Key(SDLK_a);
    Frames(1);
    // The full name is needed because the fixture's own Key function hides the enum.
    EXPECT_TRUE(input_->WasPressed(Zarno::Key::Escape));
    EXPECT_TRUE(input_->WasPressed(Zarno::Key::F11));
    EXPECT_FALSE(input_->WasPressed(Zarno::Key::F1));
    Frames(1);
    EXPECT_FALSE(input_->WasPressed(Zarno::Key::Escape));
}

TEST_F(InputSystemTest, WindowCloseAsksTheEngineToQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    input_->HandleEvent(e);
    // The event alone is only noted; the request reaches the engine with the next frame.
    EXPECT_FALSE(engine_.quitRequested());
    Frames(1);
    EXPECT_TRUE(engine_.quitRequested());
}

TEST_F(InputSystemTest, InjectedFingerReplacesTheRealOneAndTracksItsDelta) {
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 959);  // real finger 0 at (0, 0)
    input_->QueueFrame({{TouchPhase::Began, Vec2(10, 10), 0}});
    input_->QueueFrame({{TouchPhase::Moved, Vec2(15, 30), 0}});
    Frames(1);
    EXPECT_EQ(Only().position, Vec2(10, 10));
    Frames(1);
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    // Measured from the injected position of the frame before, (15, 30) - (10, 10), and not from
    // the real finger at (0, 0).
    EXPECT_EQ(Only().deltaPosition, Vec2(5, 20));
    Frames(1);  // queue empty: the real mouse finger shows again
    EXPECT_EQ(Only().position, Vec2(0, 0));
}

TEST_F(InputSystemTest, AMouseFlickReleasedAFrameAfterItsLastMotionKeepsItsSpeed) {
    // SDL's event times: 40 px every 20 ms, then the button comes up 16 ms after the last motion, on a
    // frame of its own.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 800, 0, 1000);
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 100, 760, 0, 1020);
    Frames(1);
    Mouse(SDL_MOUSEMOTION, 100, 720, 0, 1040);
    Frames(1);
    EXPECT_EQ(Only().flickStep, Vec2(0, 0)) << "only an ended touch has a flick step";
    // The 1/60 s must be counted back from the last motion at 1040, where it holds 16.7 ms at 2
    // px/ms, about 33.3 px. Counted back from the release at 1056 it would hold almost nothing but
    // standstill.
    Mouse(SDL_MOUSEBUTTONUP, 100, 720, 0, 1056);
    Frames(1);
    ASSERT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_NEAR(Only().flickStep.y, 2000.0f / 60.0f, 0.01f) << "2000 px/s for 1/60 s, upward";
    EXPECT_EQ(Only().deltaPosition, Vec2(0, 0));
}

TEST_F(InputSystemTest, AFingerTheUiTookStaysTheUisUntilItGoesDownAgain) {
    // Each call describes one whole frame. Finger 1 is absent from the third, so only finger 0 is
    // left when its release and its new press are checked.
    input_->QueueFrame({{TouchPhase::Began, Vec2(10, 10), 0}, {TouchPhase::Began, Vec2(300, 300), 1}});
    input_->QueueFrame({{TouchPhase::Moved, Vec2(10, 20), 0}, {TouchPhase::Moved, Vec2(300, 310), 1}});
    input_->QueueFrame({{TouchPhase::Ended, Vec2(10, 20), 0}});
    input_->QueueFrame({{TouchPhase::Began, Vec2(10, 10), 0}});
    Frames(1);
    input_->MarkTakenByUi(0);  // as the UI does in the frame's first step
    EXPECT_TRUE(input_->Touches()[0].takenByUi);
    EXPECT_FALSE(input_->Touches()[1].takenByUi);
    Frames(1);
    EXPECT_TRUE(input_->Touches()[0].takenByUi);
    EXPECT_FALSE(input_->Touches()[1].takenByUi);
    Frames(1);
    EXPECT_TRUE(Only().takenByUi) << "its release too";
    Frames(1);
    EXPECT_FALSE(Only().takenByUi) << "a new press is nobody's yet";
}

}  // namespace
}  // namespace Zarno
