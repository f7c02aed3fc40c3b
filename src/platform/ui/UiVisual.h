#pragma once

#include "platform/core/Math.h"

namespace Zarno {

// How a subtree is drawn on top of its own colours: buttons sink and darken while pressed and fade
// to grey while not interactable. Applied from the object down to every descendant.
struct UiVisual {
    Vec2 offset{0.0f};  // canvas units, added to the subtree's position
    Color multiply{1.0f, 1.0f, 1.0f, 1.0f};
    float desaturate = 0.0f;  // 0 keeps the colour, 1 turns it fully grey

    void Combine(const UiVisual& inner) {
        offset += inner.offset;
        multiply = Color{multiply.r * inner.multiply.r, multiply.g * inner.multiply.g,
                         multiply.b * inner.multiply.b, multiply.a * inner.multiply.a};
        desaturate = desaturate + inner.desaturate - desaturate * inner.desaturate;
    }
    Color Apply(const Color& c) const {
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        const auto mix = [&](float v) { return v + (grey - v) * desaturate; };
        return Color{mix(c.r) * multiply.r, mix(c.g) * multiply.g, mix(c.b) * multiply.b, c.a * multiply.a};
    }
    bool IsIdentity() const { return offset == Vec2(0.0f) && multiply == Color{} && desaturate == 0.0f; }
};

}  // namespace Zarno
