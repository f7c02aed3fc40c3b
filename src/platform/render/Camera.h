#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zarno {

class ComponentFactory;

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction = Axis::Forward;  // unit length
};

// A perspective camera looking along its object's forward axis (+z), up along its up axis. The main
// camera is the first enabled one marked `main` or tagged "MainCamera", else the first enabled one.
class Camera : public Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;      // metres
    float farClip = 300.0f;     // metres
    Color backgroundColor{0.55f, 0.78f, 0.95f, 1.0f};
    bool useSky = true;  // draw the scene's gradient sky (RenderSettings) instead of the background colour
    bool main = false;

    void OnEnable() override;
    void OnDisable() override;

    bool IsMain() const;
    // World to camera space: x right, y up, z forward (distance in front of the camera).
    Mat4 ViewMatrix() const;
    // Camera space to clip space for a viewport of that width ÷ height.
    Mat4 ProjectionMatrix(float aspect) const;
    // Where a world point lands in a viewport of width × height pixels: x, y in pixels with the origin at
    // the bottom-left, z the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world, int width, int height) const;
    // The ray from the camera through a pixel (origin bottom-left) of a width × height viewport.
    Ray ScreenPointToRay(const Vec2& pixel, int width, int height) const;
};

}  // namespace Zarno
