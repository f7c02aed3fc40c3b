#include "platform/input/InputSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"

namespace Zarno {

InputSystem::InputSystem(InputSettings settings) : settings_(settings) {
    fingers_.reserve(10);
    touches_.reserve(10);
}

void InputSystem::AddListener(SdlEventListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void InputSystem::RemoveListener(SdlEventListener* listener) {
    std::erase(listeners_, listener);
}

void InputSystem::SetSurfaceSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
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
    return Vec2(x * sx, (static_cast<float>(windowHeight_ - 1) - y) * sy);
}

Vec2 InputSystem::FromNormalized(float x, float y) const {
    return Vec2(x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_));
}

void InputSystem::HandleEvent(const SDL_Event& e) {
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
            FingerMove(Source::Mouse, 0, mousePosition_);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mousePosition_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            mouseHeld_ = true;
            mouseDownPending_ = true;
            FingerDown(Source::Mouse, 0, mousePosition_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mousePosition_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            mouseHeld_ = false;
            mouseUpPending_ = true;
            FingerUp(Source::Mouse, 0, mousePosition_);
            break;
        case SDL_FINGERDOWN:
            FingerDown(Source::Finger, e.tfinger.fingerId, FromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            FingerMove(Source::Finger, e.tfinger.fingerId, FromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            FingerUp(Source::Finger, e.tfinger.fingerId, FromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        default:
            break;
    }
}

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

void InputSystem::FingerDown(Source source, std::int64_t sdlId, Vec2 position) {
    if (Finger* f = FindFinger(source, sdlId)) {
        // A second down without an up (a lost event): the finger just moves.
        f->position = position;
        return;
    }
    Finger f;
    f.source = source;
    f.sdlId = sdlId;
    f.id = FreeId();
    f.position = position;
    f.reported = position;
    fingers_.push_back(f);
}

void InputSystem::FingerMove(Source source, std::int64_t sdlId, Vec2 position) {
    if (Finger* f = FindFinger(source, sdlId)) f->position = position;
}

void InputSystem::FingerUp(Source source, std::int64_t sdlId, Vec2 position) {
    if (Finger* f = FindFinger(source, sdlId)) {
        f->position = position;
        f->endedPending = true;
    }
}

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
            for (SdlEventListener* l : listeners_) l->OnSdlEvent(e);
            HandleEvent(e);
        }
    }
    if (quitPending_) {
        quitPending_ = false;
        engine.RequestQuit();
    }
    keysThisFrame_ = keysPending_;
    keysPending_ = {};
    mouseDownThisFrame_ = mouseDownPending_;
    mouseUpThisFrame_ = mouseUpPending_;
    mouseDownPending_ = mouseUpPending_ = false;
    BuildTouches();
}

void InputSystem::BuildTouches() {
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
            t.deltaPosition = f.position - f.reported;
            if (f.cancelledPending) {
                t.phase = TouchPhase::Cancelled;
            } else if (f.endedPending) {
                t.phase = TouchPhase::Ended;
            } else {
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

    if (!injected_.empty()) {
        std::vector<InjectedTouch>& frame = injected_.front();
        for (const InjectedTouch& in : frame) {
            std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == in.fingerId; });
            auto last = std::find_if(injectedLast_.begin(), injectedLast_.end(),
                                     [&](const auto& p) { return p.first == in.fingerId; });
            Touch t;
            t.fingerId = in.fingerId;
            t.phase = in.phase;
            t.position = in.position;
            if (in.phase != TouchPhase::Began && last != injectedLast_.end())
                t.deltaPosition = in.position - last->second;
            if (last == injectedLast_.end()) {
                injectedLast_.emplace_back(in.fingerId, in.position);
            } else {
                last->second = in.position;
            }
            touches_.push_back(t);
        }
        injected_.pop_front();
    }
}

}  // namespace Zarno
