#pragma once

#include "platform/core/Math.h"

namespace Zarno {

// A component that can take over a finger's drag: scroll views once the finger has moved past the
// drag threshold, sliders at once. The drag goes to the nearest source from the touched element up
// whose AcceptsDrag takes the movement so far (pixels), else to the nearest source that accepts any.
class DragSource {
public:
    virtual ~DragSource() = default;
    virtual bool AcceptsDrag(Vec2 movement) const = 0;
    virtual bool CanDrag() const = 0;
    // True for sources that take the finger as soon as it goes down (no threshold, no click).
    virtual bool DragsAtOnce() const { return false; }
};

}  // namespace Zarno
