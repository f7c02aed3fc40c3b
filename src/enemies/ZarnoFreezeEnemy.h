#pragma once

#include "enemies/EnemyEffect.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Freezes a monster it hits for `freezeTimeout` seconds: the monster stops where it stands, in
// mid-pose, and finishes no attack while frozen. A frozen monster ignores further freeze hits.
class ZarnoFreezeEnemy : public EnemyEffect {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float freezeTimeout = 5.0f;  // seconds

protected:
    void Affect(ZarnoEnemy& enemy) override;
};

}  // namespace Fendrik
