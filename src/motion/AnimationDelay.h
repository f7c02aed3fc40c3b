#pragma once

#include "platform/core/Component.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Starts a clip of the object's own ClipPlayer (not its Animator) `timeDelay` seconds of game time
// after the component starts, so that copies of one decoration need not move in step.
class AnimationDelay : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float timeDelay = 0.0f;         // seconds of game time
    Zarno::AssetRef animationName;  // the clip, played by its name

    void OnStart() override;
};

}  // namespace Fendrik
