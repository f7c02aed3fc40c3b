#pragma once

#include "platform/ui/UiRect.h"
#include "platform/ui/UiVisual.h"

namespace Zarno {

class RectTransform;
class UiResources;

// What a graphic needs to turn itself into quads.
struct UiDrawContext {
    RectTransform& rect;
    const UiRect* clip;  // screen pixels; nullptr when not clipped
    const UiVisual& visual;
    float canvasScale;  // pixels per canvas unit, without local scales (text and pictures rasterise at it)
    UiResources& resources;
};

}  // namespace Zarno
