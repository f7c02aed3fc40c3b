#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zarno {

class ComponentFactory;

// A ribbon left behind a moving object, facing the camera. Points older than `time` seconds of game
// time fade out; width and colour blend from start (at the object) to end (the oldest point).
class TrailRenderer : public Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    float time = 0.5f;        // seconds a point lives
    float startWidth = 0.4f;  // metres
    float endWidth = 0.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;  // metres the object moves before a new point is laid

    struct Point {
        Vec3 position{0.0f};
        double time = 0.0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    // Forgets every point, so the trail starts afresh from where the object is.
    void Clear();
    const std::vector<Point>& Points() const { return points_; }

private:
    std::vector<Point> points_;
};

}  // namespace Zarno
