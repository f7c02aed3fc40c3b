/*
 * Opens an SDL window with an OpenGL ES context, tracks its sizes and paces the frames. Open sets
 * the context attributes, creates the window and then the context, and reads the first sizes;
 * later size changes arrive through OnSdlEvent or ToggleFullscreen, and both go through
 * UpdateSizes to the resize listener. Swap relies on the vsync result that Open stored to decide
 * whether it must wait by itself.
 */
#include "platform/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace Zarno {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<Window> w(new Window());
    w->settings_ = settings;
    w->fullscreen_ = settings.fullscreen;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(settings.width, 1), std::max(settings.height, 1), flags);
    if (w->window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_ == nullptr) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // The swap interval belongs to the current context, so this must follow SDL_GL_MakeCurrent.
    // vsync_ is true only if vsync was both wanted and accepted; otherwise Swap does the pacing.
    w->vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    if (settings.vsync && !w->vsync_)
        Log::Info("window: no vsync here; holding to ", settings.fallbackFrameLimit, " frames per second");
    // No listener can be attached yet, so this only fills in the sizes; whoever attaches one later
    // has to read the first sizes itself.
    w->UpdateSizes();
    return w;
}

Window::~Window() {
    // The context goes before the window it was created for.
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With nothing of SDL left in use, let it release what it holds process-wide (its D-Bus link).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Reads both sizes because they differ on high-density displays: a 540 × 960 window at double
// density has a 1080 × 1920 drawable. The listener runs on every call, even if nothing changed.
void Window::UpdateSizes() {
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    if (onResize_) onResize_(windowWidth_, windowHeight_, drawableWidth_, drawableHeight_);
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    // The flag is flipped first and flipped back if SDL refuses, so Fullscreen() keeps matching
    // the window.
    if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("window: cannot change full screen: ", SDL_GetError());
        fullscreen_ = !fullscreen_;
    }
    UpdateSizes();
}

void Window::OnSdlEvent(const SDL_Event& e) {
    // One resize can produce both events, so the listener may hear the same sizes twice. For F11,
    // ignoring repeats keeps a held key from toggling over and over.
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
        UpdateSizes();
    } else if (e.type == SDL_KEYDOWN && e.key.repeat == 0 && e.key.keysym.sym == SDLK_F11) {
        ToggleFullscreen();
    }
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
    // A limit of zero skips the pacing, and with it the division by the limit.
    if (!vsync_ && settings_.fallbackFrameLimit > 0) {
        const std::uint64_t frequency = SDL_GetPerformanceFrequency();
        const std::uint64_t frame = frequency / static_cast<std::uint64_t>(settings_.fallbackFrameLimit);
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (lastSwap_ != 0 && now - lastSwap_ < frame) {
            // Waits out the rest of the frame in whole milliseconds, rounded down. With
            // 1,000,000,000 ticks per second and a limit of 60, a frame is 16,666,666 ticks; if
            // 10,000,000 have passed, the wait is 6 ms.
            SDL_Delay(static_cast<Uint32>((frame - (now - lastSwap_)) * 1000 / frequency));
        }
        // Read again after the wait, so the next frame is measured from its end.
        lastSwap_ = SDL_GetPerformanceCounter();
    }
}

}  // namespace Zarno
