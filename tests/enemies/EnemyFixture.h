#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyComponents.h"
#include "enemies/ZarnoEnemy.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/FakeConfigBackend.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationGeometry.h"
#include "platform/navigation/NavigationRegistration.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiRegistration.h"
#include "play/LevelPlayState.h"
#include "play/PlayComponents.h"
#include "progress/ProgressFixture.h"
#include "services/CloudStat.h"
#include "support/TestPaths.h"

namespace Fendrik::Test {

using Zarno::Vec3;
using Status = ZarnoEnemy::Status;

// Stands in for the level scene: the monsters act only while it says the level is in play.
class PlayingLevel : public Zarno::Component, public LevelPlayState {
public:
    bool playing = true;
    bool IsLevelPlaying() const override { return playing; }
};

// A 60 m square arena with a built navigation mesh (top at y = 0), physics without gravity, a level in
// play, a ball far from the origin, and monsters whose animator plays test clips: idle (1), run (2)
// and distract (10) loop; the attacks (3, 4, 5) and the jump (6) are 0.5 s clips that play to their
// end, calling OnAttackSound at 0.25 s and OnAttackFinished at 0.5 s; the shot (9) calls
// OnShootObject at 0.2 s of 0.3 s. Sounds come from the shipped assets.
class EnemyFixture : public ProgressFixture {
protected:
    static constexpr float kClip = 0.5f;  // seconds of every attack clip

    void SetUp() override {
        ProgressFixture::SetUp();
        Zarno::RegisterPhysicsComponents(engine_.factory());
        Zarno::RegisterNavigationComponents(engine_.factory());
        Zarno::RegisterAnimationComponents(engine_.factory());
        Zarno::RegisterAudioComponents(engine_.factory());
        Zarno::RegisterUiComponents(engine_.factory());
        RegisterPlayComponents(engine_.factory());
        RegisterEnemyComponents(engine_.factory());
        Zarno::PhysicsSettings physics;
        physics.gravity = Vec3(0.0f);
        engine_.AddSystem(std::make_unique<Zarno::PhysicsWorld>(physics));
        nav_ = engine_.AddSystem(std::make_unique<Zarno::NavigationSystem>());
        WriteClips();
        engine_.AddSystem(std::make_unique<Zarno::AnimationSystem>(Zarno::AnimationSettings{clips_.path()}));
        Zarno::AudioSettings audio;
        audio.assetRoot = Zarno::Test::SourceDir() / "assets";
        audio.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<Zarno::AudioSystem>(engine_, audio));

        engine_.BeginConstruction();
        Zarno::GameObject* ground = engine_.CreateObject("ground");
        ground->SetPosition(Vec3(0, -0.5f, 0));
        ground->AddComponent<Zarno::NavigationGeometry>()->size = Vec3(60, 1, 60);
        level_ = engine_.CreateObject("Level")->AddComponent<PlayingLevel>();
        Zarno::GameObject* ball = engine_.CreateObject("Ball");
        ball->SetTag("Ball");
        ball->SetPosition(Vec3(0, 0.5f, 28));
        ball_ = ball->AddComponent<ZarnoPlayer>();
        engine_.EndConstruction();
        ASSERT_TRUE(nav_->Build(engine_)) << nav_->lastBuildError();
    }

    // A monster at `at` with an agent, the test animator, an audio source, a leg two levels down
    // ("hip/leg", tagged "RightLeg") and, with `healthBar`, a slider under "bar". Started by the next
    // frame.
    ZarnoEnemy* Monster(const std::string& name, const Vec3& at, bool healthBar = false) {
        engine_.BeginConstruction();
        Zarno::GameObject* root = engine_.CreateObject(name);
        root->SetPosition(at);
        root->AddComponent<Zarno::NavMeshAgent>();
        root->AddComponent<Zarno::Animator>()->controller.path = "animators/monster.json";
        root->AddComponent<Zarno::AudioSource>();
        auto* enemy = root->AddComponent<ZarnoEnemy>();
        enemy->attackAnimations = {ZarnoEnemy::ANIMATION_ATTACK_A, ZarnoEnemy::ANIMATION_ATTACK_B,
                                   ZarnoEnemy::ANIMATION_ATTACK_C};
        Zarno::GameObject* hip = engine_.CreateObject("hip", root);
        engine_.CreateObject("leg", hip)->SetTag("RightLeg");
        if (healthBar) engine_.CreateObject("bar", root)->AddComponent<Zarno::Slider>();
        engine_.EndConstruction();
        return enemy;
    }
    static Zarno::GameObject* LegOf(ZarnoEnemy* e) { return e->object().FindChild("hip/leg"); }
    static Zarno::Animator* AnimatorOf(ZarnoEnemy* e) { return e->object().GetComponent<Zarno::Animator>(); }
    static Zarno::NavMeshAgent* AgentOf(ZarnoEnemy* e) {
        return e->object().GetComponent<Zarno::NavMeshAgent>();
    }

    void PutBall(const Vec3& at) { ball_->object().SetPosition(at); }
    double Now() const { return engine_.time().GameTime(); }
    // Runs frames until `done` holds or `seconds` pass; true when it held.
    template <class F>
    bool RunUntil(F done, double seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            if (done()) return true;
            engine_.RunFrame();
        }
        return done();
    }

    // Serves `percent` as the remote global difficulty (a fake cloud back end, fetched and applied).
    void RemoteDifficulty(int percent) {
        if (cloud_ == nullptr) {
            Zarno::CloudSettings cloud;
            cloud.address = "fake";
            cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(cloud));
        }
        cloud_->fake()->Set(CloudStat::RCKEY_NS_GAME_GLOBAL_DIFFICULTY, std::to_string(percent));
        cloud_->remoteConfig().Fetch(std::chrono::seconds(0));
        cloud_->remoteConfig().WaitIdle(std::chrono::seconds(5));
        cloud_->remoteConfig().Activate();
    }

    // A template that is a single object (kept out of the scene, like a loaded template).
    Zarno::TemplateRef Template(const std::string& name, Zarno::GameObject*& root) {
        root = engine_.CreateObject(name, &engine_.templateHolder());
        return Zarno::TemplateRef{"test/" + name, root->handle()};
    }

    int Count(const std::vector<Zarno::LogLine>& lines, const std::string& fragment) const {
        int n = 0;
        for (const auto& l : lines) n += l.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    Zarno::LogCapture log_;
    Zarno::NavigationSystem* nav_ = nullptr;
    Zarno::AudioSystem* audio_ = nullptr;
    Zarno::CloudService* cloud_ = nullptr;
    PlayingLevel* level_ = nullptr;
    ZarnoPlayer* ball_ = nullptr;

private:
    void WriteClips() {
        const auto write = [&](const std::string& path, const std::string& text) {
            const std::filesystem::path file = clips_.path() / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        };
        const std::string attack =
            R"({"length": 0.5, "events": [{"time": 0.25, "function": "OnAttackSound"},
                {"time": 0.5, "function": "OnAttackFinished"}]})";
        write("clips/idle.json", R"({"loop": true, "length": 1})");
        write("clips/run.json", R"({"loop": true, "length": 0.5})");
        write("clips/attack-a.json", attack);
        write("clips/attack-b.json", attack);
        write("clips/attack-c.json", attack);
        write("clips/jump.json",
              R"({"length": 0.5, "events": [{"time": 0.5, "function": "OnAttackFinished"}]})");
        write("clips/shoot.json",
              R"({"length": 0.3, "events": [{"time": 0.2, "function": "OnShootObject"}]})");
        write("clips/distract.json", R"({"loop": true, "length": 1})");
        write("animators/monster.json", R"({"parameter": "animation", "default": 1, "states": [
            {"value": 1, "clip": "clips/idle.json"}, {"value": 2, "clip": "clips/run.json"},
            {"value": 3, "clip": "clips/attack-a.json", "playToEnd": true},
            {"value": 4, "clip": "clips/attack-b.json", "playToEnd": true},
            {"value": 5, "clip": "clips/attack-c.json", "playToEnd": true},
            {"value": 6, "clip": "clips/jump.json", "playToEnd": true},
            {"value": 9, "clip": "clips/shoot.json", "playToEnd": true},
            {"value": 10, "clip": "clips/distract.json"}]})");
    }

    Zarno::Test::TempDir clips_;
};

}  // namespace Fendrik::Test
