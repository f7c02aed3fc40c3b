#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zarno {

class ComponentFactory;

// Scales a canvas designed for one reference resolution to the screen. The scale factor (pixels per
// canvas unit) blends the width ratio and the height ratio in log space:
//   scale = (screenWidth / ref.x)^(1 - match) * (screenHeight / ref.y)^match
// so match 0 fits the width, 1 fits the height, 0.5 is their geometric mean.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;  // 0..1; values outside are clamped

    // A zero or negative screen or reference size gives 1.
    static float ComputeScale(Vec2 screenSize, Vec2 referenceResolution, float match);
    float ScaleFor(Vec2 screenSize) const {
        return ComputeScale(screenSize, referenceResolution, matchWidthOrHeight);
    }

    static void Register(ComponentFactory& factory);
};

}  // namespace Zarno
