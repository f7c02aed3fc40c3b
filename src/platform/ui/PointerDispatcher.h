#pragma once

#include <functional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerInput.h"

namespace Zarno {

class UiTree;

// Turns fingers into UI events, one state machine per finger:
//   down   the hit element's nearest object with a PointerListener gets OnPointerDown;
//   drag   once the finger has moved dragThreshold pixels from where it went down (at once for a
//          slider), the nearest drag source above the hit element takes it: begin, drag on every move,
//          end at release. Starting a drag ends the press (OnPointerUp) and cancels its click;
//   up     at release the pressed object gets OnPointerUp, then OnPointerClick when the finger is over
//          the same object still, as the screen stands after the up: a press effect that moved or
//          shrank the element under the finger (a sinking button) does not cost the click;
//   cancel ends the press and the drag with no click.
// Listeners may destroy objects or deactivate them; targets are held by handle.
// A finger the UI takes (it went down on an object with a PointerListener, or a drag source took it)
// belongs to the UI until it lifts; Deliver says so for each of its touches.
class PointerDispatcher {
public:
    // `relayout` brings the tree's layout up to date (after the up listeners, before the click's hit
    // test); without it the click is tested against the layout as it was delivered.
    explicit PointerDispatcher(std::function<void()> relayout = {}) : relayout_(std::move(relayout)) {}

    // Returns whether the touch's finger is the UI's (it was, for its last touch).
    bool Deliver(const PointerTouch& touch, const UiTree& tree, float dragThreshold);
    // Ends every finger as cancelled (scene switch, loss of focus).
    void CancelAll();
    bool IsFingerPressing(int fingerId) const;

private:
    struct Finger {
        int id = 0;
        ObjectHandle hit;    // the element first touched
        ObjectHandle press;  // the object whose PointerListeners got the down
        ObjectHandle drag;   // the object whose drag source took the finger
        Vec2 pressPosition{0.0f};
        Vec2 last{0.0f};
        bool dragging = false;
        bool taken = false;  // pressed something or dragged by a drag source
    };
    Finger* Find(int id);
    void Begin(const PointerTouch& t, const UiTree& tree);
    void Move(Finger& f, Vec2 position, float dragThreshold);
    void End(Finger& f, Vec2 position, const UiTree& tree, bool cancelled);
    PointerEventData Event(const Finger& f, Vec2 position, Vec2 delta) const;
    void StartDrag(Finger& f, GameObject& owner, Vec2 position);

    std::function<void()> relayout_;
    std::vector<Finger> fingers_;
};

}  // namespace Zarno
