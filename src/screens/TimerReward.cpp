/*
 * Grants free coins for a rewarded video, once per interval. Everything turns on toTime, the last
 * reward plus the interval: OnStart works it out, OnFrame shows the countdown or the ready state
 * from it, and OnClicked answers with a waiting message or the video. When the video has been
 * watched, OnVideoRewarded stores the new time, moves toTime forward, credits the coins and starts
 * the flight to the counter.
 */
#include "screens/TimerReward.h"

#include <algorithm>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceClock.h"
#include "platform/ui/Button.h"
#include "progress/ZarnoDataManager.h"
#include "screens/MessagePopupDialog.h"
#include "screens/RewardFlight.h"
#include "services/AdsManager.h"
#include "services/FreeCoinsInterval.h"
#include "services/TextFormat.h"
#include "services/ZarnoLocalizationManager.h"
#include "services/ZarnoNotifications.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

void Show(const Zarno::ObjectHandle& handle, bool shown) {
    // OnFrame calls this every frame, so SetActive is reached only when the state really changes.
    if (Zarno::GameObject* o = handle.Get(); o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}

// The hours part of a time span: whole days are not counted.
std::int64_t HoursPart(std::int64_t seconds) {
    // 90000 seconds are 25 hours and give 1.
    return (seconds / kSecondsPerHour) % 24;
}

}  // namespace

std::string TimerReward::Countdown(std::int64_t seconds) {
    // 3725 seconds become "1:02:05".
    return TextFormat::Format("{0:D1}:{1:D2}:{2:D2}", static_cast<long long>(HoursPart(seconds)),
                              static_cast<long long>(seconds / 60 % 60),
                              static_cast<long long>(seconds % 60));
}

int TimerReward::RewardFor(int n, int balance) {
    // The reward is n percent of the balance, which counts as at least 1000: n = 5 with 200 coins
    // gives 50, and n = 7 with 1234 coins gives 86 after the fraction is cut off.
    const std::int64_t base = std::max(balance, 1000);
    // The product is formed in 64 bits (a large balance times 10 would overflow 32), then read as a
    // float as the reward has always been computed.
    const float product = static_cast<float>(static_cast<std::int64_t>(n) * base);
    return static_cast<int>(product * 0.01f);
}

Zarno::DateTime TimerReward::Now() const {
    const auto* clock = engine().GetService<Zarno::DeviceClock>();
    // Both branches give local time. The stored reward time comes from Now() as well, so the two
    // can be compared directly.
    return clock != nullptr ? clock->LocalNow() : Zarno::DeviceClock().LocalNow();
}

std::int64_t TimerReward::IntervalSeconds() const {
    return static_cast<std::int64_t>(FreeCoinsInterval::Minutes(engine())) * 60;
}

std::string TimerReward::Text(const std::string& key, const std::string& fallback) const {
    const ZarnoLocalizationManager* lang = ZarnoLocalizationManager::Instance(engine());
    return lang != nullptr ? lang->GetValue(key, fallback) : fallback;
}

void TimerReward::OnStart() {
    Show(loading, false);
    const ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    // Without a data manager the default date stands in. It must remain parseable, since the
    // result is dereferenced directly.
    const Zarno::DateTime last = data != nullptr
                                     ? data->LastRewared()
                                     : *Zarno::DateTime::Parse(ZarnoDataManager::kDefaultLastRewarded);
    toTime = last.AddSeconds(IntervalSeconds());
}

void TimerReward::OnFrame() {
    auto* button = object().GetComponent<Zarno::Button>();
    const Zarno::DateTime now = Now();
    // At the exact moment of toTime the countdown still runs and shows 0:00:00. OnClicked draws
    // the line at the same point, so display and tap agree.
    if (now > toTime) {
        if (Zarno::Text* t = timerText.Get()) t->SetText(Text("ready", "Ready"));
        AdsManager* ads = AdsManager::Instance(engine());
        const bool ready = ads != nullptr && ads->IsRewardedAdReady();
        // Once the wait is over, the button works only while a video is ready; until then the
        // loading sign is shown.
        if (button != nullptr) button->SetInteractable(ready);
        Show(loading, !ready);
        return;
    }
    Show(timer, true);
    if (Zarno::Text* t = timerText.Get()) t->SetText(Countdown(Zarno::DateTime::SecondsBetween(now, toTime)));
    // The button stays active during the wait because a tap then tells the player how much time is
    // left.
    if (button != nullptr) button->SetInteractable(true);
}

void TimerReward::OnClicked() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    const Zarno::DateTime now = Now();
    if (now <= toTime) {
        const std::int64_t left = Zarno::DateTime::SecondsBetween(now, toTime);
        MessagePopupDialog::Show(
            engine(), Text("waiting", "Waiting"),
            TextFormat::Format(Text("waitingfreecoin", "Free coins will be ready in {0:D1}:{1:D2}"),
                               static_cast<long long>(HoursPart(left)),
                               static_cast<long long>(left / 60 % 60)));
        return;
    }
    AdsManager* ads = AdsManager::Instance(engine());
    if (ads == nullptr || !ads->IsRewardedAdReady()) return;
    // The callbacks may outlive this button (the player leaves the menu while the video plays).
    ads->setVideoRewardedListener([self = Zarno::ComponentRef<TimerReward>(this)] {
        if (TimerReward* reward = self.Get()) reward->OnVideoRewarded();
    });
    ads->setVideoRewardFailedToLoadListener([] {});
    // Shown last, so that both listeners are in place before the video can report anything.
    ads->ShowRewardedAd("free-coins");
}

void TimerReward::OnVideoRewarded() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (data == nullptr) return;
    data->SetLastRewared(Now());
    // Read back as stored, to the second.
    toTime = data->LastRewared().AddSeconds(IntervalSeconds());
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayCoinSound();
    const int n = engine().random().Range(5, 11);
    // Computed from the balance before the credit; UpdateCoins then returns the new one.
    const int reward = RewardFor(n, data->coins);
    const int balance = data->UpdateCoins(reward);
    if (Zarno::Text* t = sceneCoinText.Get()) t->SetText(std::to_string(balance));
    if (ZarnoNotifications* reminders = ZarnoNotifications::Instance(engine())) {
        reminders->ScheduleLocalAdsRewardNotification();
    }
    // Launch has to follow UpdateCoins, because it subtracts the reward from the current balance
    // to find where the count begins. Without a RewardFlight in the scene, the text set above
    // already shows the final balance.
    if (RewardFlight* flight = engine().FindFirst<RewardFlight>())
        flight->Launch(object(), CurrencyType::Coin, reward);
    MessagePopupDialog::Show(
        engine(), Text("freecoins", "Free Coins"),
        TextFormat::Format(Text("freecoinscontent", "You have collect {0} coins."), reward));
}

void TimerReward::Register(Zarno::ComponentFactory& factory) {
    factory.Register<TimerReward>("TimerReward")
        .Field("timerText", &TimerReward::timerText)
        .Field("timer", &TimerReward::timer)
        .Field("loading", &TimerReward::loading)
        .Field("sceneCoinText", &TimerReward::sceneCoinText)
        .Handler("OnClicked", &TimerReward::OnClicked)
        .Handler("OnVideoRewarded", &TimerReward::OnVideoRewarded);
}

}  // namespace Fendrik
