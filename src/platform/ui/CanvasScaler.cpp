/*
 * Turns screen and reference sizes into one uniform canvas scale, and exposes the two settings to
 * the component factory.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"

namespace Zarno {

float CanvasScaler::ComputeScale(Vec2 screen, Vec2 ref, float match) {
    // Written as a negated test so that NaN sizes also give 1.
    if (!(screen.x > 0.0f && screen.y > 0.0f && ref.x > 0.0f && ref.y > 0.0f)) return 1.0f;
    const float m = std::clamp(std::isfinite(match) ? match : 0.0f, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / ref.x);
    const float logH = std::log2(screen.y / ref.y);
    // With width ratio 2, height ratio 1 and match 0.5, the logs 1 and 0 blend to 0.5, giving
    // about 1.414.
    return std::exp2(logW + (logH - logW) * m);
}

void CanvasScaler::Register(ComponentFactory& factory) {
    factory.Register<CanvasScaler>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace Zarno
