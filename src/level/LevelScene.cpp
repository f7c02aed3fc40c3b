#include "level/LevelScene.h"

#include <algorithm>

#include "level/BallWatcher.h"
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
    for (Zarno::GameObject* child : holder->children()) engine().Destroy(child);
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
        // The bonus level's end and its payout come with the bonus dialog.
        Show(bonusLevelComplete, true);
        return;
    }
    currentStars = std::min(currentStars, 3);
    if (Zarno::GameObject* dialog = successDialog.Get()) {
        if (auto* player = dialog->GetComponent<Zarno::ClipPlayer>()) {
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
        Show(bonusLevelComplete, true);
        return;
    }
    if (Zarno::Text* t = loseRewardCoinsText.Get()) t->SetText(std::to_string(currentCoins));
    Show(loseDialog, true);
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

}  // namespace Fendrik
