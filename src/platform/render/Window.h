#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/input/SdlEventListener.h"

struct SDL_Window;

namespace Zarno {

struct WindowSettings {
    int width = 540;  // window size in screen coordinates (portrait by default)
    int height = 960;
    std::string title = "Zarno";
    bool resizable = true;
    bool fullscreen = false;
    bool hidden = false;  // tests and benchmarks that only read pixels back
    bool vsync = true;
    // Frames per second to hold to when vsync is off or unavailable (0: as fast as possible).
    int fallbackFrameLimit = 60;
};

// The game's window with its OpenGL ES 3.0 context (libepoxy resolves the entry points). High-density
// aware: the drawable may have more pixels than the window has screen coordinates. F11 toggles full
// screen. One per process.
class Window : public SdlEventListener {
public:
    // Opens the window and makes its context current; nothing (with `error` set) when the video
    // system, the window or the context cannot be had.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }
    bool VsyncActive() const { return vsync_; }
    bool Fullscreen() const { return fullscreen_; }
    void ToggleFullscreen();
    SDL_Window* sdlWindow() const { return window_; }

    // Shows the frame; holds to the fallback frame limit when there is no vsync.
    void Swap();

    // Called after the window or drawable size changed (window width, height, drawable width, height).
    void SetResizeListener(std::function<void(int, int, int, int)> listener) {
        onResize_ = std::move(listener);
    }

    void OnSdlEvent(const SDL_Event& event) override;

private:
    Window() = default;
    void UpdateSizes();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    WindowSettings settings_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool vsync_ = false;
    bool fullscreen_ = false;
    std::uint64_t lastSwap_ = 0;
    std::function<void(int, int, int, int)> onResize_;
};

}  // namespace Zarno
