#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiSystem.h"
#include "progress/ProgressFixture.h"
#include "screens/ScreenComponents.h"
#include "services/ServiceComponents.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik::Test {

// The progress fixture with what a menu screen stands on: the UI on a 1080 x 1920 screen, input, a
// silent audio system that lists the clips played, and a sound manager (persistent, as in the game)
// with the game's button, warning and unlock clips.
class ScreenFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Zarno::RegisterUiComponents(engine_.factory());
        Zarno::RegisterAudioComponents(engine_.factory());
        RegisterServiceComponents(engine_.factory());
        RegisterScreenComponents(engine_.factory());
        engine_.AddSystem(std::make_unique<Zarno::InputSystem>());
        ui_ = engine_.AddSystem(std::make_unique<Zarno::UiSystem>(engine_));
        ui_->SetScreenSize(Zarno::Vec2(1080.0f, 1920.0f));
        Zarno::AudioSettings audio;
        audio.assetRoot = Zarno::Test::SourceDir() / "assets";
        audio.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<Zarno::AudioSystem>(engine_, audio));

        engine_.BeginConstruction();
        Zarno::GameObject* services = engine_.CreateObject("Sound");
        auto* sound = services->AddComponent<ZarnoSoundManager>();
        sound->soundSource = services->AddComponent<Zarno::AudioSource>();
        sound->buttonClip.path = "audio/button.wav";
        sound->warningClip.path = "audio/warning.wav";
        sound->unlockClip.path = "audio/unlock.wav";
        engine_.EndConstruction();
    }

    int Played(const std::string& clip) const { return audio_->PlayedCount(clip); }

    Zarno::UiSystem* ui_ = nullptr;
    Zarno::AudioSystem* audio_ = nullptr;
};

}  // namespace Fendrik::Test
