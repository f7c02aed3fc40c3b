#pragma once

#include "platform/core/Engine.h"

namespace Fendrik {

// On a coin or a star: when the ball collects it, a copy of `effect` (a particle burst) is left where
// it was and removed `lifetime` seconds later. A reviving ball collects nothing, so it sparkles nothing.
class PickUpSparkle : public Zarno::Component {
public:
    Zarno::TemplateRef effect;
    float lifetime = 1.5f;  // seconds

    void OnTriggerEnter(const Zarno::TriggerContact& contact) override;
};

}  // namespace Fendrik
