#pragma once

#include <memory>
#include <string>

#include "motion/MotionComponents.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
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
        Zarno::RegisterAnimationComponents(engine_.factory());
        RegisterServiceComponents(engine_.factory());
        RegisterScreenComponents(engine_.factory());
        RegisterMotionComponents(engine_.factory());  // the buttons' press effect
        engine_.AddSystem(std::make_unique<Zarno::InputSystem>());
        ui_ = engine_.AddSystem(std::make_unique<Zarno::UiSystem>(engine_));
        ui_->SetScreenSize(Zarno::Vec2(1080.0f, 1920.0f));
        Zarno::AudioSettings audio;
        audio.assetRoot = Zarno::Test::SourceDir() / "assets";
        audio.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<Zarno::AudioSystem>(engine_, audio));
        engine_.AddSystem(
            std::make_unique<Zarno::AnimationSystem>(Zarno::AnimationSettings{audio.assetRoot}));
        engine_.SetSceneLoader(std::make_shared<Zarno::SceneFileLoader>(engine_, audio.assetRoot));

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

    // The progress manager of the fixture, kept over scene switches as in the game.
    ZarnoDataManager* MakePersistentManager() {
        ZarnoDataManager* data = MakeManager();
        engine_.MarkPersistent(engine_.FindPath("DataManager"));
        engine_.MarkPersistent(engine_.FindPath("Sound"));
        return data;
    }
    // Opens one of the game's own scenes (assets/scenes) and runs its first frame.
    void OpenScene(const std::string& name) {
        engine_.LoadScene(name);
        Frames(2);
        ASSERT_EQ(engine_.activeScene().name(), name) << engine_.lastLoadError();
    }
    Zarno::GameObject* At(const std::string& path) const {
        Zarno::GameObject* o = engine_.FindPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool Shown(const std::string& path) const {
        const Zarno::GameObject* o = At(path);
        return o != nullptr && o->activeInHierarchy();
    }

    Zarno::UiSystem* ui_ = nullptr;
    Zarno::AudioSystem* audio_ = nullptr;
};

}  // namespace Fendrik::Test
