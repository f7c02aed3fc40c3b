#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerListener.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The press effect of the game's buttons: while a finger holds the element it is drawn at 0.95 of the
// local scale it had at creation, and the release puts that scale back exactly (it is set, never
// multiplied, so presses cannot drift it). Sits beside the Button, whose sink and darkening it adds to.
// While held the shrink is put back after the frame's animation too, so a button whose clip pulses
// its scale (the main menu's Play) still shrinks under the finger; the pulse goes on at the release.
class ZarnoButtonScale : public Zarno::Component, public Zarno::PointerListener {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    static constexpr float kPressedScale = 0.95f;

    Zarno::Vec3 localScale{1.0f};  // captured at creation

    void OnCreate() override;
    // A press the pointer's release can no longer reach (the component turned off under the finger)
    // ends here, so the element is not left shrunk.
    void OnDisable() override;
    void OnLateFrame() override;
    void OnPointerDown(const Zarno::PointerEventData& event) override;
    void OnPointerUp(const Zarno::PointerEventData& event) override;

private:
    bool pressed_ = false;
};

}  // namespace Fendrik
