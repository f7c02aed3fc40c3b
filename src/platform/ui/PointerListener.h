#pragma once

#include "platform/ui/PointerEventData.h"

namespace Zarno {

// Implemented by components that want to know about fingers on their element. A finger that goes down
// over an element is delivered to the nearest object, from the hit element up its parents, that carries
// a PointerListener; every PointerListener of that object gets the events. Down and up always pair up.
// A click follows the up when the finger was released over the same object without starting a drag.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace Zarno
