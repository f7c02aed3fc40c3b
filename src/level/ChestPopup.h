#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// On the chest dialog: once the opening clip has shown the reward, waits kFollowUpDelay and plays the
// follow-up clip "result-success-chest-popup" (the dialog's continue button comes in with it).
class ChestPopup : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    static constexpr float kFollowUpDelay = 2.0f;  // s, for the reward to be read

    Zarno::ObjectHandle popup1;       // reserved
    Zarno::ObjectHandle btnContinue;  // the dialog's continue button; Escape presses it once shown

    // Called by the opening clip's last event.
    void OnOpenCoinsOrGemEnd();

private:
    Zarno::Routine ShowFollowUp();
};

}  // namespace Fendrik
