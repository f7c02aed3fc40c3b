/*
 * Checks the order of events that two ad SDKs raise through the same event callbacks, by recording
 * them as text lines and comparing whole sequences. HouseAdsSdk runs as an engine system, so
 * initialising, loading and playing take simulated time and the tests must advance the clock
 * between calls. FakeAdSdk needs no clock: the test itself triggers each outcome. In both cases
 * the log is attached before Initialize, so that the first event is recorded too.
 */
#include <gtest/gtest.h>

#include "platform/ads/FakeAdSdk.h"
#include "platform/ads/HouseAdsSdk.h"
#include "support/EngineFixture.h"

namespace Zarno {
namespace {

AdSdkConfig Config(const char* unit) {
    AdSdkConfig c;
    c.adUnitId = unit;
    return c;
}

RewardedRequest Request(const char* unit) {
    RewardedRequest r;
    r.adUnitId = unit;
    return r;
}

// Records the SDK's events in order, as "event unit".
struct EventLog {
    std::vector<std::string> lines;
    void Attach(AdMediationSdk& sdk) {
        AdSdkEvents& e = sdk.events();
        auto note = [this](const char* what) {
            // The handlers hold a plain pointer to this log, so it must stay at the same address
            // for as long as the SDK can raise events.
            return [this, what](const std::string& u) { lines.push_back(std::string(what) + " " + u); };
        };
        e.initialized = note("initialized");
        e.loaded = note("loaded");
        e.expired = note("expired");
        e.shown = note("shown");
        e.clicked = note("clicked");
        e.closed = note("closed");
        e.leavingApplication = note("leaving");
        e.failed = [this](const std::string& u, const std::string& why) {
            lines.push_back("failed " + u + " " + why);
        };
        e.failedToPlay = [this](const std::string& u, const std::string&) {
            lines.push_back("failedToPlay " + u);
        };
        e.receivedReward = [this](const std::string& u, const std::string&, float) {
            lines.push_back("reward " + u);
        };
    }
};

class HouseAds : public Test::EngineFixture {
protected:
    HouseAdsSdk* Make(float fillRate) {
        HouseAdsSettings s;
        s.fillRate = fillRate;
        // The engine takes ownership; sdk_ is just a borrowed pointer for the tests to call
        // through.
        sdk_ = engine_.AddSystem(std::make_unique<HouseAdsSdk>(s));
        log_.Attach(*sdk_);
        sdk_->Initialize(Config("banner"));
        sdk_->LoadRewardedPlugins({"video"});
        return sdk_;
    }
    void RequestOnce() { sdk_->RequestRewarded(Request("video")); }
    HouseAdsSdk* sdk_ = nullptr;
    EventLog log_;
};

TEST_F(HouseAds, InitialisesLoadsPlaysRewardsAndCloses) {
    Make(1.0f);
    RequestOnce();
    // Initialize has been called, but no time has passed, so the request fails at once instead of
    // being queued.
    EXPECT_EQ(log_.lines, (std::vector<std::string>{"failed video SDK not initialised"}));
    Simulate(0.6);
    RequestOnce();
    // The request was accepted this time, but the video becomes available only after simulated
    // loading time.
    EXPECT_FALSE(sdk_->HasRewarded("video"));
    Simulate(1.6);
    EXPECT_TRUE(sdk_->HasRewarded("video"));
    // Videos play on while the game is paused.
    engine_.time().SetTimeScale(0.0f);
    sdk_->ShowRewarded("video", "");
    EXPECT_FALSE(sdk_->HasRewarded("video"));
    Simulate(4.0);
    EXPECT_EQ(log_.lines.back(), "shown video") << "no reward before the end";
    // Playback has now had 6 seconds in total. The reward must come before the close.
    Simulate(2.0);
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"failed video SDK not initialised", "initialized banner",
                                        "loaded video", "shown video", "reward video", "closed video"}));
}

TEST_F(HouseAds, ClosingEarlyForfeitsTheRewardAndUnplayedVideosExpire) {
    Make(1.0f);
    Simulate(0.6);
    RequestOnce();
    Simulate(1.6);
    sdk_->ShowRewarded("video", "");
    Simulate(1.0);
    sdk_->Close();
    EXPECT_EQ(log_.lines.back(), "closed video");
    // The last line alone would not reveal a reward raised just before the close, so the whole log
    // is searched.
    EXPECT_EQ(std::count(log_.lines.begin(), log_.lines.end(), "reward video"), 0);
    RequestOnce();
    Simulate(1.6);
    ASSERT_TRUE(sdk_->HasRewarded("video"));
    Simulate(3600.0);
    EXPECT_EQ(log_.lines.back(), "expired video");
    EXPECT_FALSE(sdk_->HasRewarded("video"));
}

TEST_F(HouseAds, NoFillReportsAFailure) {
    Make(0.0f);
    Simulate(0.6);
    RequestOnce();
    Simulate(1.6);
    EXPECT_EQ(log_.lines.back(), "failed video no fill");
    sdk_->ShowRewarded("video", "");
    // Holds whether the refused show logs a failedToPlay line or nothing at all.
    EXPECT_NE(log_.lines.back(), "shown video") << "nothing to show";
}

TEST(FakeAds, ScriptedOutcomes) {
    FakeAdSdk sdk;
    EventLog log;
    log.Attach(sdk);
    sdk.Initialize(Config("banner"));
    sdk.LoadRewardedPlugins({"video"});
    sdk.RequestRewarded(Request("video"));
    EXPECT_FALSE(sdk.HasRewarded("video"));
    EXPECT_TRUE(sdk.Fail());
    sdk.RequestRewarded(Request("video"));
    // Making the ad ready is what raises "loaded video".
    sdk.SetReady(true);
    EXPECT_TRUE(sdk.HasRewarded("video"));
    sdk.ShowRewarded("video", "");
    EXPECT_TRUE(sdk.Close());
    EXPECT_FALSE(sdk.Reward()) << "closed already";
    EXPECT_EQ(log.lines, (std::vector<std::string>{"initialized banner", "failed video no fill",
                                                   "loaded video", "shown video", "closed video"}));
}

}  // namespace
}  // namespace Zarno
