#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// On a button that starts a rewarded video: clickable only while a video is ready, and then pulsing
// gently (held still while a finger presses it, so the press effect shows); otherwise greyed, with its
// waiting indicator shown.
class CollectButton : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ObjectHandle loading;
    float pulse = 0.04f;       // share of the button's size the pulse adds at its peak
    float pulsePeriod = 1.2f;  // seconds

    void OnStart() override;
    void OnFrame() override;

private:
    float pulseTime_ = 0.0f;
};

}  // namespace Fendrik
