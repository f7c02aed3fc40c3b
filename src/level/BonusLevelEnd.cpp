/*
 * Runs the closing dialog of a bonus level: Show pays the coins at once, the collect button starts
 * a rewarded video, and its reward callback pays the same sum again. Both payments read
 * currentCoins from the scene at their own moment, so the count must stay unchanged between them.
 */
#include "level/BonusLevelEnd.h"

#include "level/LevelScene.h"
#include "level/ShownState.h"
#include "platform/ui/Text.h"
#include "progress/ZarnoDataManager.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void BonusLevelEnd::Show() {
    if (Zarno::Text* t = scene_.bonusLevelRewardCoinsText.Get())
        t->SetText(std::to_string(scene_.currentCoins));
    SetShown(scene_.bonusLevelComplete, true);
    const LevelServices& services = scene_.services();
    // Paid here and not on a button, so a player who declines the video still keeps the coins.
    if (ZarnoDataManager* data = services.Data()) data->UpdateCoins(scene_.currentCoins);
    if (CloudStat* cloud = services.Cloud()) {
        cloud->LogEndBonusLevel(scene_.currentCoins, scene_.SecondsPlayed());
        cloud->LogBonusLevel(CloudStat::EVENT_NS_GAME_BONUS_MULTIPLY_PROMPT, 0, 0);
    }
}

void BonusLevelEnd::OnCollectClicked() {
    const LevelServices& services = scene_.services();
    if (services.DebugMode()) return;
    scene_.PlayButtonSound();
    AdsManager* ads = services.ReadyAds();
    if (ads == nullptr) return;
    // Both buttons go before the video is requested, so a second press cannot request another.
    SetShown(scene_.bonusCollectBtn, false);
    SetShown(scene_.bonusNoThksBtn, false);
    scene_.ShowRewardedVideo(*ads, "collect", [this] { OnRewarded(); });
    if (CloudStat* cloud = services.Cloud())
        cloud->LogBonusLevel(CloudStat::EVENT_NS_GAME_BONUS_MULTIPLY_OPEN, 0, 0);
    // Shown without waiting for the reward, which leaves a way on if the video never pays.
    SetShown(scene_.bonusContinueBtn, true);
}

void BonusLevelEnd::OnRewarded() {
    const LevelServices& services = scene_.services();
    if (ZarnoDataManager* data = services.Data()) data->UpdateCoins(scene_.currentCoins);
    if (CloudStat* cloud = services.Cloud())
        cloud->LogBonusLevel(CloudStat::EVENT_NS_GAME_BONUS_MULTIPLY_REWARDED, 0, 0);
    // With 30 coins the text reads "2 x 30", the sum of both payments.
    if (Zarno::Text* t = scene_.bonusLevelRewardCoinsText.Get())
        t->SetText("2 x " + std::to_string(scene_.currentCoins));
    if (ZarnoSoundManager* sound = services.Sound()) sound->PlayCoinSound();
}

}  // namespace Fendrik
