/*
 * Decides whether a day cell can be collected, draws it accordingly and pays its reward on a
 * click. OnStart feeds the stored progress to ChooseStatus and hands the result to one of three
 * setters, each of which records `status` and passes a full set of switches to ApplyLook. That
 * status then gates both the pulse in OnPhysicsStep and the payment in OnClicked. A click moves
 * the cell to Rewared before it pays, which ends the pulse and turns further clicks away.
 */
#include "screens/DailyReward.h"

#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceClock.h"
#include "platform/ui/Button.h"
#include "progress/ZarnoDataManager.h"
#include "screens/DailyRewardScene.h"
#include "screens/RewardFlight.h"
#include "services/CloudStat.h"
#include "services/ZarnoNotifications.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

namespace {

// The calendar's text colour on the cream board: (67, 151, 191) of 255, opaque.
const Zarno::Color kBlue{67.0f / 255.0f, 151.0f / 255.0f, 191.0f / 255.0f, 1.0f};
// Text colour of the collectable cell; the other two states use kBlue.
const Zarno::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Does nothing for a handle without an object, so a cell may lack optional parts.
void Show(const Zarno::ObjectHandle& handle, bool shown) {
    if (Zarno::GameObject* o = handle.Get()) o->SetActive(shown);
}

// The date as text, in the form ChooseStatus compares with the stored one. Without the clock
// service a default-made clock supplies the local time.
std::string Today(Zarno::Engine& engine) {
    const auto* clock = engine.GetService<Zarno::DeviceClock>();
    return (clock != nullptr ? clock->LocalNow() : Zarno::DeviceClock().LocalNow()).ToDateString();
}

}  // namespace

// With 2 cells collected, days 0 and 1 are Rewared, day 3 and later are NotReady, and only day 2
// goes on to the date check. At most one cell can therefore be ReadyNow.
DailyReward::RewardStatus DailyReward::ChooseStatus(int day, int collected, const std::string& lastDate,
                                                    const std::string& today, int levelStars) {
    if (day < collected) return RewardStatus::Rewared;
    if (day > collected) return RewardStatus::NotReady;
    // The next cell: the first once a star was earned, every later one on another date than the last.
    const bool ready = lastDate.empty() ? levelStars >= 1 : lastDate != today;
    return ready ? RewardStatus::ReadyNow : RewardStatus::NotReady;
}

void DailyReward::OnStart() {
    // theDay counts from 0, so the first cell reads "DAY 1".
    if (Zarno::Text* t = dayText.Get()) t->SetText(std::string("DAY ").append(std::to_string(theDay + 1)));
    if (Zarno::Text* t = countText.Get()) t->SetText(std::string("x").append(std::to_string(count)));
    const ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    // Without progress (a screen started on its own during development) nothing can be collected.
    const RewardStatus chosen =
        data == nullptr ? RewardStatus::NotReady
                        : ChooseStatus(theDay, data->GetDailyRewardedDays(), data->GetDailyRewardedDate(),
                                       Today(engine()), data->LevelStars());
    switch (chosen) {
        case RewardStatus::Rewared:
            SetRewarded();
            break;
        case RewardStatus::NotReady:
            SetNotReady();
            break;
        case RewardStatus::ReadyNow:
            SetCanRewardNow();
            break;
    }
}

// Sets every part on each call, so a state never inherits leftovers from the one before. The two
// boards are opposites, and an icon needs both iconsShown and the matching currency.
void DailyReward::ApplyLook(bool boardOnShown, bool selectedShown, bool iconsShown, bool checkShown,
                            bool countShown, bool interactable, const Zarno::Color& textColor) {
    Show(boardOn, boardOnShown);
    Show(boardOff, !boardOnShown);
    Show(selected, selectedShown);
    Show(coinIcon, iconsShown && currencyType == CurrencyType::Coin);
    Show(gemIcon, iconsShown && currencyType == CurrencyType::Gem);
    Show(check, checkShown);
    if (Zarno::Text* t = countText.Get()) t->object().SetActive(countShown);
    if (auto* button = object().GetComponent<Zarno::Button>()) button->SetInteractable(interactable);
    if (Zarno::Text* t = dayText.Get()) t->color = textColor;
    if (Zarno::Text* t = countText.Get()) t->color = textColor;
}

// Sets an absolute scale, which also wipes out whatever the pulse has added up; the big day rests
// at 1.2, the others at 1.
void DailyReward::SetResting() {
    const float scale = theDay == kBigDay ? kBigScale : 1.0f;
    object().SetLocalScale(Zarno::Vec3(scale));
}

void DailyReward::SetRewarded() {
    SetResting();
    status = RewardStatus::Rewared;
    // Leaves the off board with the check mark; icons, count and button are switched off.
    ApplyLook(false, false, false, true, false, false, kBlue);
}

void DailyReward::SetNotReady() {
    SetResting();
    status = RewardStatus::NotReady;
    // Shows what the day will bring, with icon and count on the lit board, but without highlight
    // or live button.
    ApplyLook(true, false, true, false, true, false, kBlue);
}

void DailyReward::SetCanRewardNow() {
    // The scale stays with the pulse.
    status = RewardStatus::ReadyNow;
    ApplyLook(true, true, true, false, true, true, kWhite);
}

void DailyReward::OnPhysicsStep() {
    if (status != RewardStatus::ReadyNow) return;
    // The increments add up step by step, so the cell swells and shrinks with the sine.
    const double t = engine().time().GameTime();
    // An increment, not a scale: with magnitude 1 and speed 1 a step adds at most 1/360, about
    // 0.0028, and takes away as much in the sine's negative half.
    change = magnitude * static_cast<float>(std::sin(t * speed)) / 360.0f;
    const Zarno::Vec3 s = object().localScale();
    // Only x and y pulse; z is carried over unchanged.
    object().SetLocalScale(Zarno::Vec3(s.x + change, s.y + change, s.z));
}

void DailyReward::OnClicked() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    // The status is checked here too, so the payment does not rely on the button being disabled.
    if (data == nullptr || status != RewardStatus::ReadyNow) return;
    // The collection is recorded and the cell closed before the wallet changes, so nothing run by
    // the later steps can collect this cell twice.
    data->SetDailyRewarded();
    SetRewarded();
    // Any currency other than Gem is paid in coins.
    if (currencyType == CurrencyType::Gem) {
        data->UpdateGems(count);
    } else {
        data->UpdateCoins(count);
    }
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlaySuccessSound();
    // Updates the bar at once instead of waiting for the screen's next frame.
    if (DailyRewardScene* scene = DailyRewardScene::Instance(engine())) scene->UpdateCurrency();
    if (CloudStat* cloud = CloudStat::Instance(engine())) {
        // The logged day counts from 1, matching the cell's label.
        cloud->LogNormalEvent(CloudStat::EVENT_NS_GAME_DAILY_REWARDED, "day", std::to_string(theDay + 1));
    }
    if (ZarnoNotifications* reminders = ZarnoNotifications::Instance(engine())) {
        reminders->ScheduleLocalDailyRewardNotification();
    }
    // The reward flies from the cell to its counter in the currency bar.
    if (RewardFlight* flight = engine().FindFirst<RewardFlight>())
        flight->Launch(object(), currencyType, count);
}

void DailyReward::Register(Zarno::ComponentFactory& factory) {
    factory.Register<DailyReward>("DailyReward")
        .Field("selected", &DailyReward::selected)
        .Field("boardOn", &DailyReward::boardOn)
        .Field("boardOff", &DailyReward::boardOff)
        .Field("coinIcon", &DailyReward::coinIcon)
        .Field("gemIcon", &DailyReward::gemIcon)
        .Field("check", &DailyReward::check)
        .Field("dayText", &DailyReward::dayText)
        .Field("countText", &DailyReward::countText)
        .Field("currencyType", &DailyReward::currencyType)
        .Field("count", &DailyReward::count)
        .Field("theDay", &DailyReward::theDay)
        .Field("speed", &DailyReward::speed)
        .Field("magnitude", &DailyReward::magnitude)
        .Field("change", &DailyReward::change)
        .RuntimeState()
        .Field("status", &DailyReward::status)
        .RuntimeState()
        .Handler("OnClicked", &DailyReward::OnClicked)
        .Handler("SetRewarded", &DailyReward::SetRewarded)
        .Handler("SetNotReady", &DailyReward::SetNotReady)
        .Handler("SetCanRewardNow", &DailyReward::SetCanRewardNow);
}

}  // namespace Fendrik
