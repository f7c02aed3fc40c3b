#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zarno {

class ComponentFactory;

// A small demo of the pointer reaching into the world: each frame the object moves to where the ray
// through the first touch (or, with no touch, the mouse) meets the horizontal plane at `planeHeight`,
// and its MeshRenderer takes `pressedColor` while a finger is down. A finger that goes down plays a
// burst from a ParticleSystem on the same object, if there is one.
class PointerProbe : public Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    float planeHeight = 0.0f;  // metres
    Color idleColor{1.0f, 0.62f, 0.11f, 1.0f};
    Color pressedColor{0.18f, 0.77f, 0.95f, 1.0f};

    void OnFrame() override;

    // Where the pointer last met the plane, and whether it did at all.
    bool HasHit() const { return hasHit_; }
    Vec3 LastHit() const { return lastHit_; }

private:
    bool hasHit_ = false;
    Vec3 lastHit_{0.0f};
};

}  // namespace Zarno
