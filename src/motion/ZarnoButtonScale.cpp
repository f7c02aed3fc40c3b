/*
 * Sets the object's local scale to the captured one times 0.95 on press and puts the captured one
 * back on release or disable. The pressed_ flag links the pointer handlers to the late-frame step,
 * which writes the shrunk scale again while the press lasts.
 */
#include "motion/ZarnoButtonScale.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Fendrik {

void ZarnoButtonScale::OnCreate() {
    localScale = object().localScale();
}

void ZarnoButtonScale::OnDisable() {
    // Without a press the scale is left alone, so disabling does not overwrite one set by other
    // code.
    if (!pressed_) return;
    pressed_ = false;
    object().SetLocalScale(localScale);
}

void ZarnoButtonScale::OnLateFrame() {
    if (pressed_) object().SetLocalScale(localScale * kPressedScale);
}

void ZarnoButtonScale::OnPointerDown(const Zarno::PointerEventData&) {
    Zarno::Log::Info("ZarnoButtonScale: pointer down on ", object().Path());
    pressed_ = true;
    object().SetLocalScale(localScale * kPressedScale);
}

void ZarnoButtonScale::OnPointerUp(const Zarno::PointerEventData&) {
    Zarno::Log::Info("ZarnoButtonScale: pointer up on ", object().Path());
    pressed_ = false;
    object().SetLocalScale(localScale);
}

void ZarnoButtonScale::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoButtonScale>("ZarnoButtonScale")
        .Field("localScale", &ZarnoButtonScale::localScale)
        .RuntimeState();
}

}  // namespace Fendrik
