#pragma once

#include <vector>

#include "enemies/EnemyEffect.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// Lifts a monster it hits off the navigation mesh: the monster rises `floatHeight` metres at
// `floatSpeed` m/s and hangs there until `floatTimeout` seconds after the hit, inside a copy of
// `floatObject` that rides along with it. A copy whose monster dies meanwhile rises on its own; every
// copy goes when its time is up. A floating monster ignores further float hits.
class ZarnoFloatEnemy : public EnemyEffect {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    float floatHeight = 0.5f;   // metres above the height at the hit
    float floatTimeout = 5.0f;  // seconds
    float floatSpeed = 1.0f;    // m/s
    Zarno::TemplateRef floatObject;

    // Shows the effect object around `enemy` for the float's time.
    void FloatEnemy(ZarnoEnemy& enemy);

    // Copies still showing are left to go at their own time.
    void OnDestroy() override;

protected:
    void Affect(ZarnoEnemy& enemy) override;

private:
    struct Shown {
        Zarno::ObjectHandle copy;
        double until;  // game time
    };

    // Reads floatTimeout, floatHeight and floatSpeed afresh at every step.
    Zarno::Routine StartFloatEnemy(Zarno::ComponentRef<ZarnoEnemy> enemy);
    void Forget(const Zarno::ObjectHandle& copy);

    std::vector<Shown> shown_;
    bool noTemplateLogged_ = false;
};

}  // namespace Fendrik
