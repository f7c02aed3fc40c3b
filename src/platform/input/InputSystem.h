#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/input/SdlEventListener.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchTrack.h"

namespace Zarno {

struct InputSettings {
    // Poll SDL's event queue at the start of every frame. Off in headless runs, where SDL is never
    // initialised and only injected input exists.
    bool pollSdlEvents = false;
};

// Builds each frame's touch list, once per frame, at the start of the frame. Sources:
//   - SDL finger events (touch screens), positions scaled from SDL's 0..1 to drawable pixels;
//   - the left mouse button as a finger (a desktop player plays with the mouse);
//   - injected touches (tests and the console), one queued frame consumed per frame.
// Finger ids are small integers: a new finger takes the smallest id not in use, so the mouse on a
// desktop is always finger 0. A finger that went down and up within one frame reports began on that
// frame and ended on the next, so the game sees both. Losing the window focus cancels every finger.
// Every finger keeps its timed path (SDL's event times; injected touches at their frame's start on the
// unscaled clock), from which an ended touch reports its flick step.
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(InputSettings settings = {});

    void FrameBegin(Engine& engine) override;

    // ----- what the game reads (valid for the current frame) -----
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Keys that went down during the frame.
    bool WasPressed(Key key) const { return keysThisFrame_[static_cast<int>(key)]; }
    // The mouse in drawable pixels, origin bottom-left; where it was last seen.
    Vec2 MousePosition() const { return mousePosition_; }
    bool MouseHeld() const { return mouseHeld_; }
    bool MouseDownThisFrame() const { return mouseDownThisFrame_; }
    bool MouseUpThisFrame() const { return mouseUpThisFrame_; }

    // ----- platform side -----
    // Translates one SDL event into input state; it takes effect at the next FrameBegin. Public so that
    // tests can feed synthetic events without a video driver.
    void HandleEvent(const SDL_Event& event);
    // Window and drawable sizes, for turning SDL's window coordinates into drawable pixels (they differ
    // on high-density screens).
    void SetSurfaceSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    void AddListener(SdlEventListener* listener);
    void RemoveListener(SdlEventListener* listener);
    // The UI took the finger: this frame's touch of it and all its later ones, until it goes down
    // anew, read takenByUi.
    void MarkTakenByUi(int fingerId);

    // ----- injection (tests, console) -----
    struct InjectedTouch {
        TouchPhase phase = TouchPhase::Began;
        Vec2 position{0.0f};
        int fingerId = 0;
    };
    // Appends one frame's injected touches; each FrameBegin consumes the oldest queued frame. An
    // injected finger replaces a real finger with the same id on that frame.
    void QueueFrame(std::vector<InjectedTouch> touches);
    std::size_t QueuedFrames() const { return injected_.size(); }
    // A key press that the next frame reports.
    void InjectKey(Key key) { keysPending_[static_cast<int>(key)] = true; }

private:
    enum class Source : std::uint8_t { Mouse, Finger };
    struct Finger {
        Source source = Source::Mouse;
        std::int64_t sdlId = 0;
        int id = 0;
        Vec2 position{0.0f};
        Vec2 reported{0.0f};  // position at the last frame that reported this finger
        bool beganPending = true;
        bool endedPending = false;
        bool cancelledPending = false;
        bool done = false;  // its last phase has been reported
        TouchTrack track;
    };
    struct InjectedFinger {
        int id = 0;
        Vec2 last{0.0f};
        TouchTrack track;
    };

    Finger* FindFinger(Source source, std::int64_t sdlId);
    // `time`: the event's time in seconds.
    void FingerDown(Source source, std::int64_t sdlId, Vec2 position, double time);
    void FingerMove(Source source, std::int64_t sdlId, Vec2 position, double time);
    void FingerUp(Source source, std::int64_t sdlId, Vec2 position, double time);
    void CancelAll();
    int FreeId() const;
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalized(float x, float y) const;
    // `now`: the frame's start on the unscaled clock, the time of its injected touches.
    void BuildTouches(double now);
    void AddInjected(const InjectedTouch& in, double now);
    void ApplyTakenByUi();

    InputSettings settings_;
    std::vector<SdlEventListener*> listeners_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::deque<std::vector<InjectedTouch>> injected_;
    std::vector<InjectedFinger> injectedFingers_;  // every injected finger id seen, with its path
    std::vector<int> takenByUi_;                   // fingers the UI took, until they go down anew

    std::array<bool, kKeyCount> keysPending_{};
    std::array<bool, kKeyCount> keysThisFrame_{};
    Vec2 mousePosition_{0.0f};
    bool mouseHeld_ = false;
    bool mouseDownPending_ = false;
    bool mouseUpPending_ = false;
    bool mouseDownThisFrame_ = false;
    bool mouseUpThisFrame_ = false;
    bool quitPending_ = false;

    int windowWidth_ = 540;
    int windowHeight_ = 960;
    int drawableWidth_ = 540;
    int drawableHeight_ = 960;
};

}  // namespace Zarno
