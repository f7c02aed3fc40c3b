#pragma once

#include "platform/ui/PointerEventData.h"

namespace Zarno {

// Implemented by components that follow the drags of a scroll view or slider on their own object (a
// scroll snap, a pager). Begin, any number of drags, then end, in that order, for one finger at a time;
// the scroll view or slider itself is told first.
class DragListener {
public:
    virtual ~DragListener() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace Zarno
