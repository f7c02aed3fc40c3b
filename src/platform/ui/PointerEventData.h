#pragma once

#include "platform/core/Math.h"

namespace Zarno {

class GameObject;

// What a pointer or drag listener is told. Positions in screen pixels, origin bottom-left.
struct PointerEventData {
    int fingerId = 0;
    Vec2 position{0.0f};
    // Movement since the previous event of this finger.
    Vec2 delta{0.0f};
    // Where the finger went down.
    Vec2 pressPosition{0.0f};
    // The element under the finger when it went down (the topmost hit), if any.
    GameObject* pressedObject = nullptr;
};

}  // namespace Zarno
