/*
 * Gathers platform events and injected touches into one touch list per frame. HandleEvent updates
 * the fingers, the mouse and a set of pending flags; FrameBegin then turns the pending flags into
 * this frame's state and calls BuildTouches. That gives each finger one phase, removes those that
 * are finished, merges in one queued injected frame and finally applies the UI's marks. A finger
 * stays in the table until its last phase has been reported, so its id is not reused before then.
 */
#include "platform/input/InputSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"

namespace Zarno {

InputSystem::InputSystem(InputSettings settings) : settings_(settings) {
    fingers_.reserve(10);
    touches_.reserve(10);
}

// Listeners are not owned and must be removed before they are destroyed. Adding one twice keeps a
// single entry, so it is called once per event.
void InputSystem::AddListener(SdlEventListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void InputSystem::RemoveListener(SdlEventListener* listener) {
    std::erase(listeners_, listener);
}

void InputSystem::SetSurfaceSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // Unusable sizes leave the last good ones in place, which keeps FromWindow from dividing by
    // zero.
    if (windowWidth <= 0 || windowHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    drawableWidth_ = drawableWidth;
    drawableHeight_ = drawableHeight;
}

Vec2 InputSystem::FromWindow(float x, float y) const {
    // SDL's rows count down from the top; ours count up from the bottom.
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // Mouse rows run from 0 to height - 1, hence the - 1. With a window 960 high and a drawable
    // 1920 high, row 959 gives 0 and row 0 gives 959 * 2 = 1918.
    return Vec2(x * sx, (static_cast<float>(windowHeight_ - 1) - y) * sy);
}

// Normalized positions span the whole surface, so there is no - 1 here: y = 1 gives 0 and y = 0
// gives the full drawable height.
Vec2 InputSystem::FromNormalized(float x, float y) const {
    return Vec2(x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_));
}

void InputSystem::HandleEvent(const SDL_Event& e) {
    // SDL stamps events in milliseconds, while tracks use seconds. Injected touches use the
    // engine's clock but have tracks of their own, so the two clocks do not mix within a track.
    const double time = static_cast<double>(e.common.timestamp) / 1000.0;
    switch (e.type) {
        case SDL_QUIT:
            quitPending_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelAll();
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat != 0) break;
            if (e.key.keysym.sym == SDLK_ESCAPE) keysPending_[static_cast<int>(Key::Escape)] = true;
            if (e.key.keysym.sym == SDLK_F11) keysPending_[static_cast<int>(Key::F11)] = true;
            if (e.key.keysym.sym == SDLK_F1) keysPending_[static_cast<int>(Key::F1)] = true;
            break;
        // Touch screens also produce mouse events marked SDL_TOUCH_MOUSEID; the finger events already
        // carry those touches.
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mousePosition_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // Without the button held there is no live mouse finger, and this call changes
            // nothing.
            FingerMove(Source::Mouse, 0, mousePosition_, time);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mousePosition_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            mouseHeld_ = true;
            mouseDownPending_ = true;
            FingerDown(Source::Mouse, 0, mousePosition_, time);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mousePosition_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            mouseHeld_ = false;
            mouseUpPending_ = true;
            FingerUp(Source::Mouse, 0, mousePosition_, time);
            break;
        case SDL_FINGERDOWN:
            FingerDown(Source::Finger, e.tfinger.fingerId, FromNormalized(e.tfinger.x, e.tfinger.y), time);
            break;
        case SDL_FINGERMOTION:
            FingerMove(Source::Finger, e.tfinger.fingerId, FromNormalized(e.tfinger.x, e.tfinger.y), time);
            break;
        case SDL_FINGERUP:
            FingerUp(Source::Finger, e.tfinger.fingerId, FromNormalized(e.tfinger.x, e.tfinger.y), time);
            break;
        default:
            break;
    }
}

// Fingers already ending or cancelled do not match, so a new down before the next frame starts a
// separate finger instead of reviving the old one.
InputSystem::Finger* InputSystem::FindFinger(Source source, std::int64_t sdlId) {
    for (Finger& f : fingers_) {
        if (f.source == source && f.sdlId == sdlId && !f.endedPending && !f.cancelledPending) return &f;
    }
    return nullptr;
}

int InputSystem::FreeId() const {
    for (int id = 0;; ++id) {
        const bool used =
            std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
        if (!used) return id;
    }
}

void InputSystem::FingerDown(Source source, std::int64_t sdlId, Vec2 position, double time) {
    if (Finger* f = FindFinger(source, sdlId)) {
        // A second down without an up (a lost event): the finger just moves.
        f->position = position;
        f->track.Add(time, position);
        return;
    }
    // Chosen before the new entry exists, because that entry starts with id 0 and would make 0
    // look used.
    const int id = FreeId();
    Finger& f = fingers_.emplace_back();
    f.source = source;
    f.sdlId = sdlId;
    f.id = id;
    f.position = position;
    f.reported = position;
    f.track.Begin(time, position);
}

void InputSystem::FingerMove(Source source, std::int64_t sdlId, Vec2 position, double time) {
    if (Finger* f = FindFinger(source, sdlId)) {
        f->position = position;
        f->track.Add(time, position);
    }
}

void InputSystem::FingerUp(Source source, std::int64_t sdlId, Vec2 position, double time) {
    if (Finger* f = FindFinger(source, sdlId)) {
        f->position = position;
        f->endedPending = true;
        f->track.Add(time, position);
    }
}

// Records the id for later frames and also updates the list already built for this one.
void InputSystem::MarkTakenByUi(int fingerId) {
    if (std::find(takenByUi_.begin(), takenByUi_.end(), fingerId) == takenByUi_.end())
        takenByUi_.push_back(fingerId);
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) t.takenByUi = true;
    }
}

// Ids are reused, so a began phase clears the mark; otherwise a new finger would inherit it from
// an earlier one.
void InputSystem::ApplyTakenByUi() {
    for (Touch& t : touches_) {
        if (t.phase == TouchPhase::Began) {
            std::erase(takenByUi_, t.fingerId);
            t.takenByUi = false;
        } else {
            t.takenByUi = std::find(takenByUi_.begin(), takenByUi_.end(), t.fingerId) != takenByUi_.end();
        }
    }
}

// Only marks the fingers; the next BuildTouches reports them. An up event arriving later finds no
// live finger and is ignored.
void InputSystem::CancelAll() {
    for (Finger& f : fingers_) f.cancelledPending = true;
    mouseHeld_ = false;
}

void InputSystem::QueueFrame(std::vector<InjectedTouch> touches) {
    injected_.push_back(std::move(touches));
}

void InputSystem::FrameBegin(Engine& engine) {
    if (settings_.pollSdlEvents) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            // This loop walks the vector itself, so a listener must not add or remove listeners
            // from its callback.
            for (SdlEventListener* l : listeners_) l->OnSdlEvent(e);
            HandleEvent(e);
        }
    }
    if (quitPending_) {
        quitPending_ = false;
        engine.RequestQuit();
    }
    // Copying and then clearing shows a press for one frame only; two presses of a key between
    // frames count as one.
    keysThisFrame_ = keysPending_;
    keysPending_ = {};
    mouseDownThisFrame_ = mouseDownPending_;
    mouseUpThisFrame_ = mouseUpPending_;
    mouseDownPending_ = mouseUpPending_ = false;
    BuildTouches(engine.time().UnscaledTime());
}

void InputSystem::BuildTouches(double now) {
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (f.beganPending) {
            // A finger cancelled before any frame saw it never existed for the game.
            if (f.cancelledPending) {
                f.done = true;
                continue;
            }
            t.phase = TouchPhase::Began;
            f.beganPending = false;
        } else {
            // Measured from the last reported position, so several motions add up: 10 to 14 to 17
            // within a frame gives 7.
            t.deltaPosition = f.position - f.reported;
            // Cancelled wins when the finger also lifted, so no flick is reported for it.
            if (f.cancelledPending) {
                t.phase = TouchPhase::Cancelled;
            } else if (f.endedPending) {
                t.phase = TouchPhase::Ended;
                t.flickStep = f.track.FlickStep();
            } else {
                // Only the net change counts: a finger that moved and came back within the frame
                // is stationary.
                t.phase = f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
        f.reported = f.position;
        f.done = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
        touches_.push_back(t);
    }
    // Fingers whose ended or cancelled phase was reported are gone; one that began and ended within a
    // frame stays for its ended phase on the next frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.done; });

    // An empty queued frame still uses up its turn, which makes it a pause of one frame.
    if (!injected_.empty()) {
        for (const InjectedTouch& in : injected_.front()) AddInjected(in, now);
        injected_.pop_front();
    }
    ApplyTakenByUi();
}

// Replaces a touch with the same id in this frame's list only; the real finger stays in its table
// and is reported again on later frames.
void InputSystem::AddInjected(const InjectedTouch& in, double now) {
    std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == in.fingerId; });
    auto known = std::find_if(injectedFingers_.begin(), injectedFingers_.end(),
                              [&](const InjectedFinger& f) { return f.id == in.fingerId; });
    Touch t;
    t.fingerId = in.fingerId;
    t.phase = in.phase;
    t.position = in.position;
    // The first touch of an id starts a track whatever its phase, with a zero delta as there is no
    // earlier position. The entry outlives the lift, so began must restart the track.
    if (known == injectedFingers_.end()) {
        known = injectedFingers_.insert(injectedFingers_.end(), InjectedFinger{in.fingerId, in.position, {}});
        known->track.Begin(now, in.position);
    } else if (in.phase == TouchPhase::Began) {
        known->track.Begin(now, in.position);
    } else {
        t.deltaPosition = in.position - known->last;
        known->track.Add(now, in.position);
    }
    known->last = in.position;
    // The lift must already be in the track, as FlickStep reads the last sample as the lift. With
    // frames 1/30 s apart and a last step of 20 pixels, the flick over 1/60 s is 10.
    if (in.phase == TouchPhase::Ended) t.flickStep = known->track.FlickStep();
    touches_.push_back(t);
}

}  // namespace Zarno
