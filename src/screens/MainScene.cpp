/*
 * Drives the main menu: its start-up offers, its popups and the buttons that lead to other
 * screens. OnCreate hides the popups, then OnStart goes through the rate-us popup, the difficulty
 * choice and the daily reward, which share hasInitShowPopup so that at most one of them opens per
 * start. Buttons for other screens go through OpenScreen, which shows a coming-soon message when
 * the scene is not available. Sound and difficulty are kept by their managers, and the buttons are
 * redrawn from what those report.
 */
#include "screens/MainScene.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "progress/ZarnoDataManager.h"
#include "screens/LevelSelectRequest.h"
#include "screens/MessagePopupDialog.h"
#include "screens/RateUs.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/RewardReminders.h"
#include "services/ZarnoLocalizationManager.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {
namespace {

// Present once the menu has reported, in this run, a remote rate-us interval that cannot be used.
struct RateIntervalReported {};

// A choice button has an "on" and an "off" child, of which one is shown at a time. A missing
// button or child is skipped, so a menu need not have both sets of difficulty buttons.
void ShowChoice(Zarno::GameObject* button, bool chosen) {
    if (button == nullptr) return;
    if (Zarno::GameObject* on = button->FindChild("on")) on->SetActive(chosen);
    if (Zarno::GameObject* off = button->FindChild("off")) off->SetActive(!chosen);
}

}  // namespace

void MainScene::OnCreate() {
    // Whatever state the scene gives these objects, they start hidden, and the offers in OnStart
    // decide which one opens.
    for (const Zarno::ObjectHandle* popup : {&popupRate, &popupSetting, &popupReward, &popupMessage,
                                             &dailyRewardAlert, &popupDifficulty, &popupHowToPlay}) {
        HideObject(popup->Get());
    }
    const ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine());
    // Without a sound manager the toggle shows "on", the same default that ToggleSound uses.
    ShowChoice(soundToggle.Get(), sound == nullptr || sound->soundOn());
    SetDifficultyButtons();
}

void MainScene::OnStart() {
    BaseScene::OnStart();
    // The flag is cleared before the offers because each of them sets or reads it. Their order is
    // their priority: rate-us first, then the difficulty choice, and the daily reward message
    // last.
    hasInitShowPopup = false;
    OfferRateUs();
    OfferDifficulty();
    AnnounceDailyReward();
    ScheduleReminders();
}

void MainScene::OfferRateUs() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (data == nullptr) return;
    const int count = data->AppStart();
    const int every = CloudStat::GetValueInt(engine(), CloudStat::RCKEY_NS_RATE_APP_STARTED_NUM);
    // The marker is an engine service, so it outlives this scene and the warning is logged once
    // per run, not on every return to the menu.
    if (every <= 0 && engine().GetService<RateIntervalReported>() == nullptr) {
        engine().AddService(std::make_shared<RateIntervalReported>());
        Zarno::Log::Warning("MainScene: the remote setting ", CloudStat::RCKEY_NS_RATE_APP_STARTED_NUM,
                            " is ", every, "; the rate-us popup is not offered in this run");
    }
    if (RateUs::ShouldOffer(count, data->AppRated(), every)) {
        if (Zarno::GameObject* popup = popupRate.Get()) popup->SetActive(true);
        hasInitShowPopup = true;
        if (CloudStat* cloud = CloudStat::Instance(engine())) {
            cloud->LogSimpleEvent(CloudStat::EVENT_NS_RATE_PROMPT);
        }
    }
    // Counted at each start of the menu and after the decision: a stored count of 4 is judged as 4
    // and left as 5.
    data->SetAppStart(count + 1);
}

void MainScene::OfferDifficulty() {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    // When the rate-us popup has opened, this returns before anything is stored, so the choice is
    // still due at the next start of the menu.
    if (data == nullptr || hasInitShowPopup || data->HasDifficulty()) return;
    // Stored at once, so that the choice is offered once; the popup's buttons change it.
    data->SetDifficulty(DifficultyLevel::MEDIUM);
    // OnCreate drew the buttons before this value was stored, so they are drawn again.
    SetDifficultyButtons();
    if (Zarno::GameObject* popup = popupDifficulty.Get()) popup->SetActive(true);
    hasInitShowPopup = true;
}

void MainScene::AnnounceDailyReward() {
    const ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (data == nullptr || !data->HasDailyReward()) return;
    // The alert shows whenever a reward is waiting; only the message below gives way to a popup
    // that has already opened.
    if (Zarno::GameObject* alert = dailyRewardAlert.Get()) alert->SetActive(true);
    if (hasInitShowPopup) return;
    hasInitShowPopup = true;
    MessagePopupDialog::Show(engine(), Text("dailyreward", "Daily Reward"),
                             Text("dailyrewardready", "Your daily reward is ready!"));
}

void MainScene::ScheduleReminders() {
    RewardReminders* reminders = engine().FindCached<RewardReminders>();
    if (reminders == nullptr) return;
    AdsManager* ads = AdsManager::Instance(engine());
    // The ad reminder needs a rewarded ad that is ready at this moment, while the daily one is
    // scheduled with or without an ads manager.
    if (ads != nullptr && ads->IsRewardedAdReady()) reminders->ScheduleLocalAdsRewardNotification();
    reminders->ScheduleLocalDailyRewardNotification();
}

void MainScene::OnEscape() {
    // The popups are tried in a fixed order and the first open one is closed, so one press closes
    // one popup. Closing how-to-play brings the settings back, and a second press then closes
    // those. With none of the four open, the press does nothing.
    if (Zarno::GameObject* howTo = popupHowToPlay.Get(); howTo != nullptr && howTo->activeSelf()) {
        OnHowToPlayClosed();
    } else if (Zarno::GameObject* settings = popupSetting.Get();
               settings != nullptr && settings->activeSelf()) {
        OnCloseWindowClicked(settings);
    } else if (Zarno::GameObject* rate = popupRate.Get(); rate != nullptr && rate->activeSelf()) {
        // A popup with a RateUs component is closed through that component's own HidePopup; the
        // plain close serves an object without one.
        if (auto* popup = rate->GetComponent<RateUs>()) {
            popup->HidePopup(rate);
        } else {
            OnCloseWindowClicked(rate);
        }
    } else if (Zarno::GameObject* choice = popupDifficulty.Get(); choice != nullptr && choice->activeSelf()) {
        OnCloseWindowClicked(choice);
    }
}

void MainScene::OnPlayClick() {
    OnButtonClickedSoundEffect();
    // The level list opens on its theme strip, whatever level was played last: the stored selection
    // may be a theme that cannot be played yet (the one after the last open theme, say).
    LevelSelectRequest::SetOpenLevel(engine(), false);
    OpenScreen(kLevelSelectScene, "menu_comingsoonlevels", "New levels are on their way. Check back soon!");
}

void MainScene::OnShopClick() {
    OnButtonClickedSoundEffect();
    OpenScreen(kShopScene, "menu_comingsoonshop", "The ball shop opens soon.");
}

void MainScene::OnAchievementClicked() {
    OnButtonClickedSoundEffect();
    OpenScreen(kAchievementScene, "menu_comingsoonachievements",
               "Achievements are coming soon. Keep playing!");
}

void MainScene::OnDailyRewardClicked() {
    OnButtonClickedSoundEffect();
    OpenScreen(kDailyRewardScene, "menu_comingsoondailyreward", "The daily reward calendar is coming soon.");
}

void MainScene::OnSetingClick() {
    if (Zarno::GameObject* popup = popupSetting.Get(); popup != nullptr && !popup->activeSelf()) {
        popup->SetActive(true);
    }
    OnButtonClickedSoundEffect();
}

void MainScene::OnHowToPlayClick() {
    if (Zarno::GameObject* popup = popupHowToPlay.Get(); popup != nullptr && !popup->activeSelf()) {
        // The settings make way for how-to-play, and OnHowToPlayClosed shows them again.
        HideObject(popupSetting.Get());
        popup->SetActive(true);
    }
    OnButtonClickedSoundEffect();
}

void MainScene::OnHowToPlayClosed() {
    OnCloseWindowClicked(popupHowToPlay.Get());
    if (Zarno::GameObject* settings = popupSetting.Get()) settings->SetActive(true);
}

void MainScene::ToggleSound() {
    // The click is asked for before the switch, so it is played under the old setting.
    OnButtonClickedSoundEffect();
    ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine());
    const bool on = sound != nullptr ? sound->ToggleSound() : true;
    ShowChoice(soundToggle.Get(), on);
}

void MainScene::OnDifficultySelect(int level) {
    if (ZarnoDataManager* data = ZarnoDataManager::Instance(engine())) {
        // The handler's number is used directly as the DifficultyLevel value; anything other than
        // EASY or HARD then shows as medium.
        data->SetDifficulty(static_cast<DifficultyLevel>(level));
    }
    SetDifficultyButtons();
}

void MainScene::SetDifficultyButtons() {
    const ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    const DifficultyLevel stored = data != nullptr ? data->Difficulty() : DifficultyLevel::MEDIUM;
    // A stored value outside the three choices reads as medium.
    const bool hard = stored == DifficultyLevel::HARD;
    const bool easy = stored == DifficultyLevel::EASY;
    const bool medium = !hard && !easy;
    // Both sets of buttons are redrawn together, so that a choice made in one also shows in the
    // other.
    for (const Zarno::ObjectHandle* b : {&easyBtn, &easyBtn2}) ShowChoice(b->Get(), easy);
    for (const Zarno::ObjectHandle* b : {&mediumBtn, &mediumBtn2}) ShowChoice(b->Get(), medium);
    for (const Zarno::ObjectHandle* b : {&hardBtn, &hardBtn2}) ShowChoice(b->Get(), hard);
}

void MainScene::OnPrivacyPolicyClicked() {
    OnButtonClickedSoundEffect();
    if (auto* opener = engine().GetService<Zarno::UrlOpener>()) {
        opener->Open(privacyPolicyURL);
    } else {
        Zarno::Log::Warning("MainScene: nothing can open ", privacyPolicyURL, " in this run");
    }
}

void MainScene::OnButtonClickedSoundEffect() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
}

// Without a scene loader no scene counts as available, so OpenScreen shows its message instead of
// attempting a load.
bool MainScene::SceneAvailable(const std::string& scene) const {
    const Zarno::SceneLoader* loader = engine().sceneLoader();
    return loader != nullptr && loader->HasScene(scene);
}

// Availability is checked at each click, so a button starts to lead to its screen as soon as the
// loader has the scene, with no change here.
void MainScene::OpenScreen(const std::string& scene, const char* comingKey, const char* comingDefault) {
    if (SceneAvailable(scene)) {
        LoadScene(scene);
    } else {
        ShowComing(comingKey, comingDefault);
    }
}

// The title is shared by all coming-soon messages, and the key selects the body text.
void MainScene::ShowComing(const char* key, const char* defaultText) {
    MessagePopupDialog::Show(engine(), Text("menu_comingsoon", "Coming Soon"), Text(key, defaultText));
}

std::string MainScene::Text(const char* key, const char* defaultText) const {
    const ZarnoLocalizationManager* texts = ZarnoLocalizationManager::Instance(engine());
    return texts != nullptr ? texts->GetValue(key, defaultText) : std::string(defaultText);
}

void MainScene::Register(Zarno::ComponentFactory& factory) {
    // The registered names are plain strings, so renaming a member in C++ does not change the name
    // it is registered under.
    factory.Register<MainScene, BaseScene>("MainScene")
        .Field("dailyRewardAlert", &MainScene::dailyRewardAlert)
        .Field("soundToggle", &MainScene::soundToggle)
        .Field("easyBtn", &MainScene::easyBtn)
        .Field("mediumBtn", &MainScene::mediumBtn)
        .Field("hardBtn", &MainScene::hardBtn)
        .Field("easyBtn2", &MainScene::easyBtn2)
        .Field("mediumBtn2", &MainScene::mediumBtn2)
        .Field("hardBtn2", &MainScene::hardBtn2)
        .Field("popupRate", &MainScene::popupRate)
        .Field("popupSetting", &MainScene::popupSetting)
        .Field("popupReward", &MainScene::popupReward)
        .Field("popupMessage", &MainScene::popupMessage)
        .Field("popupDifficulty", &MainScene::popupDifficulty)
        .Field("popupHowToPlay", &MainScene::popupHowToPlay)
        .Field("privacyPolicyURL", &MainScene::privacyPolicyURL)
        .Field("hasInitShowPopup", &MainScene::hasInitShowPopup)
        .RuntimeState()
        .Handler("OnPlayClick", &MainScene::OnPlayClick)
        .Handler("OnShopClick", &MainScene::OnShopClick)
        .Handler("OnAchievementClicked", &MainScene::OnAchievementClicked)
        .Handler("OnDailyRewardClicked", &MainScene::OnDailyRewardClicked)
        .Handler("OnSetingClick", &MainScene::OnSetingClick)
        .Handler("OnHowToPlayClick", &MainScene::OnHowToPlayClick)
        .Handler("OnHowToPlayClosed", &MainScene::OnHowToPlayClosed)
        .Handler("ToggleSound", &MainScene::ToggleSound)
        .Handler("OnDifficultySelect", &MainScene::OnDifficultySelect)
        .Handler("OnPrivacyPolicyClicked", &MainScene::OnPrivacyPolicyClicked)
        .Handler("OnButtonClickedSoundEffect", &MainScene::OnButtonClickedSoundEffect)
        .Handler("SetDifficultyButtons", &MainScene::SetDifficultyButtons);
}

}  // namespace Fendrik
