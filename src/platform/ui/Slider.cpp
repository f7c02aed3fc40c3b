/*
 * Turns finger positions into a value from 0 to 1, and that value into anchors for a fill and a
 * handle. Drags pass through SetFromScreen to SetValue, which stores the value and calls the
 * listeners. The children are not moved there: ArrangeChildren reads the stored value when it
 * runs.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentFactory.h"

namespace Zarno {

void Slider::SetValue(float v) {
    // NaN would pass through clamp, so non-finite input becomes 0, even positive infinity.
    v = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
    if (v == value) return;
    value = v;
    // Iterates over a copy, so a listener may add another without invalidating the loop.
    const auto listeners = listeners_;
    for (const auto& l : listeners) l(value);
}

void Slider::SetFromScreen(Vec2 screen) {
    RectTransform* self = object().GetComponent<RectTransform>();
    if (self == nullptr || !interactable) return;
    const UiRect r = self->screenRect();
    const bool across = direction == LeftToRight || direction == RightToLeft;
    const float length = across ? r.width() : r.height();
    if (length <= 0.0f) return;
    float t = across ? (screen.x - r.min.x) / length : (screen.y - r.min.y) / length;
    // Right to left, a finger a quarter of the way from the left edge gives 0.75.
    if (direction == RightToLeft || direction == TopToBottom) t = 1.0f - t;
    SetValue(t);
}

void Slider::ArrangeChildren(RectTransform&) {
    // value is a public field and can be set without SetValue's clamp.
    const float v = std::clamp(value, 0.0f, 1.0f);
    const bool across = direction == LeftToRight || direction == RightToLeft;
    const bool reversed = direction == RightToLeft || direction == TopToBottom;
    const int axis = across ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = Vec2(0.0f);
        fill->anchorMax = Vec2(1.0f);
        if (reversed) {
            fill->anchorMin[axis] = 1.0f - v;
        } else {
            fill->anchorMax[axis] = v;
        }
        fill->anchoredPosition = Vec2(0.0f);
        fill->sizeDelta = Vec2(0.0f);
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reversed ? 1.0f - v : v;
        Vec2 size = handle->sizeDelta;
        handle->anchorMin = Vec2(0.0f);
        handle->anchorMax = Vec2(1.0f);
        // Both anchors meet at the value along the slide axis and span the parent across it.
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
        handle->sizeDelta = size;
        handle->anchoredPosition = Vec2(0.0f);
    }
}

void Slider::ModifyVisual(UiVisual& visual) const {
    if (!interactable) visual.desaturate = 0.75f;
}

void Slider::Register(ComponentFactory& factory) {
    factory.Register<Slider>("Slider")
        .Field("value", &Slider::value)
        .Field("interactable", &Slider::interactable)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Handler("SetValue", &Slider::SetValue);
}

}  // namespace Zarno
