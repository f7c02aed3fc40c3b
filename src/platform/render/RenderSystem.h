#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderBackend.h"

namespace Zarno {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class RenderSettings;
class TrailRenderer;

// Draws the scene after the late steps. The render components add themselves while they are enabled
// on active objects (add this system before loading scenes). Each frame it builds the draw list on
// the CPU (grouping objects by mesh and material into instanced batches) and hands it to the backend;
// without a backend (headless) it does nothing at all.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(std::shared_ptr<RenderAssets> assets);
    ~RenderSystem() override;

    void Render(Engine& engine) override;

    void SetBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* backend() const { return backend_; }
    void SetOverlay(RenderOverlay* overlay) { overlay_ = overlay; }
    // Something drawn over the world each frame, before screenshots and the overlay (the UI).
    void AddLayer(std::function<void(Engine&)> draw) { layers_.push_back(std::move(draw)); }
    RenderAssets& assets() { return *assets_; }
    const RenderStats& stats() const { return stats_; }
    const DrawList& lastDrawList() const { return list_; }

    // The draw list for a viewport of width × height pixels, as Render would build it.
    void BuildDrawList(Engine& engine, int width, int height, DrawList& out);

    // The first enabled camera marked main (or tagged "MainCamera"), else the first enabled one.
    Camera* MainCamera() const;
    Light* MainLight() const { return lights_.empty() ? nullptr : lights_.front(); }
    RenderSettings* Settings() const { return settings_.empty() ? nullptr : settings_.front(); }
    const std::vector<MeshRenderer*>& Renderers() const { return renderers_; }

    // Writes the next drawn frame to a PNG file; `done` hears whether it worked (and why not).
    void RequestScreenshot(std::string path, std::function<void(bool ok, const std::string& error)> done);
    // Forgets screenshot requests that no frame has served.
    void CancelScreenshots() { shots_.clear(); }
    // Keeps the next drawn frame in memory (tests).
    void RequestCapture() { captureRequested_ = true; }
    const PixelImage& LastCapture() const { return capture_; }

    void Add(MeshRenderer* r) { renderers_.push_back(r); }
    void Remove(MeshRenderer* r) { std::erase(renderers_, r); }
    void Add(Camera* c) { cameras_.push_back(c); }
    void Remove(Camera* c) { std::erase(cameras_, c); }
    void Add(Light* l) { lights_.push_back(l); }
    void Remove(Light* l) { std::erase(lights_, l); }
    void Add(RenderSettings* s) { settings_.push_back(s); }
    void Remove(RenderSettings* s) { std::erase(settings_, s); }
    void Add(ParticleSystem* p) { particles_.push_back(p); }
    void Remove(ParticleSystem* p) { std::erase(particles_, p); }
    void Add(TrailRenderer* t) { trails_.push_back(t); }
    void Remove(TrailRenderer* t) { std::erase(trails_, t); }

private:
    struct Item {
        std::uint64_t key;
        float depth;
        std::uint32_t index;
        bool transparent;
    };
    void AddTrails(double now, const Vec3& cameraPosition, DrawList& out);

    std::shared_ptr<RenderAssets> assets_;
    RenderBackend* backend_ = nullptr;
    std::vector<std::function<void(Engine&)>> layers_;
    RenderOverlay* overlay_ = nullptr;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<RenderSettings*> settings_;
    std::vector<ParticleSystem*> particles_;
    std::vector<TrailRenderer*> trails_;

    DrawList list_;
    RenderStats stats_;
    std::vector<Item> items_;
    std::vector<InstanceData> scratch_;

    struct Shot {
        std::string path;
        std::function<void(bool, const std::string&)> done;
    };
    std::vector<Shot> shots_;
    bool captureRequested_ = false;
    PixelImage capture_;
};

}  // namespace Zarno
