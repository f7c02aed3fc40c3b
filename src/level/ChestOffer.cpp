/*
 * Carries the chest from offer to opening: Show swaps the dialogs, and OnCollectClicked starts the
 * video with callbacks for a reward, a failed load and the end. The first two both finish in
 * PlayOpening, which sets opened_; OnVideoEnded reads that flag to decide whether the offer comes
 * back. Widgets and services are reached through the scene.
 */
#include "level/ChestOffer.h"

#include "level/ChestPopup.h"
#include "level/ChestResult.h"
#include "level/LevelScene.h"
#include "level/ShownState.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "progress/ZarnoDataManager.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void ChestOffer::Show() {
    SetShown(scene_.successDialog, false);
    SetShown(scene_.chestDialog, true);
    if (CloudStat* cloud = scene_.services().Cloud()) cloud->LogChest(CloudStat::EVENT_NS_GAME_CHEST_PROMPT);
}

void ChestOffer::OnCollectClicked() {
    const LevelServices& services = scene_.services();
    if (services.DebugMode()) return;
    scene_.PlayButtonSound();
    AdsManager* ads = services.ReadyAds();
    if (ads == nullptr) return;
    // Recorded only once ads are ready: a press that returned above leaves the first chest
    // unrecorded.
    if (ZarnoDataManager* data = services.Data()) data->FirstChestShowed();
    CloudStat* cloud = services.Cloud();
    if (cloud != nullptr) cloud->LogChest(CloudStat::EVENT_NS_GAME_CHEST_REWARDED);
    // Hiding the buttons before the video blocks a second press, and also leaves OnEscape no offer
    // button to act on.
    SetShown(scene_.chestNoThksBtn, false);
    SetShown(scene_.chestCollectBtn, false);
    // For an opened chest to keep these buttons hidden, the reward or failure callback has to run
    // before the end callback, which reads opened_.
    scene_.ShowRewardedVideo(
        *ads, "chest", [this] { OnRewarded(); }, [this] { OnFailedToLoad(); }, [this] { OnVideoEnded(); });
    if (cloud != nullptr) cloud->LogChest(CloudStat::EVENT_NS_GAME_CHEST_OPEN);
}

void ChestOffer::OnRewarded() {
    Zarno::Engine& engine = scene_.engine();
    const int a = engine.random().Range(ChestResult::kDrawMin, ChestResult::kDrawEnd);
    // Without level data the draw is made as for level 0.
    const int levelNo = scene_.levelData != nullptr ? scene_.levelData->levelNo : 0;
    const ChestResult result = ChestResult::Roll(
        a, levelNo, CloudStat::GetValueInt(engine, CloudStat::RCKEY_NS_GAME_SHOW_CHEST_CHANCE));
    ZarnoDataManager* data = scene_.services().Data();
    ZarnoSoundManager* sound = scene_.services().Sound();
    Zarno::RawImage* icon = scene_.chestBoxRewardIcon.Get();
    // The reward is credited before the clip starts, so it does not depend on the reveal being
    // watched. Data, sound and icon are tested one by one, and a missing one costs only its own
    // part.
    if (result.chestType == ChestType::gem) {
        if (data != nullptr) data->UpdateGems(result.num);
        if (sound != nullptr) sound->PlayGemSound();
        if (icon != nullptr) icon->texture = scene_.textureGem;
    } else {
        if (data != nullptr) data->UpdateCoins(result.num);
        if (sound != nullptr) sound->PlayCoinSound();
        if (icon != nullptr) icon->texture = scene_.textureCoin;
    }
    Zarno::Log::Info("LevelScene: chest draw ", a, " pays ", result.num,
                     result.chestType == ChestType::gem ? " gems" : " coins");
    if (Zarno::Text* t = scene_.chestBoxRewardText.Get()) t->SetText(std::to_string(result.num));
    PlayOpening();
}

// Credits nothing and shows 0, yet still opens the chest, so the offer does not return afterwards.
void ChestOffer::OnFailedToLoad() {
    if (Zarno::Text* t = scene_.chestBoxRewardText.Get()) t->SetText("0");
    PlayOpening();
}

void ChestOffer::OnVideoEnded() {
    if (opened_) return;
    // Closed before its reward or failed to play: the chest is still on offer.
    SetShown(scene_.chestNoThksBtn, true);
    SetShown(scene_.chestCollectBtn, true);
}

void ChestOffer::OnEscape() {
    // The offer is tested first and returns, so one Escape acts as one button at most.
    if (IsShown(scene_.chestNoThksBtn)) {
        scene_.OnNoThanksClicked();
        return;
    }
    Zarno::GameObject* dialog = scene_.chestDialog.Get();
    const auto* popup = dialog != nullptr ? dialog->GetComponentInChildren<ChestPopup>(true) : nullptr;
    if (popup != nullptr && IsShown(popup->btnContinue)) scene_.OnChestContinueClicked();
}

void ChestOffer::PlayOpening() {
    // Set before the lookups, so the chest counts as opened even when the dialog or its clip
    // player is not found.
    opened_ = true;
    Zarno::GameObject* dialog = scene_.chestDialog.Get();
    auto* player = dialog != nullptr ? dialog->GetComponentInChildren<Zarno::ClipPlayer>(true) : nullptr;
    if (player != nullptr) player->Play("result-success-chest-open-coin");
}

}  // namespace Fendrik
