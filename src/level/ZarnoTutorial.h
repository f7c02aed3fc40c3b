#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// A tutorial zone: its hint shows while the ball is inside.
class ZarnoTutorial : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ObjectHandle TutorialScreen;

    void OnTriggerEnter(const Zarno::TriggerContact& contact) override { Show(contact, true); }
    void OnTriggerExit(const Zarno::TriggerContact& contact) override { Show(contact, false); }

private:
    void Show(const Zarno::TriggerContact& contact, bool shown) {
        Zarno::GameObject* other = contact.other.Get();
        Zarno::GameObject* screen = TutorialScreen.Get();
        if (other != nullptr && screen != nullptr && other->CompareTag("Ball")) screen->SetActive(shown);
    }
};

}  // namespace Fendrik
