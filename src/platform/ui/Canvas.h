#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zarno {

class ComponentFactory;

// The root of one UI tree.
//
// A screen canvas (the default): its object's RectTransform covers the whole screen, in canvas units
// of the CanvasScaler on the same object (or one unit per pixel without a scaler). Screen canvases draw
// in increasing sortOrder, after the 3D world; later ones are on top and get touches first.
//
// A world canvas (`worldSpace`): a flat panel of `worldSize` canvas units standing in the 3D world at
// its object's placement, `unitsPerMetre` canvas units to the metre, laid out like any canvas (the
// screen and any CanvasScaler play no part) and drawn right after the 3D world, depth-tested against
// it, before the screen canvases. The panel lies in its object's x-y plane with the root
// RectTransform's pivot at the object's origin; it reads the right way round to a viewer looking along
// the object's forward axis, as a screen canvas does to the camera. World canvases take no touches.
// The layout keeps the positions of the objects inside in canvas units, as on a screen canvas; only
// the canvas's own object places the panel in the world.
//
// A canvas below another canvas is laid out as part of the outer one.
class Canvas : public Component {
public:
    int sortOrder = 0;
    bool worldSpace = false;
    Vec2 worldSize{200.0f, 40.0f};  // canvas units
    float unitsPerMetre = 100.0f;   // canvas units per metre; at most 1e6, and 1e-6 at least

    void OnEnable() override;
    void OnDisable() override;

    // Pixels per canvas unit at the last layout (1 for a world canvas, whose "screen" is its own plane).
    float scaleFactor() const { return scaleFactor_; }
    // The canvas size in canvas units at the last layout (the screen divided by the scale factor, or
    // worldSize for a world canvas).
    Vec2 size() const { return size_; }
    void SetLayoutResult(float scale, Vec2 size) {
        scaleFactor_ = scale;
        size_ = size;
    }

    // A world canvas's size in canvas units as laid out: worldSize, with negative or non-finite sides
    // read as 0.
    Vec2 WorldPlaneSize() const;
    // Maps a point of a world canvas's plane (canvas units, origin at the bottom-left corner, as the
    // layout places elements) to the world: (x, y, 0, 1) times this matrix is the world point.
    Mat4 PlaneToWorld() const;

    static void Register(ComponentFactory& factory);

private:
    float scaleFactor_ = 1.0f;
    Vec2 size_{0.0f};
};

}  // namespace Zarno
