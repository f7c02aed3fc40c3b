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
// the ground and shakes the level's camera a little, fading over `shakeTime`.
class BallKickEffects : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::ParticleSystem> dust;
    int dustCount = 14;
    float shakeAmplitude = 0.12f;  // metres
    float shakeTime = 0.18f;       // seconds

    void OnStart() override;
    void OnLateFrame() override;

private:
    Zarno::ComponentRef<ZarnoPlayer> ball_;
    ZarnoPlayer::Status last_ = ZarnoPlayer::Status::ROLLING;
    float shakeLeft_ = 0.0f;
};

}  // namespace Fendrik
