#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace Zarno {

// One world canvas in the world draw list: its batches and where its plane stands.
struct UiWorldBatches {
    std::uint32_t firstBatch = 0;
    std::uint32_t batchCount = 0;
    Mat4 planeToWorld{1.0f};  // Canvas::PlaneToWorld at the last build
    Vec3 position{0.0f};      // the canvas object's world position (metres)
    Mat4 planeToClip{1.0f};   // planeToWorld under the camera's view and projection, for drawing
    float depth = 0.0f;       // metres in front of the camera, for drawing far to near
};

}  // namespace Zarno
