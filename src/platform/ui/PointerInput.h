#pragma once

#include "platform/core/Math.h"

namespace Zarno {

enum class PointerPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger's state in one frame, as the input system reports touches: positions in screen pixels with
// the origin at the bottom-left corner; deltaPosition is the movement since the previous frame.
struct PointerTouch {
    int fingerId = 0;
    PointerPhase phase = PointerPhase::Began;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
};

}  // namespace Zarno
