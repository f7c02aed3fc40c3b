#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zarno {

class ComponentFactory;

// The root of one UI tree: its object's RectTransform covers the whole screen, in canvas units of
// the CanvasScaler on the same object (or one unit per pixel without a scaler). Canvases draw in
// increasing sortOrder, after the 3D world; later ones are on top and get touches first. A canvas
// below another canvas is laid out as part of the outer one.
class Canvas : public Component {
public:
    int sortOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Pixels per canvas unit at the last layout.
    float scaleFactor() const { return scaleFactor_; }
    // The canvas size in canvas units at the last layout (the screen divided by the scale factor).
    Vec2 size() const { return size_; }
    void SetLayoutResult(float scale, Vec2 size) {
        scaleFactor_ = scale;
        size_ = size;
    }

    static void Register(ComponentFactory& factory);

private:
    float scaleFactor_ = 1.0f;
    Vec2 size_{0.0f};
};

}  // namespace Zarno
