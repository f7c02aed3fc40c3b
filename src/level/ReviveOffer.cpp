/*
 * Runs the lose dialog's choice between reviving and skipping the level. Show picks the revive
 * button, paid by gems or video, or the skip button, and for a revive starts the countdown that
 * swaps the first for the second. A click pays with gems at once or waits for the video's reward
 * callback; both ways end in Revive, which resumes play. The visible gem icon carries the kind of
 * payment from Show to the click, and the scene's reviveCount limits how often a revive is
 * offered.
 */
#include "level/ReviveOffer.h"

#include "level/LevelScene.h"
#include "level/ShownState.h"
#include "level/ZarnoPlayerFollow.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/ZarnoPlayer.h"
#include "progress/ZarnoDataManager.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"

namespace Fendrik {

int ReviveOffer::Limit() const {
    return CloudStat::GetValueInt(scene_.engine(), CloudStat::RCKEY_NS_GAME_REVIVE_MAX);
}

int ReviveOffer::Price() const {
    return CloudStat::GetValueInt(scene_.engine(), CloudStat::RCKEY_NS_GAME_REVIVE_GEMS);
}

void ReviveOffer::Show() {
    const LevelServices& services = scene_.services();
    // With a limit of 2, the offers at counts 0 and 1 are revives and the next one is the skip.
    if (scene_.reviveCount < Limit()) {
        SetShown(scene_.reviveBtn, true);
        SetShown(scene_.skipBtn, false);
        ZarnoDataManager* data = services.Data();
        const int videoLimit =
            CloudStat::GetValueInt(scene_.engine(), CloudStat::RCKEY_NS_GAME_REVIVE_SESSION_REWARD_TIMES);
        // In debug mode there is neither an ad manager nor data, so the gem side is shown.
        const bool video =
            services.ReadyAds() != nullptr && data != nullptr && data->ReviveRewarded < videoLimit;
        CloudStat* cloud = services.Cloud();
        if (video) {
            SetShown(scene_.reviveGem, false);
            SetShown(scene_.reviveReward, true);
            if (cloud != nullptr) cloud->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_PROMPT, "rewarded", 0);
        } else {
            const int price = Price();
            SetShown(scene_.reviveGem, true);
            if (Zarno::Text* t = scene_.reviveText.Get()) t->SetText(std::to_string(price));
            SetShown(scene_.reviveReward, false);
            if (cloud != nullptr) cloud->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_PROMPT, "gem", price);
        }
        // A countdown still running from the previous offer (revived within its 4 s) would cut this
        // one short: the new offer gets its own full countdown, and its ring starts empty rather than
        // where the last offer left it.
        if (countdown_ != 0) scene_.StopRoutine(countdown_);
        if (Zarno::Image* counter = scene_.reviveCounter.Get()) counter->fillAmount = 0.0f;
        countdown_ = scene_.StartRoutine(FillCountdown());
    } else {
        SetShown(scene_.reviveBtn, false);
        SetShown(scene_.skipBtn, true);
    }
    scene_.FreezeEnemies();
}

// Takes 1 s of delay plus ten steps of 0.3 s, 4 s in all. The ring shows 0, 0.1 and so on up to
// 0.9 in the loop and reaches 1 only after the last wait, just as the buttons swap. The counter is
// looked up again after each wait because it may be gone by then.
Zarno::Routine ReviveOffer::FillCountdown() {
    co_await Zarno::WaitSeconds{kCountdownDelay};
    for (int i = 0; i < kCountdownSteps; ++i) {
        if (Zarno::Image* counter = scene_.reviveCounter.Get())
            counter->fillAmount = static_cast<float>(i) * (1.0f / kCountdownSteps);
        co_await Zarno::WaitSeconds{kCountdownStep};
    }
    if (Zarno::Image* counter = scene_.reviveCounter.Get()) counter->fillAmount = 1.0f;
    SetShown(scene_.reviveBtn, false);
    SetShown(scene_.skipBtn, true);
}

void ReviveOffer::OnReviveClicked() {
    // Checked again here, since the check in Show only decided which button was visible.
    if (scene_.reviveCount >= Limit()) {
        Zarno::Log::Info("OnReviveClicked already revived many times, reviveCount=", scene_.reviveCount);
        return;
    }
    const LevelServices& services = scene_.services();
    // The gem icon that Show left visible decides how this click is paid, so the payment matches
    // what the player was offered.
    if (IsShown(scene_.reviveGem)) {
        const int price = Price();
        if (services.DebugMode()) {
            // Nothing to pay from in a scene played on its own: the revive is free.
            Revive();
            return;
        }
        CloudStat* cloud = services.Cloud();
        if (cloud != nullptr) cloud->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_OPEN, "gem", price);
        ZarnoDataManager* data = services.Data();
        if (data != nullptr && data->gems > price) {
            scene_.PlayButtonSound();
            data->UpdateGems(-price);
            if (cloud != nullptr) cloud->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_REWARDED, "gem", price);
            Revive();
        } else {
            scene_.PlayWarningSound();
        }
        return;
    }
    // Readiness is asked again: an ad that was ready when the offer appeared may no longer be.
    AdsManager* ads = services.ReadyAds();
    if (ads == nullptr) {
        scene_.PlayWarningSound();
        return;
    }
    scene_.PlayButtonSound();
    scene_.ShowRewardedVideo(*ads, "revive", [this] { OnReviveRewarded(); });
    if (CloudStat* cloud = services.Cloud()) cloud->LogSkipLevel(CloudStat::EVENT_NS_GAME_REVIVE_OPEN);
}

// Runs from the video's callback, so a click alone uses up no video revive. The raised
// ReviveRewarded is what Show compares with the session's video limit.
void ReviveOffer::OnReviveRewarded() {
    Zarno::Log::Info("Rewarded Revive");
    const LevelServices& services = scene_.services();
    if (ZarnoDataManager* data = services.Data()) data->ReviveRewarded += 1;
    if (CloudStat* cloud = services.Cloud())
        cloud->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_REWARDED, "rewarded", 0);
    Revive();
}

// Shared end of the gem, video and debug paths, with any payment already settled. Raising
// reviveCount here makes all three count toward Limit.
void ReviveOffer::Revive() {
    Zarno::Engine& engine = scene_.engine();
    SetShown(scene_.loseDialog, false);
    SetShown(scene_.pauseBtn, true);
    if (auto* ball = engine.FindFirst<ZarnoPlayer>()) ball->Revive();
    Zarno::GameObject* camera = scene_.mainCamera.Get();
    auto* follow = camera != nullptr ? camera->GetComponent<ZarnoPlayerFollow>() : nullptr;
    // Without a follow component on the main camera, the first one found is released instead.
    if (follow == nullptr) follow = engine.FindFirst<ZarnoPlayerFollow>();
    if (follow != nullptr) follow->stopcamera = false;
    scene_.StartRoutine(WakeMonstersLater());
    scene_.gamePlaying = true;
    scene_.reviveCount += 1;
}

Zarno::Routine ReviveOffer::WakeMonstersLater() {
    for (int i = 0; i < LevelScene::REVIVE_SEC; ++i) co_await Zarno::WaitSeconds{1.0f};
    scene_.UnFreezeEnemies();
}

void ReviveOffer::OnSkipClicked() {
    const LevelServices& services = scene_.services();
    if (services.DebugMode()) return;
    scene_.PlayButtonSound();
    AdsManager* ads = services.ReadyAds();
    if (ads == nullptr) return;
    scene_.ShowRewardedVideo(*ads, "skip", [this] { OnSkipRewarded(); });
    if (CloudStat* cloud = services.Cloud()) cloud->LogSkipLevel(CloudStat::EVENT_NS_GAME_SKIP_LEVEL_OPEN);
}

// Passes the level with 0 stars and records the achievement and the statistics before leaving for
// the next level, while this attempt's coins, stars and play time are still at hand.
void ReviveOffer::OnSkipRewarded() {
    if (scene_.levelData != nullptr) scene_.levelData->OnLevelPass(0);
    if (ZarnoDataManager* data = scene_.services().Data()) data->Achievement(AchievementType::Pass, 1);
    if (CloudStat* cloud = scene_.services().Cloud()) {
        cloud->LogSkipLevel(CloudStat::EVENT_NS_GAME_SKIP_LEVEL_REWARDED);
        cloud->LogFinishLevel(scene_.currentCoins, scene_.currentStars, scene_.SecondsPlayed(), false);
    }
    scene_.GotoNextLevel();
    scene_.PlayButtonSound();
}

}  // namespace Fendrik
