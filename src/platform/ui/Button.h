#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ClickBinding.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/UiBehaviour.h"

namespace Zarno {

class ComponentFactory;

// A pressable element. A click (finger down and up on the button without a drag) runs the bindings of
// `onClick` in order, then the code listeners, when the button is interactable and visible. While a
// finger holds it the button and its subtree sink by `pressedSink` canvas units and darken; a button
// that is not interactable is drawn greyed.
class Button : public UiBehaviour, public PointerListener {
public:
    using Callback = std::function<void()>;

    bool interactable = true;
    std::vector<ClickBinding> onClick;
    float pressedSink = 6.0f;     // canvas units
    float pressedDarken = 0.85f;  // colour multiplier while pressed
    float disabledGrey = 0.75f;   // how far a non-interactable button turns grey, 0..1

    void SetInteractable(bool value) { interactable = value; }
    // Code listeners; the id removes one again. Listeners may add or remove listeners while called.
    int AddClickListener(Callback callback);
    void RemoveClickListener(int id);

    bool pressed() const { return pressedBy_ > 0 && interactable; }
    int clickCount() const { return clicks_; }

    // Runs the click now, as a finger's click would (not checking interactable). Bindings that name a
    // missing object, component or handler are logged and skipped.
    void Invoke();

    void OnDisable() override { pressedBy_ = 0; }
    void OnPointerDown(const PointerEventData&) override { ++pressedBy_; }
    void OnPointerUp(const PointerEventData&) override {
        if (pressedBy_ > 0) --pressedBy_;
    }
    void OnPointerClick(const PointerEventData&) override;
    void ModifyVisual(UiVisual& visual) const override;

    static void Register(ComponentFactory& factory);

private:
    void RunBinding(const ClickBinding& binding, std::size_t index);

    struct Listener {
        int id;
        Callback callback;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    int pressedBy_ = 0;
    int clicks_ = 0;
};

}  // namespace Zarno
