#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/render/Camera.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Turns a monster's health bar so that its front side faces the main camera every frame.
class ZarnoHealthBarCameraFace : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    void OnFrame() override;

private:
    // The main camera (the first enabled one marked main or tagged "MainCamera", else the first
    // enabled one), looked up again only when the one held is gone or switched off.
    Zarno::Camera* MainCamera();

    Zarno::ComponentRef<Zarno::Camera> camera_;
};

}  // namespace Fendrik
