#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/PhysicsEvents.h"
#include "platform/core/References.h"
#include "platform/render/ParticleSystem.h"
#include "play/ZarnoPlayer.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The ice block that catches the ball. The ball sticks to it and every drag stroke of the player is
// one release attempt; every tenth attempt cracks the block (particles, a sound, 0.9 of its size) and
// the required number frees the ball and removes the block. A block that caught nothing removes itself
// after `cleanupDelay` seconds; one holding the ball lasts until a second after the ball is free.
class ZarnoFreezeObject : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    int UNFREEZE_REQUIRE_TAPS = 50;
    int unfreeze_count = 0;
    Zarno::ComponentRef<Zarno::ParticleSystem> decomposeParticle;
    Zarno::AssetRef unFreezeSound;
    Zarno::ComponentRef<Zarno::AudioSource> audioSource;
    float cleanupDelay = 0.0f;  // seconds
    float escapeScaleDown = 0.9f;
    bool willDestroyAfterEscape = true;
    bool isDestoryed = false;
    bool isTouchingPlayer = false;
    Zarno::ComponentRef<ZarnoPlayer> player;

    void OnStart() override;
    void OnContactBegin(const Zarno::Contact& contact) override;
    void OnDestroy() override;

    // The ball is frozen (by this block or any other).
    bool isPlayerFreeze() const;
    // One release attempt; true when the ball is free (also at once for a block that is gone).
    bool TabUnfreeze();

private:
    Zarno::Routine cleanupIfNeeded(float delay);
    void Remove();
};

}  // namespace Fendrik
