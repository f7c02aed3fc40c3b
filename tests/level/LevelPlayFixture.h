/*
 * Builds an engine in which a test can play real level scenes without a window, a sound device or
 * a network. Setup registers the components, adds the systems and fake services, creates the
 * progress manager and the persistent service objects, and starts the ads last, once the remote
 * configuration is active. Tests then open a level and look at the outcome through small helpers
 * that find scene objects by path or read back recorded events, sounds and log lines. The order
 * within the setup matters, as later steps use what earlier ones added.
 */
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "level/LevelComponents.h"
#include "level/LevelScene.h"
#include "level/ZarnoPlayerVilbo2.h"
#include "motion/MotionComponents.h"
#include "platform/ads/FakeAdSdk.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudService.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavigationRegistration.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiRegistration.h"
#include "progress/ProgressFixture.h"
#include "screens/ScreenComponents.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/ServiceComponents.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik::Test {

// The shipped level scenes with the real ball, physics, clips and sounds, the fixture's progress
// catalogue (theme "meadow" with 5 levels), fake remote configuration and analytics, and the fake ad
// network behind the ad facade (no video ready until a test says so).
class LevelPlayFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The scene files and templates are built through this factory, so the component types
        // have to be known to it before the first template or scene is loaded.
        Zarno::RegisterPhysicsComponents(engine_.factory());
        Zarno::RegisterNavigationComponents(engine_.factory());
        Zarno::RegisterUiComponents(engine_.factory());
        RegisterServiceComponents(engine_.factory());
        RegisterScreenComponents(engine_.factory());
        RegisterLevelComponents(engine_.factory());
        RegisterMotionComponents(engine_.factory());
        Zarno::RegisterAnimationComponents(engine_.factory());
        Zarno::RegisterAudioComponents(engine_.factory());
        Zarno::RegisterRenderComponents(engine_.factory());
        const auto assets = Zarno::Test::SourceDir() / "assets";
        Zarno::InputSettings input;
        // Input comes just from what a test queues or injects; real window events would make the
        // frames unpredictable.
        input.pollSdlEvents = false;
        input_ = engine_.AddSystem(std::make_unique<Zarno::InputSystem>(input));
        engine_.AddSystem(std::make_unique<Zarno::PhysicsWorld>(Zarno::PhysicsSettings{}));
        engine_.AddSystem(std::make_unique<Zarno::AnimationSystem>(Zarno::AnimationSettings{assets}));
        Zarno::AudioSettings audio;
        audio.assetRoot = assets;
        // Nothing is sent to a sound device, yet the played clips are still recorded, which
        // Sounds() relies on.
        audio.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<Zarno::AudioSystem>(engine_, audio));
        auto loader = std::make_shared<Zarno::SceneFileLoader>(engine_, assets);
        engine_.SetSceneLoader(loader);

        Zarno::CloudSettings cloud;
        cloud.address = "fake";
        cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(cloud));
        auto sdk = std::make_shared<Zarno::FakeAdSdk>();
        // One object under two types: the tests reach the fake's own controls, and code that asks
        // for the mediation interface gets the same instance. What a test sets here is therefore
        // what the ad facade sees.
        sdk_ = engine_.AddService(sdk);
        engine_.AddService<Zarno::AdMediationSdk>(sdk);
        data_ = MakeManager();
        const Zarno::TemplateRef classic = loader->Template("templates/balls/classic.json");
        // Each ball in the catalogue gets the same template, so the choice of ball has no
        // influence on a test.
        for (BallData& ball : data_->balls) ball.ballTemplate = classic;
        engine_.BeginConstruction();
        Zarno::GameObject* services = engine_.CreateObject("Services");
        services->AddComponent<CloudStat>();
        ads_ = services->AddComponent<AdsManager>();
        auto* sound = services->AddComponent<ZarnoSoundManager>();
        sound->soundSource = services->AddComponent<Zarno::AudioSource>();
        // Played sounds are listed by bare clip name: this folder and extension are gone, so the
        // warning clip reads as "warning".
        sound->buttonClip.path = "audio/button.wav";
        sound->warningClip.path = "audio/warning.wav";
        sound->coinClip.path = "audio/coin.wav";
        sound->gemClip.path = "audio/gem.wav";
        engine_.EndConstruction();
        // Opening a level loads a new scene. Without this mark the services and the progress
        // manager would go with the old one, and the pointers kept below would dangle.
        engine_.MarkPersistent(services);
        engine_.MarkPersistent(engine_.FindPath("DataManager"));
        // The order counts: the value is set, fetched, waited for and activated before the ads
        // start, so that they find "network" in the active configuration.
        cloud_->fake()->Set(CloudStat::RCKEY_NS_AD_ADMANAGER_IMPL, "network");
        cloud_->remoteConfig().Fetch(std::chrono::seconds(0));
        cloud_->remoteConfig().WaitIdle(std::chrono::seconds(5));
        cloud_->remoteConfig().Activate();
        ads_->Init();
    }

    // Opens a level as the level select would: selects it and loads its scene, then runs the start.
    LevelScene* Open(int levelIndex, const std::string& suffix = "") {
        // The selection comes before the load, since the starting scene takes its level from the
        // progress data.
        data_->SelectedLevel = levelIndex;
        data_->InitPlayLevel();
        engine_.LoadScene(LevelData::SceneName("meadow", levelIndex) + suffix);
        // The first frame makes the scene switch and the second lets the new scene run.
        Frames(2);
        LevelScene* level = LevelScene::Instance(engine_);
        if (level == nullptr) PrintLog();  // why the scene did not open
        return level;
    }
    // The level scene's (or the next scene's) pending switch target, "" when none was asked for.
    std::string Requested(LevelScene* level) const { return level->async ? level->async->name() : ""; }
    ZarnoPlayerVilbo2* Ball() const { return engine_.FindFirst<ZarnoPlayerVilbo2>(); }
    Zarno::GameObject* At(const std::string& path) const { return engine_.FindPath(path); }
    // False for a hidden object and for a missing one alike, so an expected false does not prove
    // that the path exists.
    bool Shown(const std::string& path) const {
        const Zarno::GameObject* o = At(path);
        return o != nullptr && o->activeInHierarchy();
    }
    // A missing object or text yields a marker with the path in it, so a failed comparison names
    // the place instead of crashing.
    std::string TextOf(const std::string& path) const {
        const Zarno::GameObject* o = At(path);
        const auto* t = o != nullptr ? o->GetComponent<Zarno::Text>() : nullptr;
        return t != nullptr ? t->text : "<no text at " + path + ">";
    }
    void PrintLog() const {
        for (const auto& line : log_.Lines()) std::printf("log: %s\n", line.text.c_str());
    }
    std::vector<std::string> Events(const std::string& prefix = "ns_game_") const {
        std::vector<std::string> out;
        for (const auto& e : cloud_->analytics().Recorded()) {
            // Matches names that begin with the prefix: "ns_game_end" also finds
            // "ns_game_end_level".
            if (e.name.rfind(prefix, 0) == 0) out.push_back(e.name);
        }
        return out;
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const auto& s : audio_->PlayedSounds()) out.push_back(s.clip);
        return out;
    }

    Zarno::LogCapture log_;
    // Borrowed pointers: the engine holds the systems and services behind them, so they are valid
    // as long as it is.
    Zarno::InputSystem* input_ = nullptr;
    Zarno::AudioSystem* audio_ = nullptr;
    Zarno::CloudService* cloud_ = nullptr;
    Zarno::FakeAdSdk* sdk_ = nullptr;
    AdsManager* ads_ = nullptr;
    ZarnoDataManager* data_ = nullptr;
};

}  // namespace Fendrik::Test
