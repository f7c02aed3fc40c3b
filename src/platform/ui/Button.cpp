/*
 * Turns a click into calls: first the bindings, whose component and handler are looked up by name
 * at that moment, then the callbacks added from code. OnPointerClick decides whether the button
 * may react, while Invoke, which is also registered as a handler, runs without that check. The
 * count of fingers holding the button drives the pressed look in ModifyVisual.
 */
#include "platform/ui/Button.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Zarno {

int Button::AddClickListener(Callback callback) {
    // Ids count up and are not reused, so removing an old id a second time cannot hit a newer
    // listener.
    const int id = nextListener_++;
    listeners_.push_back(Listener{id, std::move(callback)});
    return id;
}

void Button::RemoveClickListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable && IsActiveAndEnabled()) Invoke();
}

void Button::Invoke() {
    ++clicks_;
    // Copies: a handler may change the bindings or listeners, or destroy this button.
    const std::vector<ClickBinding> bindings = onClick;
    const Handle<Component> self = handle();
    for (std::size_t i = 0; i < bindings.size(); ++i) RunBinding(bindings[i], i);
    // A binding may have destroyed the button, so no member may be read before this test.
    if (!self) return;
    // Copied only now, so a listener added by a binding runs in this same click; one removed by an
    // earlier listener is still called this time.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& l : listeners) {
        if (l.callback) l.callback();
    }
}

void Button::RunBinding(const ClickBinding& binding, std::size_t index) {
    const auto fail = [&](const std::string& why) {
        Log::Warning("Button ", object().Path(), ": onClick[", index, "] ", binding.component, ".",
                     binding.handler, ": ", why);
    };
    GameObject* target = binding.target.Get();
    if (target == nullptr) return fail("its target object is missing");
    Component* component = target->FindComponent(binding.component);
    if (component == nullptr) return fail("no such component on " + target->Path());
    const HandlerInfo* handler = component->type().FindHandler(binding.handler);
    if (handler == nullptr) return fail("the component has no such handler");
    HandlerArg arg;
    // The kind comes from the handler, not the binding; all four values are passed along whichever
    // it is.
    arg.kind = handler->arg;
    arg.intValue = binding.intArg;
    arg.floatValue = binding.floatArg;
    arg.stringValue = binding.stringArg;
    arg.objectValue = binding.objectArg;
    handler->invoke(*component, arg);
}

void Button::ModifyVisual(UiVisual& visual) const {
    // Tested first, so a button disabled under a finger turns grey and does not stay sunk.
    if (!interactable) {
        visual.desaturate = disabledGrey;
        visual.multiply = Color{0.92f, 0.92f, 0.92f, 1.0f};
    } else if (pressedBy_ > 0) {
        visual.offset.y -= pressedSink;
        visual.multiply = Color{pressedDarken, pressedDarken, pressedDarken, 1.0f};
    }
}

void Button::Register(ComponentFactory& factory) {
    factory.Register<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("pressedSink", &Button::pressedSink)
        .Field("pressedDarken", &Button::pressedDarken)
        .Field("disabledGrey", &Button::disabledGrey)
        .Handler("Invoke", &Button::Invoke);
}

}  // namespace Zarno
