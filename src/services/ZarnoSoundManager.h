#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The game's interface and reward sounds, and the one global sound switch (the engine's audio pause,
// kept under "SoundOn": 1 on, anything else off, absent on).
class ZarnoSoundManager : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Set in the scene.
    Zarno::ComponentRef<Zarno::AudioSource> soundSource;
    Zarno::AssetRef buttonClip, warningClip, successClip, startGameClip, winClip, loseClip, coinClip, gemClip,
        unlockClip, colletCoinClip, collectStarClip;

    static ZarnoSoundManager* Instance(Zarno::Engine& engine);

    void OnCreate() override;
    void OnStart() override;

    // Not paused; setting it changes the pause only, nothing is stored.
    bool soundOn() const;
    void SetSoundOn(bool on);
    // Flips the switch, stores the new state (without a flush: it goes with the next one), returns it.
    bool ToggleSound();

    void PlaySound(const Zarno::AssetRef& clip);
    void PlayButtonSound() { PlaySound(buttonClip); }
    void PlayWarningSound() { PlaySound(warningClip); }
    void PlaySuccessSound() { PlaySound(successClip); }
    void PlayStartGameSound() { PlaySound(startGameClip); }
    void PlayWinSound() { PlaySound(winClip); }
    void PlayLoseSound() { PlaySound(loseClip); }
    void PlayCoinSound() { PlaySound(coinClip); }
    void PlayGemSound() { PlaySound(gemClip); }
    void PlayUnlockSound() { PlaySound(unlockClip); }
    void PlayCollectCoinSound() { PlaySound(colletCoinClip); }
    void PlayCollectStarSound() { PlaySound(collectStarClip); }

    static constexpr const char* kSoundKey = "SoundOn";
};

}  // namespace Fendrik
