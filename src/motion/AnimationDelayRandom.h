#pragma once

#include "platform/core/Component.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Like AnimationDelay (without its log line), with a delay drawn at start uniformly between timeMin and
// timeMax seconds from the engine's random source, so headless runs with one seed start alike.
class AnimationDelayRandom : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float timeDelay = 0.0f;  // seconds; drawn at start
    Zarno::AssetRef animationName;
    float timeMin = 1.0f;  // seconds
    float timeMax = 1.0f;  // seconds

    void OnStart() override;
};

}  // namespace Fendrik
