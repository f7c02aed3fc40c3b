#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/PixelImage.h"

namespace Zarno {

class Engine;
class RenderAssets;

struct RenderStats {
    int drawCalls = 0;  // GPU draw commands of the last frame (shadow pass included)
    int batches = 0;
    int instances = 0;
    int triangles = 0;
    double buildMs = 0.0;  // CPU time spent building the draw list
    double drawMs = 0.0;   // CPU time spent issuing the GPU commands
};

// The GPU side of the render system. Headless runs have none, and then nothing touches a GPU.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // The drawable's size in pixels.
    virtual void ViewportSize(int& width, int& height) const = 0;
    virtual void Draw(const DrawList& list, RenderAssets& assets, RenderStats& stats) = 0;
    // The frame just drawn, rows from the top; false when it cannot be read.
    virtual bool ReadPixels(PixelImage& out) = 0;
    virtual void Present() = 0;
};

// Something drawn over the finished frame (the developer overlay); not part of screenshots.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual void Draw(Engine& engine, const RenderStats& stats) = 0;
};

}  // namespace Zarno
