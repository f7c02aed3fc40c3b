#pragma once

#include <memory>
#include <string>

#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"

namespace Zarno {

class DevOverlay;
class Engine;
class InputSystem;
class RenderSystem;
class ScreenMetrics;

struct WindowedPlatformSettings {
    WindowSettings window;
    GlRendererSettings renderer;
    bool overlay = true;  // the F1 developer overlay
};

// Everything a windowed run adds to the engine: the window, the GL renderer behind the render system,
// and the developer overlay, wired so that the input system reads the window's events and sizes and
// the screen metrics follow the drawable. Detaches itself when destroyed.
class WindowedPlatform {
public:
    // Nothing, with `error` set, when the window or the renderer cannot be had. `screen` may be null.
    static std::unique_ptr<WindowedPlatform> Create(InputSystem& input, RenderSystem& render,
                                                    ScreenMetrics* screen,
                                                    const WindowedPlatformSettings& settings,
                                                    std::string& error);
    ~WindowedPlatform();
    WindowedPlatform(const WindowedPlatform&) = delete;
    WindowedPlatform& operator=(const WindowedPlatform&) = delete;

    Window& window() { return *window_; }
    GlRenderer& renderer() { return *renderer_; }
    // The developer overlay; null when it was not asked for or could not start.
    DevOverlay* overlay() { return overlay_.get(); }

private:
    WindowedPlatform(InputSystem& input, RenderSystem& render);

    InputSystem& input_;
    RenderSystem& render_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<DevOverlay> overlay_;
};

}  // namespace Zarno
