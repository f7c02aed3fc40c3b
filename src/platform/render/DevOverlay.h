#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

#include <array>
#include <memory>
#include <string>

#include "platform/input/SdlEventListener.h"
#include "platform/render/RenderBackend.h"

namespace Zarno {

class GameObject;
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
    // World-space line segments (pairs of points) drawn over the scene while the overlay is open and
    // the source's box is ticked: navigation meshes, agent paths.
    using LineSource = std::function<void(std::vector<Vec3>& segments)>;
    void AddLineSource(std::string name, Color color, LineSource source);
    void SetVisible(bool visible) { visible_ = visible; }

private:
    explicit DevOverlay(Window& window);
    void DrawObject(GameObject& object);
    void DrawLines(Engine& engine);
    struct Lines {
        std::string name;
        Color color;
        LineSource source;
        bool shown = true;
    };
    std::vector<Lines> lineSources_;
    std::vector<Vec3> segments_;

    Window& window_;
    bool glReady_ = false;  // ImGui's GL ES 3 back end is set up
    bool visible_ = false;
    std::array<float, 120> frameMs_{};
    std::size_t frameIndex_ = 0;
};

}  // namespace Zarno
