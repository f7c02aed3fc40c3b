#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"
#include "platform/render/ParticleSystem.h"
#include "play/ZarnoPlayer.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// On the ball: every kick (the ball taking off, by the player or a monster) puffs dust where it left
// the ground, sends a soft ring of dust out along the ground, and shakes the level's camera a little,
// fading over `shakeTime`. Both emitters are moved to the point under the ball, upright whatever the
// ball's spin, before they emit: their particles then live in world space.
class BallKickEffects : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::ParticleSystem> dust;
    int dustCount = 14;
    Zarno::ComponentRef<Zarno::ParticleSystem> ring;  // optional
    int ringCount = 0;
    float groundOffset = 0.45f;    // metres below the ball's centre (at scale 1) where the dust starts
    float shakeAmplitude = 0.12f;  // metres
    float shakeTime = 0.18f;       // seconds

    void OnStart() override;
    void OnLateFrame() override;

private:
    void Puff(Zarno::ParticleSystem* emitter, int count);

    Zarno::ComponentRef<ZarnoPlayer> ball_;
    ZarnoPlayer::Status last_ = ZarnoPlayer::Status::ROLLING;
    float shakeLeft_ = 0.0f;
};

}  // namespace Fendrik
