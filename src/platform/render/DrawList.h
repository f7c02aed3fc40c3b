#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace Zarno {

// What one frame draws, built on the CPU by the render system and drawn by the GPU side. Vectors are
// kept between frames, so a steady scene builds its list without allocating.
struct InstanceData {
    Mat4 model{1.0f};
    Vec4 color{1.0f};
    Vec4 secondaryColor{1.0f};
};

enum DrawFlags : std::uint8_t {
    kDrawLit = 1,
    kDrawTransparent = 2,
    kDrawCastShadows = 4,
    kDrawReceiveShadows = 8,
};

// One instanced draw: `count` instances of one mesh with one material, from `first` in the instances.
struct DrawBatch {
    int mesh = 0;
    int texture = -1;
    std::uint8_t flags = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

struct TrailVertex {
    Vec3 position{0.0f};
    Vec4 color{1.0f};
};

struct DrawList {
    int viewportWidth = 0;
    int viewportHeight = 0;
    bool hasCamera = false;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    Vec3 cameraPosition{0.0f};

    Color clearColor;
    bool sky = false;
    Color skyTop;
    Color skyBottom;

    int fogMode = 0;  // 0 none, 1 linear, 2 exponential
    Color fogColor;
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    float fogDensity = 0.0f;

    Vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way light travels
    Color lightColor;
    Color ambientColor;
    bool shadows = false;
    float shadowStrength = 0.0f;
    float shadowSoftness = 1.0f;
    Mat4 lightViewProjection{1.0f};

    // Opaque batches first (grouped by mesh and material), then transparent ones far to near.
    std::vector<InstanceData> instances;
    std::vector<DrawBatch> batches;
    std::size_t opaqueBatches = 0;
    // Every trail's ribbon as one triangle list.
    std::vector<TrailVertex> trailVertices;

    void Clear() {
        instances.clear();
        batches.clear();
        trailVertices.clear();
        opaqueBatches = 0;
        hasCamera = false;
    }
};

}  // namespace Zarno
