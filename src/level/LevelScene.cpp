#include "level/LevelScene.h"

#include <algorithm>

#include "enemies/ZarnoEnemy.h"
#include "play/BallWatcher.h"
#include "level/ChestPopup.h"
#include "level/ChestResult.h"
#include "level/ZarnoCoin.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoPlayerFollow.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "progress/ZarnoDataManager.h"
#include "screens/LevelSelectRequest.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/TextFormat.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

LevelScene* LevelScene::Instance(Zarno::Engine& engine) {
    return engine.FindCached<LevelScene>();
}

void LevelScene::Show(const Zarno::ObjectHandle& obj, bool shown) {
    if (Zarno::GameObject* o = obj.Get()) o->SetActive(shown);
}

bool LevelScene::IsShown(const Zarno::ObjectHandle& obj) {
    const Zarno::GameObject* o = obj.Get();
    return o != nullptr && o->activeSelf();
}

void LevelScene::PlayButtonSound() const {
    if (debugMode) return;
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
}

void LevelScene::PlayWarningSound() const {
    if (debugMode) return;
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayWarningSound();
}

std::function<void()> LevelScene::WhileAlive(void (LevelScene::*step)()) {
    Zarno::ComponentRef<LevelScene> self(this);
    return [self, step] {
        if (LevelScene* level = self.Get()) (level->*step)();
    };
}

AdsManager* LevelScene::ReadyAds() const {
    AdsManager* ads = AdsManager::Instance(engine());
    return ads != nullptr && ads->IsRewardedAdReady() ? ads : nullptr;
}

void LevelScene::ShowRewardedVideo(AdsManager& ads, const std::string& location,
                                   void (LevelScene::*rewarded)(), void (LevelScene::*failedToLoad)(),
                                   void (LevelScene::*ended)()) {
    const auto orNothing = [this](void (LevelScene::*step)()) {
        return step != nullptr ? WhileAlive(step) : [] {};
    };
    ads.setVideoRewardedListener(WhileAlive(rewarded));
    ads.setVideoRewardFailedToLoadListener(orNothing(failedToLoad));
    ads.setVideoEndedListener(orNothing(ended));
    ads.ShowRewardedAd(location);
}

void LevelScene::OnCreate() {
    // 1. Dialogs start hidden.
    for (const Zarno::ObjectHandle* dialog :
         {&successDialog, &loseDialog, &chestDialog, &pauseMenu, &bonusLevelComplete, &achievement}) {
        Show(*dialog, false);
    }
    // 2-4.
    isBonusLevel = engine().activeScene().name().find("_bonus") != std::string::npos;
    Show(startMenu, true);
    if (Zarno::GameObject* holder = engine().FindByName("BallHolder")) ballHolder = holder->handle();
    // The main camera's object: the scene's Camera marked main, else the one tagged "MainCamera".
    for (Zarno::Camera* camera : engine().FindAll<Zarno::Camera>()) {
        if (camera->main || camera->object().CompareTag("MainCamera")) {
            mainCamera = camera->object().handle();
            break;
        }
    }
    // 5.
    levelCoins = 0;
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (data == nullptr) debugMode = true;
    // 6. The coins already collected.
    std::vector<int> collected;
    if (debugMode) {
        if (isBonusLevel) {
            if (Zarno::Text* t = levelText.Get()) t->SetText("Bonus Level");
        }
    } else {
        ShowSoundState();
        CloudStat* cloud = CloudStat::Instance(engine());
        if (isBonusLevel) {
            if (Zarno::Text* t = levelText.Get()) t->SetText("Bonus Level");
            if (cloud != nullptr) cloud->LogBonusLevel(CloudStat::EVENT_NS_GAME_START_BONUS_LEVEL, 0, 0);
        } else {
            levelData = data->CurrentLevel();
            ThemeData* theme = data->CurrentTheme();
            if (levelData != nullptr) {
                levelData->OnLevelStart();
                collected = levelData->eatCoinsSet;
                if (Zarno::Text* t = levelText.Get()) {
                    t->SetText(TextFormat::Format("{0}-LV.{1}", theme != nullptr ? theme->displayName : "",
                                                  levelData->levelNo + 1));
                }
            }
            if (cloud != nullptr) cloud->LogStartLevel();
        }
        // 7. The ball in use.
        if (BallData* ball = data->CurrentBall()) UseBallTemplate(ball->ballTemplate);
    }
    // 8.
    Show(pauseBtn, false);
    // 9. Coins, in the stable order of the tag search.
    int i = 0;
    for (Zarno::GameObject* coinObject : engine().FindWithTag("Coin")) {
        ZarnoCoin* coin = coinObject->GetComponent<ZarnoCoin>();
        if (coin != nullptr) {
            coin->index = i;
            if (std::find(collected.begin(), collected.end(), i) != collected.end()) {
                coinObject->SetActive(false);
            } else {
                levelCoins += coin->value;
                coinObject->SetActive(true);
            }
        }
        ++i;
    }
}

void LevelScene::ShowSoundState() {
    Zarno::GameObject* toggle = soundToggle.Get();
    if (toggle == nullptr) return;
    const auto* audio = engine().GetSystem<Zarno::AudioSystem>();
    const bool on = audio == nullptr || !audio->IsPaused();
    if (Zarno::GameObject* o = toggle->FindChild("on")) o->SetActive(on);
    if (Zarno::GameObject* o = toggle->FindChild("off")) o->SetActive(!on);
}

void LevelScene::UseBallTemplate(const Zarno::TemplateRef& ballTemplate) {
    Zarno::GameObject* holder = ballHolder.Get();
    if (holder == nullptr) {
        Zarno::Log::Warning("LevelScene: no BallHolder in ", engine().activeScene().name(),
                            "; the ball is not spawned");
        return;
    }
    // The old ball is switched off at once: until the frame's end, when it goes, whatever looks the
    // ball up at its start (the camera, monsters, ice) must find only the new one.
    for (Zarno::GameObject* child : holder->children()) {
        child->SetActive(false);
        engine().Destroy(child);
    }
    Zarno::GameObject* ball = engine().Instantiate(ballTemplate);
    if (ball == nullptr) return;
    ball->SetPosition(Zarno::Vec3(0.0f));
    ball->SetRotation(Zarno::IdentityRotation());
    ball->SetParent(holder, false);
    ball->SetLocalPosition(Zarno::Vec3(0.0f));
    ball->SetLocalRotation(Zarno::IdentityRotation());
    ball->SetLocalScale(Zarno::Vec3(1.0f));
    if (Zarno::GameObject* camera = mainCamera.Get()) {
        if (auto* follow = camera->GetComponent<ZarnoPlayerFollow>())
            follow->PlayerTransform = ball->handle();
    }
    std::vector<BallWatcher*> watchers;
    for (const Zarno::Scene* scene : engine().LoadedScenes()) {
        for (const auto& o : scene->objects()) {
            for (BallWatcher* w : o->GetComponents<BallWatcher>()) watchers.push_back(w);
        }
    }
    std::stable_sort(watchers.begin(), watchers.end(), [](BallWatcher* a, BallWatcher* b) {
        return a->BallWatcherOrder() < b->BallWatcherOrder();
    });
    for (BallWatcher* w : watchers) w->OnPlayerChanged();
}

void LevelScene::OnStart() {
    BaseScene::OnStart();
    UpdateUI();
    gamePlaying = false;
    reviveCount = 0;
    timeSpan = 0.0f;
}

void LevelScene::UpdateUI() {
    if (Zarno::Text* t = levelstarsText.Get()) t->SetText(TextFormat::Format("{0}/3", currentStars));
    if (Zarno::Text* t = levelcoinsText.Get())
        t->SetText(TextFormat::Format("{0}/{1}", currentCoins, levelCoins));
}

void LevelScene::OnFrame() {
    BaseScene::OnFrame();
    if (gamePlaying) timeSpan += engine().time().DeltaTime();
}

void LevelScene::OnEscape() {
    if (gamePlaying) {
        OnPausedClicked();
    } else if (IsShown(pauseMenu)) {
        OnResumeClicked();
    } else if (IsShown(chestDialog)) {
        OnChestEscape();
    }
}

void LevelScene::OnPlayButtonClicked() {
    PlayButtonSound();
    Show(startMenu, false);
    gamePlaying = true;
    Show(pauseBtn, true);
}

void LevelScene::OnPausedClicked() {
    PlayButtonSound();
    gamePlaying = false;
    Show(pauseBtn, false);
    Show(pauseMenu, true);
    engine().time().SetTimeScale(0.0f);
}

void LevelScene::OnResumeClicked() {
    PlayButtonSound();
    gamePlaying = true;
    Show(pauseBtn, true);
    Show(pauseMenu, false);
    engine().time().SetTimeScale(1.0f);
}

void LevelScene::ToggleSound() {
    PlayButtonSound();
    ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine());
    const bool on = sound != nullptr ? sound->ToggleSound() : true;
    if (Zarno::GameObject* toggle = soundToggle.Get()) {
        if (Zarno::GameObject* o = toggle->FindChild("on")) o->SetActive(on);
        if (Zarno::GameObject* o = toggle->FindChild("off")) o->SetActive(!on);
    }
}

void LevelScene::ReportUnfinished() {
    if (IsShown(successDialog)) return;
    if (CloudStat* cloud = CloudStat::Instance(engine()))
        cloud->LogFinishLevel(currentCoins, currentStars, SecondsPlayed(), false);
}

void LevelScene::OnHomeClicked() {
    engine().time().SetTimeScale(1.0f);
    if (debugMode) return;
    ReportUnfinished();
    PlayButtonSound();
    LoadScene("Start");
}

void LevelScene::OnBackClicked() {
    engine().time().SetTimeScale(1.0f);
    if (debugMode) return;
    PlayButtonSound();
    ReportUnfinished();
    LevelSelectRequest::SetOpenLevel(engine(), true);
    LoadScene("LevelSelect");
}

void LevelScene::OnClearData() {
    if (levelData != nullptr) levelData->ResetData();
    OnRetryClicked();
}

void LevelScene::PickUpCoin(int idx, int num) {
    currentCoins += num;
    if (!debugMode && !isBonusLevel && levelData != nullptr) levelData->HitCoins(idx, num);
    UpdateUI();
}

void LevelScene::PickUpStar() {
    currentStars += 1;
    UpdateUI();
}

void LevelScene::OnLevelSuccess() {
    gamePlaying = false;
    Show(pauseBtn, false);
    ZarnoSoundManager* sound = debugMode ? nullptr : ZarnoSoundManager::Instance(engine());
    if (sound != nullptr) sound->PlayWinSound();
    if (auto* goal = engine().FindFirst<ZarnoGoal>()) goal->ShowGoalParticle();
    if (isBonusLevel) {
        EndBonusLevel();
        return;
    }
    currentStars = std::min(currentStars, 3);
    if (Zarno::GameObject* dialog = successDialog.Get()) {
        if (auto* player = dialog->GetComponentInChildren<Zarno::ClipPlayer>(true)) {
            player->SetDefaultClip(TextFormat::Format("result-success-{0}star", currentStars));
        }
    }
    if (Zarno::Text* t = rewardCoinsText.Get()) t->SetText(std::to_string(currentCoins));
    if (!debugMode) {
        ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
        if (levelData != nullptr) levelData->OnLevelPass(currentStars);
        if (data != nullptr) {
            const int lv = data->SelectedTheme * 40 + data->SelectedLevel + 1;
            CloudStat* cloud = CloudStat::Instance(engine());
            if (data->MaxPassedLevel() < lv) {
                data->SetMaxPassedLevel(lv);
                if (cloud != nullptr) cloud->LogMaxPassLevel(lv);
            }
            if (cloud != nullptr) cloud->LogFinishLevel(currentCoins, currentStars, SecondsPlayed(), true);
        }
    }
    Show(successDialog, true);
}

void LevelScene::OnLevelFail() {
    gamePlaying = false;
    Show(pauseBtn, false);
    ZarnoSoundManager* sound = debugMode ? nullptr : ZarnoSoundManager::Instance(engine());
    if (sound != nullptr) sound->PlayLoseSound();
    if (isBonusLevel) {
        EndBonusLevel();
        return;
    }
    if (Zarno::Text* t = loseRewardCoinsText.Get()) t->SetText(std::to_string(currentCoins));
    Show(loseDialog, true);
    PrepareReviveOffer();
}

void LevelScene::OnSuccessContinueClicked() {
    if (debugMode) return;
    PlayButtonSound();
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (data == nullptr || levelData == nullptr) return;
    const int levelNo = levelData->levelNo;
    if (levelNo == 2 && !data->IsFirstChestShow()) {
        ShowChestScreen();
        return;
    }
    const std::string bonusScene = engine().activeScene().name() + "_bonus";
    if ((levelNo + 1) % 5 == 0 && !data->IsBonusLevelPlayed(bonusScene)) {
        GotoBonusLevel();
        return;
    }
    const int r = engine().random().Range(0, 100);
    if (levelNo < 2 || r > CloudStat::GetValueInt(engine(), CloudStat::RCKEY_NS_GAME_SHOW_CHEST_CHANCE)) {
        GotoNextLevel();
    } else {
        ShowChestScreen();
    }
}

void LevelScene::OnRetryClicked() {
    engine().time().SetTimeScale(1.0f);
    if (debugMode) {
        LoadScene(engine().activeScene().name());
        return;
    }
    PlayButtonSound();
    ReportUnfinished();
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    ThemeData* theme = data != nullptr ? data->CurrentTheme() : nullptr;
    if (theme != nullptr) LoadLevelScene(theme->name, data->SelectedLevel);
}

void LevelScene::GotoNextLevel() {
    if (debugMode) return;
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    ThemeData* theme = data != nullptr ? data->CurrentTheme() : nullptr;
    if (theme == nullptr) return;
    if (theme->levelNumbers == data->SelectedLevel + 1) {
        if (ThemeData* next = data->NextTheme()) {
            const bool locked = next->Locked();
            const std::string nextName = next->name;
            data->SelectedTheme += 1;
            data->SelectedLevel = 0;
            data->InitPlayLevel();
            if (!locked) {
                LoadLevelScene(nextName, 0);
                return;
            }
        }
        LevelSelectRequest::SetOpenLevel(engine(), false);
        LoadScene("LevelSelect");
        return;
    }
    data->SelectedLevel += 1;
    data->InitPlayLevel();
    LoadLevelScene(theme->name, data->SelectedLevel);
}

void LevelScene::LoadLevelScene(const std::string& theme, int levelNo) {
    LoadScene(LevelData::SceneName(theme, levelNo));
}

// ---- Revive and skip ----

int LevelScene::ReviveLimit() const {
    return CloudStat::GetValueInt(engine(), CloudStat::RCKEY_NS_GAME_REVIVE_MAX);
}

int LevelScene::RevivePrice() const {
    return CloudStat::GetValueInt(engine(), CloudStat::RCKEY_NS_GAME_REVIVE_GEMS);
}

void LevelScene::PrepareReviveOffer() {
    if (reviveCount < ReviveLimit()) {
        Show(reviveBtn, true);
        Show(skipBtn, false);
        ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
        const int videoLimit =
            CloudStat::GetValueInt(engine(), CloudStat::RCKEY_NS_GAME_REVIVE_SESSION_REWARD_TIMES);
        const bool video =
            !debugMode && ReadyAds() != nullptr && data != nullptr && data->ReviveRewarded < videoLimit;
        CloudStat* cloud = debugMode ? nullptr : CloudStat::Instance(engine());
        if (video) {
            Show(reviveGem, false);
            Show(reviveReward, true);
            if (cloud != nullptr) cloud->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_PROMPT, "rewarded", 0);
        } else {
            const int price = RevivePrice();
            Show(reviveGem, true);
            if (Zarno::Text* t = reviveText.Get()) t->SetText(std::to_string(price));
            Show(reviveReward, false);
            if (cloud != nullptr) cloud->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_PROMPT, "gem", price);
        }
        // A countdown still running from the previous offer (revived within its 4 s) would cut this
        // one short: the new offer gets its own full countdown, and its ring starts empty rather than
        // where the last offer left it.
        if (readyRevive_ != 0) StopRoutine(readyRevive_);
        if (Zarno::Image* counter = reviveCounter.Get()) counter->fillAmount = 0.0f;
        readyRevive_ = StartRoutine(ReadyRevive());
    } else {
        Show(reviveBtn, false);
        Show(skipBtn, true);
    }
    FreezeEnemies();
}

Zarno::Routine LevelScene::ReadyRevive() {
    co_await Zarno::WaitSeconds{1.0f};
    for (int i = 0; i < 10; ++i) {
        if (Zarno::Image* counter = reviveCounter.Get()) counter->fillAmount = static_cast<float>(i) * 0.1f;
        co_await Zarno::WaitSeconds{0.3f};
    }
    if (Zarno::Image* counter = reviveCounter.Get()) counter->fillAmount = 1.0f;
    Show(reviveBtn, false);
    Show(skipBtn, true);
}

void LevelScene::OnReviveClicked() {
    if (reviveCount >= ReviveLimit()) {
        Zarno::Log::Info("OnReviveClicked already revived many times, reviveCount=", reviveCount);
        return;
    }
    if (IsShown(reviveGem)) {
        const int price = RevivePrice();
        if (debugMode) {
            // Nothing to pay from in a scene played on its own: the revive is free.
            OnReviveSuccess();
            return;
        }
        CloudStat* cloud = CloudStat::Instance(engine());
        if (cloud != nullptr) cloud->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_OPEN, "gem", price);
        ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
        if (data != nullptr && data->gems > price) {
            PlayButtonSound();
            data->UpdateGems(-price);
            if (cloud != nullptr) cloud->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_REWARDED, "gem", price);
            OnReviveSuccess();
        } else {
            PlayWarningSound();
        }
        return;
    }
    AdsManager* ads = ReadyAds();
    if (ads == nullptr) {
        PlayWarningSound();
        return;
    }
    PlayButtonSound();
    ShowRewardedVideo(*ads, "revive", &LevelScene::OnReviveRewarded);
    if (CloudStat* cloud = CloudStat::Instance(engine()))
        cloud->LogSkipLevel(CloudStat::EVENT_NS_GAME_REVIVE_OPEN);
}

void LevelScene::OnReviveRewarded() {
    Zarno::Log::Info("Rewarded Revive");
    if (ZarnoDataManager* data = ZarnoDataManager::Instance(engine())) data->ReviveRewarded += 1;
    if (CloudStat* cloud = CloudStat::Instance(engine()))
        cloud->LogRevive(CloudStat::EVENT_NS_GAME_REVIVE_REWARDED, "rewarded", 0);
    OnReviveSuccess();
}

void LevelScene::OnReviveSuccess() {
    Show(loseDialog, false);
    Show(pauseBtn, true);
    if (auto* ball = engine().FindFirst<ZarnoPlayer>()) ball->Revive();
    Zarno::GameObject* camera = mainCamera.Get();
    auto* follow = camera != nullptr ? camera->GetComponent<ZarnoPlayerFollow>() : nullptr;
    if (follow == nullptr) follow = engine().FindFirst<ZarnoPlayerFollow>();
    if (follow != nullptr) follow->stopcamera = false;
    StartRoutine(ReviveCountDown());
    gamePlaying = true;
    reviveCount += 1;
}

Zarno::Routine LevelScene::ReviveCountDown() {
    for (int i = 0; i < REVIVE_SEC; ++i) co_await Zarno::WaitSeconds{1.0f};
    UnFreezeEnemies();
}

void LevelScene::FreezeEnemies() {
    for (ZarnoEnemy* enemy : engine().FindAll<ZarnoEnemy>()) enemy->Freeze();
}

void LevelScene::UnFreezeEnemies() {
    for (ZarnoEnemy* enemy : engine().FindAll<ZarnoEnemy>()) {
        enemy->UnFreeze();
        enemy->SetIdle();
    }
}

void LevelScene::OnSkipClicked() {
    if (debugMode) return;
    PlayButtonSound();
    AdsManager* ads = ReadyAds();
    if (ads == nullptr) return;
    ShowRewardedVideo(*ads, "skip", &LevelScene::OnSkipRewarded);
    if (CloudStat* cloud = CloudStat::Instance(engine()))
        cloud->LogSkipLevel(CloudStat::EVENT_NS_GAME_SKIP_LEVEL_OPEN);
}

void LevelScene::OnSkipRewarded() {
    if (levelData != nullptr) levelData->OnLevelPass(0);
    if (CloudStat* cloud = CloudStat::Instance(engine())) {
        cloud->LogSkipLevel(CloudStat::EVENT_NS_GAME_SKIP_LEVEL_REWARDED);
        cloud->LogFinishLevel(currentCoins, currentStars, SecondsPlayed(), false);
    }
    GotoNextLevel();
    PlayButtonSound();
}

// ---- The chest ----

void LevelScene::ShowChestScreen() {
    Show(successDialog, false);
    Show(chestDialog, true);
    if (CloudStat* cloud = CloudStat::Instance(engine()))
        cloud->LogChest(CloudStat::EVENT_NS_GAME_CHEST_PROMPT);
}

void LevelScene::OnCollectChestBoxClicked() {
    if (debugMode) return;
    PlayButtonSound();
    AdsManager* ads = ReadyAds();
    if (ads == nullptr) return;
    if (ZarnoDataManager* data = ZarnoDataManager::Instance(engine())) data->FirstChestShowed();
    CloudStat* cloud = CloudStat::Instance(engine());
    if (cloud != nullptr) cloud->LogChest(CloudStat::EVENT_NS_GAME_CHEST_REWARDED);
    Show(chestNoThksBtn, false);
    Show(chestCollectBtn, false);
    ShowRewardedVideo(*ads, "chest", &LevelScene::OnChestRewarded, &LevelScene::OnChestFailedToLoad,
                      &LevelScene::OnChestVideoEnded);
    if (cloud != nullptr) cloud->LogChest(CloudStat::EVENT_NS_GAME_CHEST_OPEN);
}

void LevelScene::OnChestRewarded() {
    const int a = engine().random().Range(0, 21);
    const int levelNo = levelData != nullptr ? levelData->levelNo : 0;
    const ChestResult result = ChestResult::Roll(
        a, levelNo, CloudStat::GetValueInt(engine(), CloudStat::RCKEY_NS_GAME_SHOW_CHEST_CHANCE));
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine());
    Zarno::RawImage* icon = chestBoxRewardIcon.Get();
    if (result.chestType == ChestType::gem) {
        if (data != nullptr) data->UpdateGems(result.num);
        if (sound != nullptr) sound->PlayGemSound();
        if (icon != nullptr) icon->texture = textureGem;
    } else {
        if (data != nullptr) data->UpdateCoins(result.num);
        if (sound != nullptr) sound->PlayCoinSound();
        if (icon != nullptr) icon->texture = textureCoin;
    }
    Zarno::Log::Info("LevelScene: chest draw ", a, " pays ", result.num,
                     result.chestType == ChestType::gem ? " gems" : " coins");
    if (Zarno::Text* t = chestBoxRewardText.Get()) t->SetText(std::to_string(result.num));
    PlayChestOpening();
}

void LevelScene::OnChestFailedToLoad() {
    if (Zarno::Text* t = chestBoxRewardText.Get()) t->SetText("0");
    PlayChestOpening();
}

void LevelScene::OnChestVideoEnded() {
    if (chestOpened_) return;
    // Closed before its reward or failed to play: the chest is still on offer.
    Show(chestNoThksBtn, true);
    Show(chestCollectBtn, true);
}

void LevelScene::OnChestEscape() {
    if (IsShown(chestNoThksBtn)) {
        OnNoThanksClicked();
        return;
    }
    Zarno::GameObject* dialog = chestDialog.Get();
    const auto* popup = dialog != nullptr ? dialog->GetComponentInChildren<ChestPopup>(true) : nullptr;
    if (popup != nullptr && IsShown(popup->btnContinue)) OnChestContinueClicked();
}

void LevelScene::PlayChestOpening() {
    chestOpened_ = true;
    Zarno::GameObject* dialog = chestDialog.Get();
    auto* player = dialog != nullptr ? dialog->GetComponentInChildren<Zarno::ClipPlayer>(true) : nullptr;
    if (player != nullptr) player->Play("result-success-chest-open-coin");
}

void LevelScene::OnNoThanksClicked() {
    if (debugMode) return;
    PlayButtonSound();
    GotoNextLevel();
}

void LevelScene::OnChestContinueClicked() {
    if (debugMode) return;
    PlayButtonSound();
    GotoNextLevel();
}

// ---- The bonus level ----

void LevelScene::GotoBonusLevel() {
    const std::string bonus = engine().activeScene().name() + "_bonus";
    LoadScene(bonus);
    if (ZarnoDataManager* data = ZarnoDataManager::Instance(engine())) data->BonusLevelPlayed(bonus);
}

void LevelScene::EndBonusLevel() {
    if (Zarno::Text* t = bonusLevelRewardCoinsText.Get()) t->SetText(std::to_string(currentCoins));
    Show(bonusLevelComplete, true);
    if (debugMode) return;
    if (ZarnoDataManager* data = ZarnoDataManager::Instance(engine())) data->UpdateCoins(currentCoins);
    if (CloudStat* cloud = CloudStat::Instance(engine())) {
        cloud->LogEndBonusLevel(currentCoins, SecondsPlayed());
        cloud->LogBonusLevel(CloudStat::EVENT_NS_GAME_BONUS_MULTIPLY_PROMPT, 0, 0);
    }
}

void LevelScene::OnBonusLevelCollectClicked() {
    if (debugMode) return;
    PlayButtonSound();
    AdsManager* ads = ReadyAds();
    if (ads == nullptr) return;
    Show(bonusCollectBtn, false);
    Show(bonusNoThksBtn, false);
    ShowRewardedVideo(*ads, "collect", &LevelScene::OnBonusRewarded);
    if (CloudStat* cloud = CloudStat::Instance(engine()))
        cloud->LogBonusLevel(CloudStat::EVENT_NS_GAME_BONUS_MULTIPLY_OPEN, 0, 0);
    Show(bonusContinueBtn, true);
}

void LevelScene::OnBonusRewarded() {
    if (ZarnoDataManager* data = ZarnoDataManager::Instance(engine())) data->UpdateCoins(currentCoins);
    if (CloudStat* cloud = CloudStat::Instance(engine()))
        cloud->LogBonusLevel(CloudStat::EVENT_NS_GAME_BONUS_MULTIPLY_REWARDED, 0, 0);
    if (Zarno::Text* t = bonusLevelRewardCoinsText.Get()) t->SetText("2 x " + std::to_string(currentCoins));
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayCoinSound();
}

}  // namespace Fendrik
