#pragma once

#include "platform/core/Math.h"
#include "platform/device/ScreenMetrics.h"

namespace Zarno {

// The screen a layout pass runs for.
struct UiLayoutContext {
    Vec2 screenSize{0.0f};     // pixels
    PixelRect safeArea;        // pixels, origin bottom-left
    float canvasScale = 1.0f;  // pixels per canvas unit of the canvas being laid out
};

}  // namespace Zarno
