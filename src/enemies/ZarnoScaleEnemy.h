#pragma once

#include "enemies/EnemyEffect.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Scales a monster it hits by `scale` over 10 frames, keeps it so for `scaleTimeout` seconds and
// restores its size exactly over 10 more frames. A monster being scaled ignores further scale hits.
class ZarnoScaleEnemy : public EnemyEffect {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float scale = 0.5f;         // factor on the monster's local scale
    float scaleTimeout = 5.0f;  // seconds between the two transitions

protected:
    void Affect(ZarnoEnemy& enemy) override;
};

}  // namespace Fendrik
