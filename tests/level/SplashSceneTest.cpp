/*
 * Runs the splash screen against different states of the cloud service and checks how long it
 * waits, how its bar moves and which configuration event it reports. Make() builds the objects by
 * hand, and the splash starts the cloud service in its first frame. Most tests use a fake backend,
 * set up before that frame. The parameterised suite fetches from a loopback HTTP server instead,
 * where the worker runs in real time while the splash's waits pass in simulated time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/cloud/CloudService.h"
#include "platform/cloud/LoopbackServer.h"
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
        // Both flags are stored after construction but before any frame runs, so the splash finds
        // the cloud ready at its first look and does not wait.
        if (initialised) {
            cloudStat_->cloudConfigured->store(true);
            cloudStat_->cloudInitialized->store(true);
        }
        return splash;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : cloud_->analytics().Recorded()) names.push_back(e.name);
        return names;
    }
    Zarno::CloudService* cloud_ = nullptr;
    CloudStat* cloudStat_ = nullptr;
    Zarno::Image* bar_ = nullptr;
};

TEST_F(Splash, NoWaitWhenTheCloudIsReadyAndTheBarClimbsOnePercentAFrame) {
    SplashScene* splash = Make(true);
    Frames(1);
    EXPECT_EQ(splash->waits, 0);
    // 10 once the cloud is ready: "Start" is read from the next frame on, however fast its worker is.
    EXPECT_EQ(splash->_nowprocess, 10u);
    std::vector<std::string> names;
    for (const auto& e : cloud_->analytics().Recorded()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ns_config_success"}));
    // Once the worker has read "Start" the bar climbs by exactly one per frame.
    if (splash->async) splash->async->WaitPrepared();
    // No frame has run since the check for 10, so this is still 10. Ten frames later the bar is at
    // 20 and its fill at 0.2, and the 100 frames after that more than cover the remaining 80.
    const unsigned before = splash->_nowprocess;
    Frames(10);
    EXPECT_EQ(splash->_nowprocess, before + 10);
    EXPECT_FLOAT_EQ(bar_->fillAmount, static_cast<float>(before + 10) / 100.0f);
    EXPECT_EQ(engine_.activeScene().name(), "Untitled") << "held back until the bar is full";
    Frames(100);
    EXPECT_EQ(engine_.activeScene().name(), "Start");
}

TEST_F(Splash, WithNoCloudServiceTheSplashDoesNotWaitForOne) {
    Zarno::CloudSettings s;
    s.address = "none";
    // cloud_ is pointed at the new service as well, so EventNames() reads the events of the one
    // the splash now uses.
    cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(s));
    Zarno::LogCapture quiet;  // "could not resolve all cloud dependencies"
    SplashScene* splash = Make(false);
    Frames(1);
    EXPECT_EQ(splash->waits, 0);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"ns_config_failed"}));
}

TEST_F(Splash, NeverInitialisedGivesUpAfterExactlyTwentyWaits) {
    Zarno::FakeConfigBackend::Script pending;
    pending.outcome = Zarno::FakeConfigBackend::Outcome::Pending;
    cloud_->fake()->SetScript(pending);
    SplashScene* splash = Make(false);
    Simulate(5.0);
    EXPECT_EQ(splash->_nowprocess, 5u) << "ten half-second waits show 5 percent";
    // Together with the first five seconds this makes 10.2 s, enough for twenty waits of 0.5 s
    // with 0.2 s to spare.
    Simulate(5.2);
    EXPECT_EQ(splash->waits, 20);
    std::vector<std::string> names;
    for (const auto& e : cloud_->analytics().Recorded()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ns_config_failed"}));
    // The pending fetch is let go only after the checks, so its ending cannot alter the waits or
    // events they look at.
    cloud_->fake()->Release();
}

// The start-up against a flag server on this machine that answers badly, or not at all: the fetch ends
// in an error, is logged as one, and the splash reports that the configuration did not arrive.
struct ServerCase {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // How the server answers; none for an address where nothing listens.
    std::function<void(Zarno::Test::LoopbackServer&, httplib::Response&)> answer;
    // Decides the expected log line, event and flag value together.
    bool succeeds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ServerCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ServerCase& c, std::ostream* os) {
    *os << c.name;
}

// Splash already derives from the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class SplashAgainstAServer : public Splash, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(SplashAgainstAServer, OnlyAFetchThatBroughtTheValuesIsLoggedAndReportedAsASuccess) {
    const ServerCase& c = GetParam();
    auto server = std::make_unique<Zarno::Test::LoopbackServer>();
    // The handler needs the server itself for Hold(), and a plain pointer lets the unique_ptr stay
    // here, where the Refused case can reset it.
    Zarno::Test::LoopbackServer* held = server.get();
    server->server().Post(
        "/ofrep/v1/evaluate/flags",
        [&c, held](const httplib::Request&, httplib::Response& res) { c.answer(*held, res); });
    server->Start();
    Zarno::CloudSettings s;
    s.address = server->base();
    s.connectTimeout = std::chrono::milliseconds(300);
    s.fetchTimeout = std::chrono::milliseconds(300);
    // The address was taken while the server was up. Dropping the server now leaves an address
    // where nothing listens, and the empty answer is never called.
    if (!c.answer) server.reset();
    cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(s));

    Zarno::LogCapture capture;
    SplashScene* splash = Make(false);
    Frames(1);  // the splash starts the cloud service
    // Waits in real time, at least 5 s before giving up against timeouts of 300 ms. No frames run
    // meanwhile, so the splash does not use up its twenty waits while the fetch is under way.
    for (int i = 0; i < 2500 && !cloudStat_->cloudInitialized->load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(cloudStat_->cloudInitialized->load());
    // Two half-second waits, enough for the splash to notice the flag and report.
    Simulate(1.0);
    EXPECT_LT(splash->waits, 20) << "the splash saw the cycle end";
    EXPECT_EQ(capture.Contains("Fetch completed successfully!"), c.succeeds);
    EXPECT_EQ(capture.Contains(Zarno::LogLevel::Warning, "Fetch encountered an error."), !c.succeeds);
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{c.succeeds ? "ns_config_success" : "ns_config_failed"}));
    // 4 is the value sent by the Answered case and has to change with it; 2 is what the key gives
    // when the fetch brought nothing.
    EXPECT_EQ(CloudStat::GetValueInt(engine_, CloudStat::RCKEY_NS_GAME_REVIVE_MAX), c.succeeds ? 4 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Fetches, SplashAgainstAServer,
    ::testing::Values(
        ServerCase{"Refused", nullptr, false},
        ServerCase{"Malformed",
                   [](auto&, auto& res) { res.set_content("{\"flags\": [", "application/json"); }, false},
        ServerCase{"Throttled", [](auto&, auto& res) { res.status = 429; }, false},
        ServerCase{"TimedOut",
                   [](auto& server, auto& res) {
                       // Far longer than the 300 ms fetch timeout, so the well-formed reply below
                       // comes too late to count.
                       server.Hold(std::chrono::seconds(5));
                       res.set_content(R"({"flags":[]})", "application/json");
                   },
                   false},
        ServerCase{"Answered",
                   [](auto&, auto& res) {
                       res.set_content(
                           R"({"flags":[{"key":"ns_game_revive_max","value":4,"reason":"STATIC"}]})",
                           "application/json");
                   },
                   true}),
    [](const ::testing::TestParamInfo<ServerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Fendrik
