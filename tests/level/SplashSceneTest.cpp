#include <gtest/gtest.h>

#include <thread>

#include "platform/cloud/CloudService.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistration.h"
#include "screens/ScreenComponents.h"
#include "screens/SplashScene.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/ServiceComponents.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Fendrik {
namespace {

class Splash : public Zarno::Test::EngineFixture {
protected:
    void SetUp() override {
        Zarno::RegisterUiComponents(engine_.factory());
        RegisterServiceComponents(engine_.factory());
        RegisterScreenComponents(engine_.factory());
        engine_.SetSceneLoader(std::make_shared<Zarno::SceneFileLoader>(
            engine_, Zarno::Test::SourceDir() / "tests/fixtures/level-assets"));
        Zarno::CloudSettings s;
        s.address = "fake";
        cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(s));
    }
    // The splash scene as the game builds it: CloudStat, the ad facade and the splash with its bar.
    SplashScene* Make(bool initialised) {
        engine_.BeginConstruction();
        cloudStat_ = engine_.CreateObject("c")->AddComponent<CloudStat>();
        engine_.CreateObject("a")->AddComponent<AdsManager>();
        Zarno::GameObject* bar = engine_.CreateObject("bar");
        bar->AddComponent<Zarno::RectTransform>();
        bar_ = bar->AddComponent<Zarno::Image>();
        auto* splash = engine_.CreateObject("splash")->AddComponent<SplashScene>();
        splash->processBar = bar_;
        engine_.EndConstruction();
        if (initialised) cloudStat_->cloudInitialized->store(true);
        return splash;
    }
    Zarno::CloudService* cloud_ = nullptr;
    CloudStat* cloudStat_ = nullptr;
    Zarno::Image* bar_ = nullptr;
};

TEST_F(Splash, NoWaitWhenTheCloudIsReadyAndTheBarClimbsOnePercentAFrame) {
    SplashScene* splash = Make(true);
    Frames(1);
    EXPECT_EQ(splash->waits, 0);
    EXPECT_EQ(splash->_nowprocess, 10u);
    std::vector<std::string> names;
    for (const auto& e : cloud_->analytics().Recorded()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ns_config_success"}));
    // Give the worker a moment to read "Start"; the bar then climbs by exactly one per frame.
    for (int i = 0; i < 200 && splash->async && splash->async->progress() < 0.9f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const unsigned before = splash->_nowprocess;
    Frames(10);
    EXPECT_EQ(splash->_nowprocess, before + 10);
    EXPECT_FLOAT_EQ(bar_->fillAmount, static_cast<float>(before + 10) / 100.0f);
    EXPECT_EQ(engine_.activeScene().name(), "Untitled") << "held back until the bar is full";
    Frames(100);
    EXPECT_EQ(engine_.activeScene().name(), "Start");
}

TEST_F(Splash, NeverInitialisedGivesUpAfterExactlyTwentyWaits) {
    Zarno::FakeConfigBackend::Script pending;
    pending.outcome = Zarno::FakeConfigBackend::Outcome::Pending;
    cloud_->fake()->SetScript(pending);
    SplashScene* splash = Make(false);
    Simulate(5.0);
    EXPECT_EQ(splash->_nowprocess, 5u) << "ten half-second waits show 5 percent";
    Simulate(5.2);
    EXPECT_EQ(splash->waits, 20);
    std::vector<std::string> names;
    for (const auto& e : cloud_->analytics().Recorded()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ns_config_failed"}));
    cloud_->fake()->Release();
}

}  // namespace
}  // namespace Fendrik
