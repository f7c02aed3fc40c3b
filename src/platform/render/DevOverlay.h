#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/input/SdlEventListener.h"
#include "platform/render/RenderBackend.h"

namespace Zarno {

class GameObject;
class ImGuiGlRenderer;
class Window;

// The developer overlay (Dear ImGui), shown and hidden with F1: frame time, draw calls and the object
// tree of the loaded scenes with every component's fields. Drawn over the frame after screenshots
// are taken, so it never appears in them.
class DevOverlay : public RenderOverlay, public SdlEventListener {
public:
    static std::unique_ptr<DevOverlay> Create(Window& window, std::string& error);
    ~DevOverlay() override;

    void Draw(Engine& engine, const RenderStats& stats) override;
    void OnSdlEvent(const SDL_Event& event) override;

    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

private:
    explicit DevOverlay(Window& window);
    void DrawObject(GameObject& object);

    Window& window_;
    std::unique_ptr<ImGuiGlRenderer> renderer_;
    bool visible_ = false;
    std::array<float, 120> frameMs_{};
    std::size_t frameIndex_ = 0;
};

}  // namespace Zarno
