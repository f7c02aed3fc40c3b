/*
 * Checks the rate-us popup from the choice of a star to the store page that opens or stays closed.
 * SetUp wires one popup with five stars and a confirm button to managers and services whose work
 * can be read back. A star click only sets the choice; confirming or closing hides the popup and
 * decides what is stored, recorded and opened, which the tests read from the store, the analytics
 * events, the opened addresses and the click count.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudService.h"
#include "platform/core/ComponentFactory.h"
#include "platform/ui/UiRegistration.h"
#include "progress/ProgressFixture.h"
#include "screens/RateUs.h"
#include "screens/RecordingOpener.h"
#include "screens/ScreenComponents.h"
#include "services/CloudStat.h"
#include "services/ServiceComponents.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {
namespace {

// The rate-us popup with its five stars (each with a lit child "on") and its hidden confirm button, on
// the fake cloud (analytics recorded, the minimum score served), a sound manager whose clicks are
// counted, and an opener that writes down the addresses it opens.
class RateUsTest : public Test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Zarno::RegisterUiComponents(engine_.factory());
        Zarno::RegisterAudioComponents(engine_.factory());
        RegisterServiceComponents(engine_.factory());
        RegisterScreenComponents(engine_.factory());
        Zarno::AudioSettings audio;
        audio.assetRoot = Zarno::Test::SourceDir() / "assets";
        audio.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<Zarno::AudioSystem>(engine_, audio));
        Zarno::CloudSettings cloud;
        cloud.address = "fake";
        cloud_ = engine_.AddService(std::make_shared<Zarno::CloudService>(cloud));
        engine_.AddService(recorder_.opener);
        data_ = MakeManager();
        engine_.BeginConstruction();
        engine_.CreateObject("CloudStat")->AddComponent<CloudStat>();
        Zarno::GameObject* sound = engine_.CreateObject("Sound");
        auto* manager = sound->AddComponent<ZarnoSoundManager>();
        manager->soundSource = sound->AddComponent<Zarno::AudioSource>();
        manager->buttonClip.path = "audio/button.wav";
        popup_ = engine_.CreateObject("popupRate");
        rate_ = popup_->AddComponent<RateUs>();
        // The order of this list carries the meaning: star n sits at index n - 1, and
        // OnStarClicked(4) lights the first four.
        for (int i = 0; i < 5; ++i) {
            Zarno::GameObject* star = engine_.CreateObject("star" + std::to_string(i + 1), popup_);
            engine_.CreateObject("on", star)->SetActive(false);
            rate_->stars.push_back(star->handle());
        }
        button_ = engine_.CreateObject("rate", popup_);
        // Starts hidden, so a check that it is active shows that choosing a star brought it up.
        button_->SetActive(false);
        rate_->rateButton = button_->handle();
        engine_.EndConstruction();
        Frames(1);
    }
    void Remote(const char* key, const std::string& value) {
        cloud_->fake()->Set(key, value);
        cloud_->remoteConfig().Fetch(std::chrono::seconds(0));
        cloud_->remoteConfig().WaitIdle(std::chrono::seconds(5));
        cloud_->remoteConfig().Activate();
    }
    // The lit stars as a string of 0 and 1, first star first.
    std::string Lit() const {
        std::string out;
        for (const auto& star : rate_->stars) out += star.Get()->FindChild("on")->activeSelf() ? '1' : '0';
        return out;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : cloud_->analytics().Recorded()) names.push_back(e.name);
        return names;
    }

    Fendrik::Test::RecordingOpener recorder_{dir_.path()};
    Zarno::AudioSystem* audio_ = nullptr;
    Zarno::CloudService* cloud_ = nullptr;
    ZarnoDataManager* data_ = nullptr;
    Zarno::GameObject* popup_ = nullptr;
    Zarno::GameObject* button_ = nullptr;
    RateUs* rate_ = nullptr;
};

TEST_F(RateUsTest, TheDesktopOpensTheStorePageOnTheWeb) {
    // A desktop has no handler for the phones' store scheme; its browser opens the same page.
    EXPECT_EQ(rate_->rateURL, "https://play.google.com/store/apps/details?id=com.fendrik.zarno");
    EXPECT_EQ(recorder_.opener->CheckAddress(rate_->rateURL), "") << "the opener's allow-list takes it";
    EXPECT_EQ(rate_->phoneStorePageAddress, "market://details?id=");
}

TEST_F(RateUsTest, TheStarsLightUpToTheChoiceWhichCanChangeBeforeConfirming) {
    rate_->OnStarClicked(4);
    EXPECT_EQ(Lit(), "11110");
    EXPECT_TRUE(button_->activeSelf());
    // A lower choice must also put out the stars above it: 4 becomes 2, so stars 3 and 4 go dark.
    rate_->OnStarClicked(2);
    EXPECT_EQ(Lit(), "11000");
    EXPECT_EQ(rate_->rateNum, 2);
    EXPECT_FALSE(rate_->rateClicked);
}

TEST_F(RateUsTest, ConfirmingRatesForGoodAndOnlyAHighEnoughRatingOpensTheStore) {
    struct Case {
        const char* minimum;  // served, or nullptr for the default 4
        int stars;            // 0: no star chosen
        bool opens;
    };
    // The two cases with the default come first because a served minimum stays in force for the
    // rest of the test. 3 is below 4 and 4 reaches it, so the limit itself counts as enough; with
    // a minimum of 0 even no star passes, as 0 >= 0.
    for (const Case& c : {Case{nullptr, 3, false}, Case{nullptr, 4, true}, Case{"0", 0, true}}) {
        SCOPED_TRACE(c.stars);
        if (c.minimum != nullptr) Remote(CloudStat::RCKEY_NS_RATE_APP_MIN_SCORE, c.minimum);
        // The cases share one popup and one store, so what the last confirmation left is undone
        // here: the rated flag, the events, the hidden popup and the choice.
        data_->SetAppRated(false);
        cloud_->analytics().ClearRecorded();
        popup_->SetActive(true);
        rate_->rateNum = 0;
        if (c.stars > 0) rate_->OnStarClicked(c.stars);
        // Opened addresses pile up in the recorder's file, so the check compares with the number
        // before the confirmation.
        const std::size_t opened = recorder_.Opened().size();
        rate_->OnRateusClicked();
        EXPECT_TRUE(data_->AppRated());
        EXPECT_EQ(Reopen()->GetInt("app_rated", 0), 1) << "stored at once";
        EXPECT_FALSE(popup_->activeSelf());
        EXPECT_EQ(recorder_.Opened().size(), opened + (c.opens ? 1 : 0));
        // A low rating is stored as rated but leaves no event.
        EXPECT_EQ(Events(), c.opens ? std::vector<std::string>{"ns_rate_ok"} : std::vector<std::string>{});
    }
    EXPECT_EQ(recorder_.Opened().back(), "https://play.google.com/store/apps/details?id=com.fendrik.zarno");
    // Three confirmations make three clicks; choosing a star makes no sound.
    EXPECT_EQ(audio_->PlayedCount("button"), 3);
}

TEST_F(RateUsTest, ClosingRecordsACancelAndLeavesTheOfferOn) {
    rate_->OnStarClicked(5);
    // Closing counts as a cancel whatever the choice: five stars were lit, yet nothing is stored
    // or opened.
    rate_->HidePopup(popup_);
    EXPECT_FALSE(popup_->activeSelf());
    EXPECT_FALSE(data_->AppRated());
    EXPECT_EQ(Events(), std::vector<std::string>{"ns_rate_cancel"});
    EXPECT_TRUE(recorder_.Opened().empty());
    EXPECT_EQ(audio_->PlayedCount("button"), 1);
    // The menu's rule: offered while not rated, at every multiple of the interval.
    EXPECT_TRUE(RateUs::ShouldOffer(9, false, 5));
    // Same count and interval as the call above, so the rated flag alone turns the offer down.
    EXPECT_FALSE(RateUs::ShouldOffer(9, true, 5));
    // An interval of 0 must be refused before any remainder is taken, as a division by zero is
    // undefined in C++.
    EXPECT_FALSE(RateUs::ShouldOffer(4, false, 0));
}

}  // namespace
}  // namespace Fendrik
