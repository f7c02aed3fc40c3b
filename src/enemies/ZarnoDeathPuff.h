#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/core/Routine.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

class ZarnoEnemy;

// The poof a monster leaves where it vanishes after dying. It sits on a child of the monster (or of a
// follower that goes with it) together with a ParticleSystem and, for its sound, an AudioSource.
//
// Once the monster it marks is dying (status DIE), it plays the die clip on the animator of the
// object it belongs to (the monster's own logic asks for the idle clip meanwhile and never for
// ANIMATION_DIE, so this is written after the frame steps, every frame of the dying), and it leaves
// that object's tree to stand where the object stands. When the object is gone it bursts, plays its
// sound, and removes itself once the puffs have faded. A monster that never dies (one the difficulty
// roll removes at set-up, or one that goes with its scene) leaves nothing behind.
class ZarnoDeathPuff : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // The monster whose death this marks; when unset, the first one up the parents (the owner).
    Zarno::ComponentRef<ZarnoEnemy> enemy;
    int burst = 30;  // particles thrown out at once
    Zarno::AssetRef sound;

    void OnStart() override;
    void OnFrame() override;

    // The monster was seen dying and the puff now stands on its own.
    bool IsDetached() const { return detached_; }

private:
    Zarno::Routine ShowDying();
    void Burst();

    Zarno::ObjectHandle owner_;  // the object the puff belonged to at start
    Zarno::Vec3 offset_{0.0f};   // from the owner's position, world axes
    bool detached_ = false;
    bool burst_ = false;
};

}  // namespace Fendrik
