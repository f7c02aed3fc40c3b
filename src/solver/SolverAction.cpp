#include "solver/SolverAction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Zarno {
namespace {

// Where gestures are made, as shares of the screen: clear of the HUD at the top and bottom and of the
// tutorial hint above the bottom row, so that no gesture starts on a button.
constexpr float kLeft = 0.04f, kRight = 0.96f, kBottom = 0.30f, kTop = 0.94f;

// The ball reads a release step longer than this as a flick (pixels on the default screen).
constexpr float kFlickStep = 25.0f;

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(std::lround(v)));
    return text;
}

}  // namespace

std::vector<std::string> SolverAction::GestureLines(const SolverScreen& screen) const {
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float cx = w * 0.5f * (kLeft + kRight), cy = h * 0.5f * (kBottom + kTop);
    if (kind == Kind::Tap) return {"tap " + Number(cx) + " " + Number(cy)};
    if (kind == Kind::Rub) {
        const int n = std::max(1, steps);
        return {"drag " + Number(cx - 0.05f * w) + " " + Number(cy) + " " + Number(cx + 0.05f * w) + " " +
                Number(cy) + " " + std::to_string(n)};
    }
    const float radians = angle * 3.14159265f / 180.0f;
    const float ux = std::sin(radians), uy = std::cos(radians);
    // The longest drag through the middle of the play area along this direction.
    float maxLength = std::numeric_limits<float>::max();
    if (std::abs(ux) > 1e-4f) maxLength = std::min(maxLength, w * (kRight - kLeft) / std::abs(ux));
    if (std::abs(uy) > 1e-4f) maxLength = std::min(maxLength, h * (kTop - kBottom) / std::abs(uy));
    float s = std::max(1.0f, step);
    int n = std::max(1, steps);
    while (n > 1 && s * static_cast<float>(n + 1) > maxLength) --n;
    if (s * static_cast<float>(n + 1) > maxLength) s = maxLength / static_cast<float>(n + 1);
    const float half = 0.5f * s * static_cast<float>(n + 1);
    return {"drag " + Number(cx - ux * half) + " " + Number(cy - uy * half) + " " + Number(cx + ux * half) +
            " " + Number(cy + uy * half) + " " + std::to_string(n)};
}

std::string SolverAction::Describe() const {
    char text[96];
    switch (kind) {
        case Kind::Tap:
            return "tap to stop";
        case Kind::Rub:
            std::snprintf(text, sizeof text, "rub %d strokes", steps);
            return text;
        case Kind::Drag:
            break;
    }
    const char* side = angle > 0.5f ? " right" : angle < -0.5f ? " left" : "";
    std::snprintf(text, sizeof text, "%s %.0f°%s, %d × %.0f px", step > kFlickStep ? "flick" : "push",
                  std::abs(angle), side, steps, step);
    return text;
}

}  // namespace Zarno
