/*
 * Tests the rewarded-video facade against a scripted ad SDK, with no real network involved. The
 * remote selector decides which implementation Init installs; from then on requests and shows go
 * down through the facade to the SDK, and the SDK's reports come back up as listener calls and
 * analytics events. The tests play the SDK's part by hand with SetReady, Reward, Close and Fail,
 * and then compare the listener calls, the event names and the running request count. Because the
 * order of those reports decides the outcome, the steps within a test cannot be rearranged freely.
 */
#include <gtest/gtest.h>

#include "platform/ads/FakeAdSdk.h"
#include "platform/cloud/CloudService.h"
#include "services/AdsManager.h"
#include "services/AdsManagerImpl_Dummy.h"
#include "services/AdsManagerImpl_Network_Basic.h"
#include "services/CloudStat.h"
#include "services/ServiceComponents.h"
#include "support/EngineFixture.h"

namespace Fendrik {
namespace {

class Ads : public Zarno::Test::EngineFixture {
protected:
    void SetUp() override {
        RegisterServiceComponents(engine_.factory());
        Zarno::CloudSettings s;
        s.address = "fake";
        cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(s));
        auto sdk = std::make_shared<Zarno::FakeAdSdk>();
        sdk_ = engine_.AddService(sdk);
        // The same object is registered twice: under its own type for the tests to script, and
        // under the interface type for code that asks for the mediation SDK.
        engine_.AddService<Zarno::AdMediationSdk>(sdk);
        engine_.BeginConstruction();
        cloudStat_ = engine_.CreateObject("c")->AddComponent<CloudStat>();
        ads_ = engine_.CreateObject("a")->AddComponent<AdsManager>();
        engine_.EndConstruction();
    }
    // The facade after Init with the remote selector set to `selector`.
    void Init(const std::string& selector) {
        // The order is needed: the value must be on the fake server before the fetch, the fetch
        // must have ended before Activate, and the selector must be active before the facade's
        // Init reads it.
        cloud_->fake()->Set(CloudStat::RCKEY_NS_AD_ADMANAGER_IMPL, selector);
        cloud_->remoteConfig().Fetch(std::chrono::seconds(0));
        cloud_->remoteConfig().WaitIdle(std::chrono::seconds(5));
        cloud_->remoteConfig().Activate();
        ads_->Init();
    }
    // Names come back in the order they were recorded. Tests clear the recorder first when they
    // compare the whole list.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& e : cloud_->analytics().Recorded()) out.push_back(e.name);
        return out;
    }
    Zarno::CloudService* cloud_ = nullptr;
    Zarno::FakeAdSdk* sdk_ = nullptr;
    CloudStat* cloudStat_ = nullptr;
    AdsManager* ads_ = nullptr;
};

TEST_F(Ads, SelectorPicksTheImplementationExactly) {
    Init("Network");
    EXPECT_NE(dynamic_cast<AdsManagerImpl_Dummy*>(ads_->adManagerImpl()), nullptr) << "letter case matters";
    // The SDK has a video on offer here, so the refusal below comes from the dummy and not from an
    // empty network.
    sdk_->SetReady(true);
    EXPECT_FALSE(ads_->IsRewardedAdReady());
    EXPECT_EQ(sdk_->requests, 0) << "the dummy asks for nothing";
}

TEST_F(Ads, ShownRewardedClosedSequence) {
    Init("network");
    ASSERT_NE(dynamic_cast<AdsManagerImpl_Network_Basic*>(ads_->adManagerImpl()), nullptr);
    EXPECT_EQ(sdk_->requests, 1) << "the first request follows initialisation";
    EXPECT_EQ(sdk_->config.adUnitId, "3f9c2a7e5b1d4c8e9a0b6d2f4e7c1a58");
    sdk_->SetReady(true);
    ASSERT_TRUE(ads_->IsRewardedAdReady());
    std::vector<std::string> calls;
    ads_->setVideoRewardedListener([&] { calls.push_back("reward"); });
    ads_->setVideoRewardFailedToLoadListener([&] { calls.push_back("failed"); });
    ads_->setVideoEndedListener([&] { calls.push_back("ended"); });
    // Drops whatever was recorded during initialisation, so the list below holds only what showing
    // the video causes.
    cloud_->analytics().ClearRecorded();
    ads_->ShowRewardedAd("revive");
    sdk_->Reward();
    EXPECT_EQ(calls, (std::vector<std::string>{"reward"}));
    sdk_->Close();
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "ended"})) << "the reward is granted before the end";
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"ns_ad_impression", "ns_ad_show_rewarded", "ns_ad_earn_rewarded"}));
    // Index 2 is the earn event in the list just checked, and its first parameter carries the
    // placement passed to ShowRewardedAd.
    const auto earned = cloud_->analytics().Recorded()[2];
    EXPECT_EQ(std::get<std::string>(earned.params.at(0).value), "revive");
    EXPECT_EQ(sdk_->requests, 2) << "the next video is requested on close";
}

// The listeners fall into two groups: the rewarded, failed and ended ones belong to one showing
// and are dropped when it ends, while the loaded listener survives.
TEST_F(Ads, AVideoClosedEarlyEndsUnrewardedAndTakesItsCallersListenersWithIt) {
    Init("network");
    sdk_->SetReady(true);
    std::vector<std::string> calls;
    ads_->setVideoRewardLoadedListener([&] { calls.push_back("loaded"); });
    ads_->setVideoRewardedListener([&] { calls.push_back("first reward"); });
    ads_->setVideoRewardFailedToLoadListener([&] { calls.push_back("first failed"); });
    ads_->setVideoEndedListener([&] { calls.push_back("first ended"); });
    // A second caller replaces the first one's listeners.
    ads_->setVideoRewardedListener([&] { calls.push_back("second reward"); });
    ads_->setVideoRewardFailedToLoadListener([&] { calls.push_back("second failed"); });
    ads_->setVideoEndedListener([&] { calls.push_back("second ended"); });
    cloud_->analytics().ClearRecorded();
    ads_->ShowRewardedAd("chest");
    // Readiness is withdrawn before the close, so that the request made on close stays open and
    // can be failed below.
    sdk_->SetReady(false);
    sdk_->Close();
    EXPECT_EQ(calls, (std::vector<std::string>{"second ended"})) << "closed early: no reward";
    const std::vector<std::string> names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ns_ad_earn_rewarded"), 0);
    EXPECT_EQ(sdk_->requests, 2);
    ASSERT_TRUE(sdk_->Fail());
    EXPECT_EQ(calls, (std::vector<std::string>{"second ended"}))
        << "the next video's failure to load is none of the last caller's business";

    // A load after the caller's listeners are gone: only the loaded listener speaks up, and
    // neither of the callers is heard.
    ads_->RequestRewarded();
    sdk_->SetReady(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"second ended", "loaded"})) << "the loaded listener stays";
}

// A failure during the show is reported as the end of the video, not through the failed-to-load
// listener. After that the showing is over, and late reports about it must not pay out.
TEST_F(Ads, AVideoThatFailsToPlayEndsOnceAndTheNextCallerIsHeard) {
    Init("network");
    sdk_->SetReady(true);
    std::vector<std::string> calls;
    ads_->setVideoRewardedListener([&] { calls.push_back("reward"); });
    ads_->setVideoRewardFailedToLoadListener([&] { calls.push_back("failed"); });
    ads_->setVideoEndedListener([&] { calls.push_back("ended"); });
    ads_->ShowRewardedAd("skip");
    ASSERT_TRUE(sdk_->Fail());  // while showing: it fails to play
    EXPECT_EQ(calls, (std::vector<std::string>{"ended"}));
    EXPECT_EQ(sdk_->requests, 1) << "no request of its own after a failure to play";
    sdk_->Reward();  // whatever the SDK reports about that video afterwards
    sdk_->Close();
    EXPECT_EQ(calls, (std::vector<std::string>{"ended"})) << "a video ends once and pays nothing after";
    EXPECT_EQ(sdk_->requests, 2) << "the close still brings the next video";

    // The second round shows that the late reports left nothing behind: the new caller gets its
    // own reward and end, once each.
    ASSERT_TRUE(ads_->IsRewardedAdReady());
    ads_->setVideoRewardedListener([&] { calls.push_back("next reward"); });
    ads_->setVideoEndedListener([&] { calls.push_back("next ended"); });
    ads_->ShowRewardedAd("revive");
    sdk_->Reward();
    sdk_->Close();
    EXPECT_EQ(calls, (std::vector<std::string>{"ended", "next reward", "next ended"}));
}

TEST_F(Ads, AFailedLoadIsAskedAgainWithABackoffThatDoublesToAMinuteAndStartsOverAfterALoad) {
    Init("network");  // the first request waits: the network has nothing yet
    ASSERT_EQ(sdk_->requests, 1);
    // The waits run in unscaled time: a paused game does not hold them up.
    engine_.time().SetTimeScale(0.0f);
    // Counts the request made by Init, so each pass of the loop expects exactly one more and the
    // last pass ends at 8.
    int requests = 1;
    // Doubling would give 64 after 32, but the cap makes it 60, and the repeated 60 shows that it
    // stays there.
    for (const double wait : {2.0, 4.0, 8.0, 16.0, 32.0, 60.0, 60.0}) {
        ASSERT_TRUE(sdk_->Fail());
        // Each wait is bracketed by a tenth of a second: for 2 s there is no request at 1.9 s and
        // one at 2.1 s.
        Simulate(wait - 0.1);
        EXPECT_EQ(sdk_->requests, requests) << "not before " << wait << " s";
        Simulate(0.2);
        EXPECT_EQ(sdk_->requests, ++requests) << "after " << wait << " s";
    }
    engine_.time().SetTimeScale(1.0f);

    // A no-fill, then the network fills again: the video is on offer after the wait.
    ASSERT_TRUE(sdk_->Fail());
    // A ready network alone is not enough. The failed request is closed, and the video can be
    // offered only once the retry has asked again.
    sdk_->SetReady(true);
    EXPECT_FALSE(ads_->IsRewardedAdReady()) << "nothing asked yet";
    // The backoff is still at its cap, since no load has succeeded so far.
    Simulate(60.1);
    ASSERT_TRUE(ads_->IsRewardedAdReady());

    // That load starts the backoff over; a request made meanwhile takes the retry's place.
    ads_->ShowRewardedAd("revive");
    sdk_->SetReady(false);
    sdk_->Close();
    requests = sdk_->requests;
    ASSERT_TRUE(sdk_->Fail());
    // Just over 2 s suffices, although the wait before the last load was 60 s.
    Simulate(2.1);
    EXPECT_EQ(sdk_->requests, requests + 1);
    ASSERT_TRUE(sdk_->Fail());
    ads_->RequestRewarded();
    // The second failure in a row would retry after 4 s, so 10 s is long enough for a leftover
    // retry to show up as a third request.
    Simulate(10.0);
    EXPECT_EQ(sdk_->requests, requests + 2) << "one request, not a second one from the retry";
}

TEST_F(Ads, AdUnitIdsAndListenersBeforeAnyRequest) {
    // The fallback is for keys the configuration does not know. A key that is present but empty
    // must not trigger it.
    cloud_->fake()->Set(CloudStat::RCKEY_NS_AD_REWARDED_ID, "");
    cloud_->remoteConfig().Fetch(std::chrono::seconds(0));
    cloud_->remoteConfig().WaitIdle(std::chrono::seconds(5));
    cloud_->remoteConfig().Activate();
    EXPECT_EQ(AdsManager::getAdUnitId(engine_, CloudStat::RCKEY_NS_AD_REWARDED_ID, "fallback"), "")
        << "an empty value is a value";
    EXPECT_EQ(AdsManager::getAdUnitId(engine_, "unknown_key", "fallback"), "fallback");

    // Built directly and never asked for a video, so a listener set now has no slot to be kept in.
    // The reward report that follows must find nobody to call and still return normally.
    AdsManagerImpl_Network_Basic impl(engine_);
    bool called = false;
    impl.setVideoRewardedListener([&] { called = true; });
    EXPECT_FALSE(impl.videoRewarded.has_value()) << "no slot before the first request";
    impl.OnRewardedVideoReceivedRewardEvent("x", "", 1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(ads_->IsRewardedAdReady()) << "before Init the facade acts like the dummy";
}

}  // namespace
}  // namespace Fendrik
