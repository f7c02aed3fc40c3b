/*
 * Tests how CloudStat starts the cloud client, reads remote values and sends events. A test picks
 * a backend with UseCloud, creates the component and calls MyStart; completions arrive from
 * another thread, so frames are run until the component reports that its cycle has ended. Reading
 * goes through static getters on the engine, which fall back to built-in defaults while no fetched
 * value applies. Events go to the recorded analytics and, once it is initialised, to a social
 * logger as well. Log lines are checked too, since they are how a failed fetch or an unreadable
 * value becomes visible.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/cloud/CloudService.h"
#include "platform/cloud/FakeSocialLogger.h"
#include "platform/core/Log.h"
#include "progress/ProgressFixture.h"
#include "services/CloudStat.h"
#include "services/ServiceComponents.h"
#include "support/TestPaths.h"

namespace Fendrik {
namespace {

using Zarno::LogCapture;
using Zarno::LogLevel;

class CloudStatTest : public Test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        RegisterServiceComponents(engine_.factory());
        // Registered under the interface type, so the component finds the fake where it looks for
        // the real logger.
        social_ = engine_.AddService<Zarno::SocialEventLogger>(std::make_shared<Zarno::FakeSocialLogger>());
    }
    // Must run before MakeCloudStat and WaitInitialized, because the latter uses cloud_. Tests
    // with several cases call it again for each one, and cloud_ then points to the newest service.
    void UseCloud(const char* address) {
        Zarno::CloudSettings s;
        s.address = address;
        cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(s));
    }
    // The object gets an arbitrary name on purpose, since one test checks that the component
    // renames it to CloudStat. The caller still has to call MyStart to begin the cycle.
    CloudStat* MakeCloudStat() {
        engine_.BeginConstruction();
        auto* c = engine_.CreateObject("whatever")->AddComponent<CloudStat>();
        engine_.EndConstruction();
        return c;
    }
    // Runs frames until the cycle has ended (the completions come from the client's thread).
    bool WaitInitialized(CloudStat& c, double seconds = 5.0) {
        // The steady clock keeps the limit right even if the system time is changed during the
        // wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!c.cloudInitialized->load() && std::chrono::steady_clock::now() < end) {
            // Waiting and running a frame alternate: the wait gives the client's thread up to 100
            // ms to finish, and the frame lets the engine handle what has arrived.
            cloud_->remoteConfig().WaitIdle(std::chrono::milliseconds(100));
            engine_.RunFrame();
        }
        // Reads the flag once more, so a cycle that ends in the very last frame still counts as a
        // success.
        return c.cloudInitialized->load();
    }
    Zarno::CloudService* cloud_ = nullptr;
    Zarno::SocialEventLogger* social_ = nullptr;
};

// With no server the cycle must still end, or whoever waits for it would hang. Known keys give
// their defaults, while an unknown key gives an empty text or 0.
TEST_F(CloudStatTest, NoServerReadsTheDefaultsAndReleasesTheSplashAtOnce) {
    UseCloud("none");
    LogCapture capture;
    CloudStat* c = MakeCloudStat();
    EXPECT_EQ(c->object().name(), "CloudStat");
    c->MyStart();
    ASSERT_TRUE(WaitInitialized(*c));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not resolve all cloud dependencies"));
    EXPECT_EQ(CloudStat::GetValueInt(engine_, CloudStat::RCKEY_NS_GAME_FREE_COIN_MIN), 240);
    EXPECT_TRUE(CloudStat::GetValueBoolean(engine_, CloudStat::RCKEY_NS_NOTI_ENABLED));
    EXPECT_EQ(CloudStat::GetValueStr(engine_, CloudStat::RCKEY_NS_AD_ADMANAGER_IMPL), "network");
    EXPECT_EQ(CloudStat::GetValueStr(engine_, "no_such_key"), "");
    EXPECT_EQ(CloudStat::GetValueInt(engine_, "no_such_key"), 0);
    EXPECT_EQ(CloudStat::GetValueStr(engine_, ""), "");
}

// In all three outcomes the cycle ends and the component counts as initialised, but only a success
// marks it as configured and changes the values.
TEST_F(CloudStatTest, FetchOutcomesAndTheirLogLines) {
    UseCloud("fake");
    struct Case {
        Zarno::FakeConfigBackend::Outcome outcome;
        const char* end;  // the fetch's end state
        const char* line;
        bool applies;
    };
    using Outcome = Zarno::FakeConfigBackend::Outcome;
    const char* const success = "Fetch completed successfully!";
    const char* const error = "Fetch encountered an error.";
    for (const Case& k :
         {Case{Outcome::Success, success, "Remote data loaded and ready (last fetch time ", true},
          Case{Outcome::Throttled, error, "Fetch throttled until ", false},
          Case{Outcome::Error, error, "Fetch failed for unknown reason", false}}) {
        // A fresh service for each row keeps the values fetched in the successful one from leaking
        // into the rows that must show defaults.
        UseCloud("fake");
        cloud_->fake()->Set(CloudStat::RCKEY_NS_GAME_REVIVE_MAX, "5");
        cloud_->fake()->Set(CloudStat::RCKEY_NS_NOTI_ENABLED, "true");
        Zarno::FakeConfigBackend::Script script;
        script.outcome = k.outcome;
        script.seconds = 60;
        cloud_->fake()->SetScript(script);
        LogCapture capture;
        CloudStat* c = MakeCloudStat();
        c->MyStart();
        ASSERT_TRUE(WaitInitialized(*c));
        cloud_->remoteConfig().WaitIdle(std::chrono::seconds(5));
        const std::vector<std::string> expectedOrder = {"Enabling data collection.", "Fetching data...",
                                                        "RemoteConfig configured and ready!", k.end, k.line};
        // Walks the log once, with at naming the next expected line. A line counts when it starts
        // with that text, and other lines in between are ignored, so at reaches 5 only if all five
        // appear in this order.
        std::size_t at = 0;
        for (const Zarno::LogLine& l : capture.Lines()) {
            if (at < expectedOrder.size() && l.text.rfind(expectedOrder[at], 0) == 0) ++at;
        }
        EXPECT_EQ(at, expectedOrder.size()) << k.line;
        EXPECT_EQ(capture.Contains(success), k.applies) << k.line;
        EXPECT_EQ(c->cloudConfigured->load(), k.applies) << k.line;
        // The server's 5 counts only after a successful fetch. Otherwise the default of 2 shows
        // through.
        EXPECT_EQ(CloudStat::GetValueInt(engine_, CloudStat::RCKEY_NS_GAME_REVIVE_MAX), k.applies ? 5 : 2)
            << k.line;
        // The built-in default of this switch is on, so the check is limited to the row in which
        // the fetched text replaces it.
        EXPECT_FALSE(CloudStat::GetValueBoolean(engine_, CloudStat::RCKEY_NS_NOTI_ENABLED) && k.applies)
            << "the text true is not 1";
        // Removes the component before the next pass creates another one, so two never run side by
        // side.
        engine_.DestroyImmediate(&c->object());
    }
}

TEST_F(CloudStatTest, ServerSwitchesReadAsOnAndOffAndAsOneAndZero) {
    Zarno::Test::TempDir dir;
    const std::filesystem::path flags = dir.path() / "flags.json";
    for (const bool on : {true, false}) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the service is pointed at it. Truncating replaces the first
        // pass's content.
        std::ofstream(flags, std::ios::trunc)
            << R"({"flags": [{"key": "ns_noti_enabled", "reason": "STATIC", "value": )"
            << (on ? "true" : "false") << "}]}";
        UseCloud(("file:" + flags.string()).c_str());
        LogCapture capture;
        CloudStat* c = MakeCloudStat();
        c->MyStart();
        ASSERT_TRUE(WaitInitialized(*c));
        ASSERT_TRUE(c->cloudConfigured->load());
        // A JSON boolean from the flag file is understood by both readers, as on or off and as 1
        // or 0, unlike the plain text "true" that other tests put on the fake server.
        EXPECT_EQ(CloudStat::GetValueBoolean(engine_, CloudStat::RCKEY_NS_NOTI_ENABLED), on);
        EXPECT_EQ(CloudStat::GetValueInt(engine_, CloudStat::RCKEY_NS_NOTI_ENABLED), on ? 1 : 0);
        EXPECT_FALSE(capture.Contains(LogLevel::Warning, "cannot read")) << on;
        engine_.DestroyImmediate(&c->object());
    }
}

TEST_F(CloudStatTest, AValueItsReaderCannotParseIsLoggedOncePerKey) {
    UseCloud("fake");
    // Three of these values cannot be read: a word for a switch, a fraction for a whole number and
    // an empty text. The spaces around 300 are tolerated.
    cloud_->fake()->Set(CloudStat::RCKEY_NS_NOTI_ENABLED, "true");
    cloud_->fake()->Set(CloudStat::RCKEY_NS_GAME_REVIVE_MAX, "2.5");
    cloud_->fake()->Set(CloudStat::RCKEY_NS_GAME_REVIVE_GEMS, "");
    cloud_->fake()->Set(CloudStat::RCKEY_NS_GAME_FREE_COIN_MIN, " 300 ");
    cloud_->remoteConfig().Fetch(std::chrono::seconds(0));
    cloud_->remoteConfig().WaitIdle(std::chrono::seconds(5));
    cloud_->remoteConfig().Activate();
    LogCapture capture;
    // Repeating the reads is the point: without a memory of the keys already reported, three
    // rounds would log nine warnings instead of three.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(CloudStat::GetValueBoolean(engine_, CloudStat::RCKEY_NS_NOTI_ENABLED));
        EXPECT_EQ(CloudStat::GetValueInt(engine_, CloudStat::RCKEY_NS_GAME_REVIVE_MAX), 0);
        EXPECT_EQ(CloudStat::GetValueInt(engine_, CloudStat::RCKEY_NS_GAME_REVIVE_GEMS), 0);
        EXPECT_EQ(CloudStat::GetValueInt(engine_, CloudStat::RCKEY_NS_GAME_FREE_COIN_MIN), 300);
        EXPECT_EQ(CloudStat::GetValueInt(engine_, "no_such_key"), 0);
    }
    std::vector<std::string> warnings;
    for (const Zarno::LogLine& l : capture.Lines()) {
        if (l.level == LogLevel::Warning) warnings.push_back(l.text);
    }
    ASSERT_EQ(warnings.size(), 3u) << "one line for each unreadable key, none for a readable or unknown one";
    // The warnings come in the order in which the loop first reads the keys, so a change to that
    // order also moves these indices.
    EXPECT_NE(warnings[0].find("ns_noti_enabled holds \"true\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("reading it as off"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("ns_game_revive_max holds \"2.5\""), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("reading it as 0"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("ns_game_revive_gems holds \"\""), std::string::npos) << warnings[2];
}

TEST_F(CloudStatTest, ALateFetchStillApplies) {
    UseCloud("fake");
    cloud_->fake()->Set(CloudStat::RCKEY_NS_GAME_SHOW_CHEST_CHANCE, "55");
    Zarno::FakeConfigBackend::Script script;
    // A pending fetch does not complete by itself. It stays open until Release is called, which
    // lets the test look at the state in between.
    script.outcome = Zarno::FakeConfigBackend::Outcome::Pending;
    cloud_->fake()->SetScript(script);
    CloudStat* c = MakeCloudStat();
    c->MyStart();
    EXPECT_FALSE(WaitInitialized(*c, 0.3)) << "the splash would give up here";
    EXPECT_EQ(CloudStat::GetValueInt(engine_, CloudStat::RCKEY_NS_GAME_SHOW_CHEST_CHANCE), 20);
    // MyStart is not called again: the cycle that was left waiting picks up the result, and the
    // default of 20 gives way to 55.
    cloud_->fake()->Release();
    ASSERT_TRUE(WaitInitialized(*c));
    cloud_->remoteConfig().WaitIdle(std::chrono::seconds(5));
    EXPECT_EQ(CloudStat::GetValueInt(engine_, CloudStat::RCKEY_NS_GAME_SHOW_CHEST_CHANCE), 55);
}

TEST_F(CloudStatTest, EventParametersInOrderWithTypes) {
    UseCloud("fake");
    ZarnoDataManager* data = MakeManager();
    // The selected level counts from zero, while the events report it from one, so this appears as
    // level=2.
    data->SelectedLevel = 1;
    CloudStat* c = MakeCloudStat();
    cloud_->analytics().ClearRecorded();
    // The four arguments come out as coins=12, stars=3, time=41 and result="win", after the
    // level's own parameters.
    c->LogFinishLevel(12, 3, 41, true);
    c->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_OPEN, "gem", 1);
    // The event name is the caller's choice and the parameters depend on the method. The same name
    // is used twice here and carries different parameters each time.
    c->LogSkipLevel(CloudStat::EVENT_NS_GAME_REVIVE_OPEN);
    c->LogNormalEvent(CloudStat::EVENT_NS_GAME_DAILY_REWARDED, "day", "1");
    const auto events = cloud_->analytics().Recorded();
    ASSERT_EQ(events.size(), 4u);
    // Turns an event into one line that keeps the order of the parameters and shows their types:
    // texts are quoted and integers are not, so day="1" and day=1 would not compare as equal.
    auto describe = [](const Zarno::AnalyticsEvent& e) {
        std::string out = e.name;
        for (const Zarno::EventParam& p : e.params) {
            out += " " + p.name + "=";
            if (const auto* i = std::get_if<std::int64_t>(&p.value)) out += std::to_string(*i);
            if (const auto* t = std::get_if<std::string>(&p.value)) out += "\"" + *t + "\"";
        }
        return out;
    };
    EXPECT_EQ(describe(events[0]),
              "ns_game_end_level theme=\"meadow\" level=2 local_difficulty=\"MEDIUM\" global_difficulty=100 "
              "coins=12 "
              "stars=3 time=41 result=\"win\"");
    EXPECT_EQ(describe(events[1]), "ns_game_revive_open theme=\"meadow\" level=2 type=\"gem\" amount=1");
    EXPECT_EQ(
        describe(events[2]),
        "ns_game_revive_open theme=\"meadow\" level=2 local_difficulty=\"MEDIUM\" global_difficulty=100");
    EXPECT_EQ(describe(events[3]), "ns_game_daily_rewarded day=\"1\"");
}

TEST_F(CloudStatTest, SocialMirrorOnlyOnceInitialised) {
    UseCloud("fake");
    auto* social = static_cast<Zarno::FakeSocialLogger*>(social_);
    // Has to come before the component is created, so that the logger is still uninitialised when
    // the first event is sent.
    social->SetInitializeAtOnce(false);
    CloudStat* c = MakeCloudStat();
    c->LogSimpleEvent(CloudStat::EVENT_NS_RATE_OK);
    EXPECT_TRUE(social->calls().empty()) << "nothing mirrored or queued before initialisation";
    social->FinishInitialization();
    c->LogSimpleEvent(CloudStat::EVENT_NS_RATE_OK);
    c->LogSimpleEvent(CloudStat::EVENT_NS_AD_CLICK);
    std::vector<std::string> names;
    for (const auto& call : social->calls()) names.push_back(call.name);
    // The first rating event is missing for good, not delivered late. Of the two sent afterwards,
    // the rating goes out under the logger's own event name and the ad click keeps its name.
    EXPECT_EQ(names,
              (std::vector<std::string>{"app_launch", Zarno::SocialEventLogger::kRatedEvent, "ns_ad_click"}));
    // Analytics does not wait for the social logger, so both rating events and the click are
    // recorded.
    EXPECT_EQ(cloud_->analytics().Recorded().size(), 3u);
}

}  // namespace
}  // namespace Fendrik
