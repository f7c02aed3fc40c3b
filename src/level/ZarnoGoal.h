#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The goal of a level: the ball and the camera take its object as the goal; its celebration effect
// stays hidden until the level is won.
class ZarnoGoal : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ObjectHandle goalParticle;

    void ShowGoalParticle() {
        if (Zarno::GameObject* p = goalParticle.Get()) p->SetActive(true);
    }
};

}  // namespace Fendrik
