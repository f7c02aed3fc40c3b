/*
 * Each touch enters through Deliver, which looks up the finger's record in fingers_ and hands it
 * to Begin, Move or End. Begin stores a record only when the finger lands on a UI element, so
 * later touches of other fingers find nothing and are reported as not taken. Move turns a press
 * into a drag through StartDrag, which closes the press first, so End finds a press to click only
 * when no drag began. Listeners run in the middle of these steps, so targets are resolved from
 * their handles again between deliveries.
 */
#include "platform/ui/PointerDispatcher.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/DragListener.h"
#include "platform/ui/DragSource.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/UiTree.h"

namespace Zarno {
namespace {

bool Live(const Component& c) {
    return c.created() && c.enabled();
}

bool HasPointerListener(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (Live(*c) && dynamic_cast<PointerListener*>(c.get()) != nullptr) return true;
    }
    return false;
}

// The search starts at the object itself, and a null argument gives null, so a hit test that found
// nothing can be passed straight in.
GameObject* NearestListener(GameObject* o) {
    for (; o != nullptr; o = o->parent()) {
        if (HasPointerListener(*o)) return o;
    }
    return nullptr;
}

template <class F>
void ForEachPointerListener(GameObject& o, F&& fn) {
    // Index loop: a listener may add components.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (!Live(*c)) continue;
        if (auto* l = dynamic_cast<PointerListener*>(c)) fn(*l);
    }
}

// The drag source first, then the object's other drag listeners.
template <class F>
void ForEachDragListener(GameObject& o, F&& fn) {
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < o.components().size(); ++i) {
            Component* c = o.components()[i].get();
            if (!Live(*c)) continue;
            const bool source = dynamic_cast<DragSource*>(c) != nullptr;
            // Pass 0 skips what is not a source and pass 1 skips the sources, so a component that
            // is both source and listener is told once.
            if (source != (pass == 0)) continue;
            if (auto* l = dynamic_cast<DragListener*>(c)) fn(*l);
        }
    }
}

// A source that cannot drag now is passed over, which lets the callers' climb go on to a source
// further up.
DragSource* SourceOf(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!Live(*c)) continue;
        if (auto* s = dynamic_cast<DragSource*>(c.get()); s != nullptr && s->CanDrag()) return s;
    }
    return nullptr;
}

}  // namespace

PointerDispatcher::Finger* PointerDispatcher::Find(int id) {
    for (Finger& f : fingers_) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

// True also for a finger on an element where nothing took it; a finger that went down off the UI
// has no record and gives false.
bool PointerDispatcher::IsFingerPressing(int id) const {
    for (const Finger& f : fingers_) {
        if (f.id == id) return true;
    }
    return false;
}

PointerEventData PointerDispatcher::Event(const Finger& f, Vec2 position, Vec2 delta) const {
    PointerEventData e;
    e.fingerId = f.id;
    e.position = position;
    e.delta = delta;
    e.pressPosition = f.pressPosition;
    e.pressedObject = f.hit.Get();
    return e;
}

bool PointerDispatcher::Deliver(const PointerTouch& t, const UiTree& tree, float dragThreshold) {
    Finger* f = Find(t.fingerId);
    bool taken = false;
    switch (t.phase) {
        case PointerPhase::Began:
            // A finger that began again without ending first loses its old press.
            if (f != nullptr) End(*f, f->last, tree, true);
            Begin(t, tree);
            break;
        case PointerPhase::Moved:
        case PointerPhase::Stationary:
            if (f != nullptr) Move(*f, t.position, dragThreshold);
            break;
        case PointerPhase::Ended:
        case PointerPhase::Cancelled:
            if (f != nullptr) {
                // Read before End, which clears the id and so hides the record from the Find
                // below.
                taken = f->taken;
                End(*f, t.position, tree, t.phase == PointerPhase::Cancelled);
            }
            break;
    }
    // Read after the phase has run, so the very touch that starts a press or a drag already counts
    // as the UI's.
    if (const Finger* now = Find(t.fingerId)) taken = taken || now->taken;
    std::erase_if(fingers_, [](const Finger& x) { return x.id < 0; });
    return taken;
}

void PointerDispatcher::Begin(const PointerTouch& t, const UiTree& tree) {
    Finger f;
    f.id = t.fingerId;
    f.pressPosition = f.last = t.position;
    GameObject* hit = tree.HitTest(t.position);
    if (hit == nullptr) return;  // not over the UI: the game has the finger to itself
    f.hit = ObjectHandle(hit);
    GameObject* press = NearestListener(hit);
    f.press = ObjectHandle(press);
    f.taken = press != nullptr;
    // Stored even when no listener was found, because a drag source above the hit element may
    // still take the finger later.
    fingers_.push_back(f);
    Finger& stored = fingers_.back();
    if (press != nullptr) {
        const PointerEventData e = Event(stored, t.position, Vec2(0.0f));
        ForEachPointerListener(*press, [&](PointerListener& l) { l.OnPointerDown(e); });
    }
    // Sliders take the finger at once.
    for (GameObject* o = stored.hit.Get(); o != nullptr; o = o->parent()) {
        // Only the nearest usable source is asked: if it waits for the threshold, an at-once
        // source further out does not get the finger here.
        if (DragSource* s = SourceOf(*o)) {
            if (s->DragsAtOnce()) StartDrag(*Find(t.fingerId), *o, t.position);
            break;
        }
    }
}

void PointerDispatcher::StartDrag(Finger& f, GameObject& owner, Vec2 position) {
    f.dragging = true;
    f.taken = true;
    f.drag = ObjectHandle(&owner);
    if (GameObject* press = f.press.Get()) {
        const PointerEventData up = Event(f, position, Vec2(0.0f));
        ForEachPointerListener(*press, [&](PointerListener& l) { l.OnPointerUp(up); });
    }
    // With the press forgotten, End sends neither a second up nor a click after a drag.
    f.press.Reset();
    // Resolved again because an up listener may have destroyed the drag's owner.
    if (GameObject* o = f.drag.Get()) {
        const PointerEventData e = Event(f, position, position - f.pressPosition);
        ForEachDragListener(*o, [&](DragListener& l) { l.OnBeginDrag(e); });
    }
}

void PointerDispatcher::Move(Finger& f, Vec2 position, float dragThreshold) {
    const Vec2 delta = position - f.last;
    f.last = position;
    if (!f.dragging) {
        const Vec2 movement = position - f.pressPosition;
        // Distance is measured from the press, not from the last touch: with a threshold of 10,
        // steps of 4 pixels in one direction give 4, 8, then 12, and the third starts the drag.
        if (std::hypot(movement.x, movement.y) < dragThreshold) return;
        GameObject* chosen = nullptr;
        GameObject* fallback = nullptr;
        // The innermost source that accepts this movement wins, so an inner list can leave a
        // movement it refuses to the page around it. If all refuse, the innermost source takes it
        // anyway.
        for (GameObject* o = f.hit.Get(); o != nullptr && chosen == nullptr; o = o->parent()) {
            if (DragSource* s = SourceOf(*o)) {
                if (fallback == nullptr) fallback = o;
                if (s->AcceptsDrag(movement)) chosen = o;
            }
        }
        if (chosen == nullptr) chosen = fallback;
        if (chosen == nullptr) return;  // nothing scrolls here; the press stays and may still click
        // StartDrag runs listeners, and one that calls CancelAll empties fingers_ and leaves f
        // dangling, so the record is looked up again by id.
        const int id = f.id;
        StartDrag(f, *chosen, position);
        Finger* again = Find(id);
        if (again == nullptr) return;
        if (GameObject* o = again->drag.Get()) {
            // The first drag carries the whole way from the press, so the pixels spent reaching
            // the threshold are not lost. OnBeginDrag got the same delta, so a listener that adds
            // up both counts it twice.
            const PointerEventData e = Event(*again, position, movement);
            ForEachDragListener(*o, [&](DragListener& l) { l.OnDrag(e); });
        }
        return;
    }
    if (delta == Vec2(0.0f)) return;
    if (GameObject* o = f.drag.Get()) {
        const PointerEventData e = Event(f, position, delta);
        ForEachDragListener(*o, [&](DragListener& l) { l.OnDrag(e); });
    }
}

void PointerDispatcher::End(Finger& finger, Vec2 position, const UiTree& tree, bool cancelled) {
    // Copy: listeners may deliver nothing back into this dispatcher, but the vector must not move
    // under a reference while they run.
    Finger f = finger;
    // From here Find and IsFingerPressing miss this finger: listeners called below already see it
    // as lifted, and a finger that began again finds its new record.
    finger.id = -1;  // removed after delivery
    if (f.dragging) {
        // A release away from the last reported position still delivers that final step before the
        // drag ends.
        if (f.drag.Get() != nullptr && position != f.last) {
            const PointerEventData e = Event(f, position, position - f.last);
            ForEachDragListener(*f.drag.Get(), [&](DragListener& l) { l.OnDrag(e); });
        }
        if (GameObject* o = f.drag.Get()) {
            const PointerEventData e = Event(f, position, Vec2(0.0f));
            ForEachDragListener(*o, [&](DragListener& l) { l.OnEndDrag(e); });
        }
    }
    GameObject* press = f.press.Get();
    if (press == nullptr) return;
    const PointerEventData e = Event(f, position, position - f.last);
    ForEachPointerListener(*press, [&](PointerListener& l) { l.OnPointerUp(e); });
    // The up listener may have destroyed the pressed object, and then there is nothing left to
    // click.
    if (cancelled || f.press.Get() == nullptr) return;
    if (relayout_) relayout_();
    // Listener objects are compared, not the elements hit: pressing a button's label and releasing
    // on its icon clicks if both lead up to the same button. A release off the UI gives null and
    // no click.
    if (NearestListener(tree.HitTest(position)) != f.press.Get()) return;
    ForEachPointerListener(*f.press.Get(), [&](PointerListener& l) { l.OnPointerClick(e); });
}

void PointerDispatcher::CancelAll() {
    fingers_.clear();
}

}  // namespace Zarno
