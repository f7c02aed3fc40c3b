#pragma once

#include "platform/core/Component.h"

namespace Zarno {

class ComponentFactory;

// Switches between the descendants named "on" and "off" (the first of each, depth first): `isOn`
// shows "on" and hides "off", and the reverse. For kit toggles that need no game logic; screens that
// decide the state themselves (the sound toggle) set the children directly instead.
class UiToggle : public Component {
public:
    bool isOn = true;

    void OnCreate() override { Apply(); }
    void Toggle();
    void SetOn(bool on);
    void Apply();

    static void Register(ComponentFactory& factory);
};

}  // namespace Zarno
