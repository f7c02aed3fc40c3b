#pragma once

#include <functional>
#include <vector>

#include "platform/core/References.h"
#include "platform/ui/DragListener.h"
#include "platform/ui/DragSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBehaviour.h"

namespace Zarno {

class ComponentFactory;

// A value from 0 to 1 set by a finger along the slider's rectangle. `fillRect` is anchored to cover
// the filled part of its parent and `handleRect` to sit at the value; either may be unset. A finger that
// goes down on the slider moves the value at once and drags it from there.
class Slider : public UiBehaviour, public DragSource, public DragListener {
public:
    enum Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float value = 0.0f;
    bool interactable = true;
    int direction = LeftToRight;
    ComponentRef<RectTransform> fillRect;
    ComponentRef<RectTransform> handleRect;

    // Clamps to 0..1 and tells the listeners when the value changed.
    void SetValue(float v);
    void AddValueListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

    void ArrangeChildren(RectTransform& self) override;
    void ModifyVisual(UiVisual& visual) const override;

    bool AcceptsDrag(Vec2) const override { return CanDrag(); }
    bool CanDrag() const override { return interactable && IsActiveAndEnabled(); }
    bool DragsAtOnce() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override { SetFromScreen(e.position); }
    void OnDrag(const PointerEventData& e) override { SetFromScreen(e.position); }

    static void Register(ComponentFactory& factory);

private:
    void SetFromScreen(Vec2 screen);
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace Zarno
