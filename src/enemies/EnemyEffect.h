#pragma once

#include "enemies/ZarnoEnemy.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/PhysicsEvents.h"

namespace Fendrik {

// Base of the objects that put a timed effect on a monster they hit (freeze, scale, float). A hit is a
// solid contact that begins with any part of a monster, or a monster's solid part entering this
// object's own trigger volume. A monster's trigger volume (the zone in which it notices distractions)
// reaching this object is no hit: it can be metres wide. Contacts with anything that is not part of a
// monster are ignored.
class EnemyEffect : public Zarno::Component {
public:
    void OnContactBegin(const Zarno::Contact& contact) override;
    void OnTriggerEnter(const Zarno::TriggerContact& contact) override;

    // The monster that owns `other` (on it or on one of its parents), or null.
    static ZarnoEnemy* getParentEnemy(Zarno::GameObject* other);

protected:
    // Puts the effect on `enemy` unless one of its kind is running there.
    virtual void Affect(ZarnoEnemy& enemy) = 0;

private:
    void Hit(Zarno::GameObject* other);
};

}  // namespace Fendrik
