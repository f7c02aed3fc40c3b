#pragma once

#include "platform/ui/UiRect.h"
#include "platform/ui/UiVisual.h"

namespace Zarno {

class Graphic;
class RectTransform;

// One drawable element of a laid-out canvas, in drawing order (parents before children, earlier
// siblings before later ones, canvases by sort order). Hit tests walk the list backwards.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    UiRect clip;  // screen pixels; meaningful when clipped
    bool clipped = false;
    UiVisual visual;
    float canvasScale = 1.0f;
};

}  // namespace Zarno
