/*
 * Shows a rewarded video on the house ad card and follows it from the countdown to the end. The
 * set-up wires the SDK, the card and an event list together, loads an ad and shows it, so each
 * test starts with the card already up. The tests then move simulated time forward, press buttons
 * and compare the whole event list, which also catches events that are extra or out of order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HouseAdOverlay.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistration.h"
#include "support/EngineFixture.h"

namespace Zarno {
namespace {

// The card of a house ad on screen, driven by the SDK's clock: what a player can press, and when, and
// what each press tells the game through the SDK's events.
class HouseAdCard : public Test::EngineFixture {
protected:
    void SetUp() override {
        RegisterUiComponents(engine_.factory());
        HouseAdsSettings s;
        s.fillRate = 1.0f;
        s.videoSeconds = 5.0f;
        sdk_ = engine_.AddSystem(std::make_unique<HouseAdsSdk>(s));
        // Each text shows its key, so the test sees that the card takes its words from the tables.
        card_ =
            std::make_unique<HouseAdOverlay>(engine_, *sdk_, [](const std::string& key, const std::string&) {
                return key == "ad_rewardin" ? std::string("[{0}]") : "<" + key + ">";
            });
        sdk_->SetOverlay(card_.get());
        AdSdkEvents& e = sdk_->events();
        // Makes a handler that records a fixed word. It keeps the bare pointer, which is fine for
        // string literals as they last for the whole run.
        auto note = [this](const char* what) {
            return [this, what](const std::string&) { events_.push_back(what); };
        };
        e.shown = note("shown");
        e.clicked = note("clicked");
        e.closed = note("closed");
        e.receivedReward = [this](const std::string&, const std::string&, float) {
            events_.push_back("reward");
        };
        AdSdkConfig config;
        config.adUnitId = "banner";
        sdk_->Initialize(config);
        sdk_->LoadRewardedPlugins({"video"});
        Simulate(0.6);
        RewardedRequest request;
        request.adUnitId = "video";
        sdk_->RequestRewarded(request);
        Simulate(1.6);
        // Showing needs a loaded ad, so the set-up stops here if the simulated wait brought none.
        ASSERT_TRUE(sdk_->HasRewarded("video"));
        sdk_->ShowRewarded("video", "");
        Frames(1);
    }
    // The card belongs to this fixture and is destroyed before the base fixture's members, so the
    // SDK must let go of its pointer first.
    void TearDown() override { sdk_->SetOverlay(nullptr); }

    // Gives null when no card is up, as after closing, and also when the card has no such part.
    GameObject* Part(const char* name) const {
        GameObject* root = card_->root();
        return root != nullptr ? root->FindChild(name) : nullptr;
    }
    // A missing part counts as hidden. Only the part's own active flag is read, not its parents'.
    bool Shown(const char* name) const {
        const GameObject* o = Part(name);
        return o != nullptr && o->activeSelf();
    }
    std::string Countdown() const {
        return Part("countdown")->FindChild("label")->GetComponent<Text>()->text;
    }
    // Invokes the button directly, without a touch, so this does not test whether the button can
    // be reached on screen. The frame afterwards lets the press take effect.
    void Press(const char* name) {
        GameObject* o = Part(name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<Button>()->Invoke();
        Frames(1);
    }

    HouseAdsSdk* sdk_ = nullptr;
    std::unique_ptr<HouseAdOverlay> card_;
    std::vector<std::string> events_;
};

TEST_F(HouseAdCard, NoWayOutButTheClickThroughUntilTheRewardIsEarned) {
    ASSERT_NE(card_->root(), nullptr);
    EXPECT_EQ(Countdown(), "[5]");
    EXPECT_FALSE(Shown("close"));
    EXPECT_FALSE(Shown("claim"));
    Simulate(2.5);
    // About half of the 5 seconds is left, and the countdown shows it as 3, not 2.
    EXPECT_EQ(Countdown(), "[3]");
    // 2.5 of 5 seconds is a fill of 0.5; the tolerance allows for whole frames.
    const float played = Part("progress")->FindChild("fill")->GetComponent<Image>()->fillAmount;
    EXPECT_NEAR(played, 0.5f, 0.05f) << "the bar shows how much of the video has played";
    EXPECT_FALSE(Shown("close"));
    Press("card/learnMore");
    EXPECT_EQ(events_, (std::vector<std::string>{"shown", "clicked"})) << "the click-through keeps the ad on";
    EXPECT_NE(card_->root(), nullptr);
}

TEST_F(HouseAdCard, OnceEarnedTheCardSaysSoAndClaimOrCloseEndsIt) {
    // Both ways out run in one test, each on its own video; the end of the loop body sets up the
    // next.
    for (const char* way : {"claim", "close"}) {
        SCOPED_TRACE(way);
        // Just past the 5 seconds of video, so the reward is due.
        Simulate(5.1);
        EXPECT_EQ(Countdown(), "<ad_rewardearned>");
        EXPECT_TRUE(Shown("claim"));
        EXPECT_TRUE(Shown("close"));
        EXPECT_FALSE(Shown("progress"));
        EXPECT_EQ(events_, (std::vector<std::string>{"shown", "reward"}))
            << "earned, but the card waits for the player";
        Press(way);
        // The press adds only "closed": the reward came earlier and is not given twice.
        EXPECT_EQ(events_, (std::vector<std::string>{"shown", "reward", "closed"}));
        Frames(1);
        EXPECT_EQ(card_->root(), nullptr);
        // The next video, for the second way out.
        events_.clear();
        RewardedRequest request;
        request.adUnitId = "video";
        sdk_->RequestRewarded(request);
        Simulate(1.6);
        sdk_->ShowRewarded("video", "");
        Frames(1);
    }
}

}  // namespace
}  // namespace Zarno
