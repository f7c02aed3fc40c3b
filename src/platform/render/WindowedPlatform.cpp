/*
 * Builds the window, the renderer and the optional overlay, and connects them to the input and
 * render systems, which are held by reference and must outlive this object. Create goes in order
 * of dependence, since the renderer and the overlay are both made from the window; the destructor
 * first disconnects everything and then destroys it in reverse.
 */
#include "platform/render/WindowedPlatform.h"

#include "platform/core/Log.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DevOverlay.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

WindowedPlatform::WindowedPlatform(InputSystem& input, RenderSystem& render)
    : input_(input), render_(render) {}

std::unique_ptr<WindowedPlatform> WindowedPlatform::Create(InputSystem& input, RenderSystem& render,
                                                           ScreenMetrics* screen,
                                                           const WindowedPlatformSettings& settings,
                                                           std::string& error) {
    std::unique_ptr<WindowedPlatform> p(new WindowedPlatform(input, render));
    p->window_ = Window::Open(settings.window, error);
    // On an early return the destructor runs on a half-built object, which is why it tests each
    // member before using it.
    if (!p->window_) return nullptr;
    p->renderer_ = GlRenderer::Create(*p->window_, settings.renderer, error);
    if (!p->renderer_) return nullptr;
    Log::Info("renderer: ", p->renderer_->Description());

    // Input gets both sizes so that it can relate window coordinates to pixels; the screen metrics
    // need only the pixels. `input` and `screen` are captured for as long as the window keeps its
    // listener.
    auto resized = [&input, screen](int windowWidth, int windowHeight, int drawableWidth,
                                    int drawableHeight) {
        input.SetSurfaceSize(windowWidth, windowHeight, drawableWidth, drawableHeight);
        if (screen != nullptr) screen->SetSize(drawableWidth, drawableHeight);
    };
    Window& w = *p->window_;
    // Called once by hand, because Window::Open measured the window before any listener was
    // attached.
    resized(w.WindowWidth(), w.WindowHeight(), w.DrawableWidth(), w.DrawableHeight());
    w.SetResizeListener(resized);
    input.AddListener(&w);

    if (settings.overlay) {
        std::string overlayError;
        p->overlay_ = DevOverlay::Create(w, overlayError);
        if (p->overlay_) {
            input.AddListener(p->overlay_.get());
            render.SetOverlay(p->overlay_.get());
        } else {
            // A missing overlay is only logged and does not fail Create, as the game runs without
            // it.
            Log::Warning("developer overlay unavailable: ", overlayError);
        }
    }
    // Connected last, so a failed Create never gives the render system a backend.
    render.SetBackend(p->renderer_.get());
    return p;
}

WindowedPlatform::~WindowedPlatform() {
    // Clears the backend only if it is still this renderer, so one set by someone else in the
    // meantime stays.
    if (renderer_ && render_.backend() == renderer_.get()) render_.SetBackend(nullptr);
    render_.SetOverlay(nullptr);
    // Listeners are removed while their objects still exist, so the input system is not left with
    // dangling pointers.
    if (window_) input_.RemoveListener(window_.get());
    if (overlay_) input_.RemoveListener(overlay_.get());
    // The window owns the GL context, so the overlay and the renderer are released before it.
    overlay_.reset();
    renderer_.reset();
    window_.reset();
}

}  // namespace Zarno
