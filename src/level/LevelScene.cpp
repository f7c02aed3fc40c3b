/*
 * Runs one attempt from the loading of its scene to the loading of the next. OnCreate looks up the
 * services, spawns the ball and totals the coins on offer; OnStart then resets the attempt.
 * Pick-ups change the counters that UpdateUI shows, while gamePlaying gates the clock and the
 * pausing by Escape. OnLevelSuccess and OnLevelFail both clear it and lead to a dialog, whose
 * buttons come back here to choose the next scene. The handlers use the services found in
 * OnCreate, so that has to run first.
 */
#include "level/LevelScene.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

#include <algorithm>

#include "enemies/ZarnoEnemy.h"
#include "level/AfterSuccess.h"
#include "level/ShownState.h"
#include "level/ZarnoCoin.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoPlayerFollow.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "play/BallWatcher.h"
#include "progress/ZarnoDataManager.h"
#include "screens/LevelSelectRequest.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/TextFormat.h"
#include "services/ZarnoLocalizationManager.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {
namespace {

// The language table's text for `key`, or `fallback` (also in a level started without the manager).
std::string LocalText(Zarno::Engine& engine, const std::string& key, const std::string& fallback) {
    const ZarnoLocalizationManager* texts = ZarnoLocalizationManager::Instance(engine);
    return texts != nullptr ? texts->GetValue(key, fallback) : fallback;
}

}  // namespace

LevelScene* LevelScene::Instance(Zarno::Engine& engine) {
    return engine.FindCached<LevelScene>();
}

void LevelScene::PlayButtonSound() const {
    if (ZarnoSoundManager* sound = services_.Sound()) sound->PlayButtonSound();
}

void LevelScene::PlayWarningSound() const {
    if (ZarnoSoundManager* sound = services_.Sound()) sound->PlayWarningSound();
}

// Wraps a callback that may outlive the scene. The lambda holds a ComponentRef instead of a bare
// this and tests it at call time. An empty step becomes a function that does nothing, so the
// result can be called without a test.
std::function<void()> LevelScene::WhileAlive(std::function<void()> step) {
    if (!step) return [] {};
    Zarno::ComponentRef<LevelScene> self(this);
    return [self, step = std::move(step)] {
        if (self.Get() != nullptr) step();
    };
}

void LevelScene::ShowRewardedVideo(AdsManager& ads, const std::string& location,
                                   std::function<void()> rewarded, std::function<void()> failedToLoad,
                                   std::function<void()> ended) {
    // All three listeners are set before the ad is shown, so no outcome can come ahead of its
    // listener. A callback left out still replaces the previous listener, with one that does
    // nothing.
    ads.setVideoRewardedListener(WhileAlive(std::move(rewarded)));
    ads.setVideoRewardFailedToLoadListener(WhileAlive(std::move(failedToLoad)));
    ads.setVideoEndedListener(WhileAlive(std::move(ended)));
    ads.ShowRewardedAd(location);
}

void LevelScene::OnCreate() {
    // 1. Dialogs start hidden.
    for (const Zarno::ObjectHandle* dialog :
         {&successDialog, &loseDialog, &chestDialog, &pauseMenu, &bonusLevelComplete, &achievement}) {
        SetShown(*dialog, false);
    }
    // 2-4.
    isBonusLevel = engine().activeScene().name().find("_bonus") != std::string::npos;
    SetShown(startMenu, true);
    // When no object has this name, ballHolder keeps the value it already had; if that is empty
    // too, UseBallTemplate logs a warning and spawns nothing.
    if (Zarno::GameObject* holder = engine().FindByName("BallHolder")) ballHolder = holder->handle();
    // The main camera's object: the scene's Camera marked main, else the one tagged "MainCamera".
    for (Zarno::Camera* camera : engine().FindAll<Zarno::Camera>()) {
        // The search ends at the first camera that meets either test, so an earlier camera with
        // the tag is taken ahead of a later one marked main.
        if (camera->main || camera->object().CompareTag("MainCamera")) {
            mainCamera = camera->object().handle();
            break;
        }
    }
    // 5.
    levelCoins = 0;
    services_ = LevelServices::Find(engine());
    // This only switches debug mode on; a value of true that was already set stays.
    if (services_.DebugMode()) debugMode = true;
    // Null without a progress manager. The branch for normal play below uses it unchecked, which
    // relies on debug mode being on in that case.
    ZarnoDataManager* data = services_.Data();
    // 6. The coins already collected.
    std::vector<int> collected;
    // Debug mode leaves the collected list empty, so each coin is offered and counted.
    if (debugMode) {
        if (isBonusLevel) {
            if (Zarno::Text* t = levelText.Get())
                t->SetText(LocalText(engine(), "hud_bonuslevel", "Bonus Level"));
        }
    } else {
        ShowSoundState();
        CloudStat* cloud = services_.Cloud();
        if (isBonusLevel) {
            if (Zarno::Text* t = levelText.Get())
                t->SetText(LocalText(engine(), "hud_bonuslevel", "Bonus Level"));
            if (cloud != nullptr) cloud->LogBonusLevel(CloudStat::EVENT_NS_GAME_START_BONUS_LEVEL, 0, 0);
        } else {
            // Set only on this path; a bonus level keeps levelData null, and the handlers that use
            // the record test for that.
            levelData = data->CurrentLevel();
            ThemeData* theme = data->CurrentTheme();
            if (levelData != nullptr) {
                levelData->OnLevelStart();
                // Read after OnLevelStart, so the coins are matched against the record as that
                // call leaves it.
                collected = levelData->eatCoinsSet;
                if (Zarno::Text* t = levelText.Get()) {
                    // The theme's title as its card in the level list shows it.
                    const std::string title =
                        theme != nullptr ? LocalText(engine(), "theme_" + theme->name, theme->displayName)
                                         : "";
                    // levelNo is 0-based and shown from 1: levelNo 4 reads "LV.5". Without a theme
                    // the title is empty and the text starts with the dash.
                    t->SetText(TextFormat::Format("{0}-LV.{1}", title, levelData->levelNo + 1));
                }
            }
            if (cloud != nullptr) cloud->LogStartLevel();
        }
        // 7. The ball in use.
        if (BallData* ball = data->CurrentBall()) UseBallTemplate(ball->ballTemplate);
    }
    // 8.
    SetShown(pauseBtn, false);
    // 9. Coins, in the stable order of the tag search.
    int i = 0;
    // A coin's identity in the stored progress is its position in this search. Adding, removing or
    // reordering tagged objects in a level changes which coin a stored index stands for.
    for (Zarno::GameObject* coinObject : engine().FindWithTag("Coin")) {
        ZarnoCoin* coin = coinObject->GetComponent<ZarnoCoin>();
        if (coin != nullptr) {
            coin->index = i;
            if (std::find(collected.begin(), collected.end(), i) != collected.end()) {
                coinObject->SetActive(false);
            } else {
                // Sums values, not coins: two remaining coins worth 1 and 5 make 6. UpdateUI
                // divides currentCoins by this total, so coins from earlier attempts are left out
                // of both sides.
                levelCoins += coin->value;
                coinObject->SetActive(true);
            }
        }
        // Advances for objects without a ZarnoCoin too: if the second of three tagged objects has
        // none, the coins get indexes 0 and 2.
        ++i;
    }
}

void LevelScene::ShowSoundState() {
    Zarno::GameObject* toggle = soundToggle.Get();
    if (toggle == nullptr) return;
    const auto* audio = engine().GetSystem<Zarno::AudioSystem>();
    // Without an audio system the toggle shows sound as on.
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
    // By now the old ball is switched off and due to be destroyed, so a failed copy leaves the
    // holder without an active ball.
    if (ball == nullptr) return;
    ball->SetPosition(Zarno::Vec3(0.0f));
    ball->SetRotation(Zarno::IdentityRotation());
    ball->SetParent(holder, false);
    // The local values are set after parenting because they are relative to the holder: zero
    // offset, no rotation and scale 1 put the ball exactly on it.
    ball->SetLocalPosition(Zarno::Vec3(0.0f));
    ball->SetLocalRotation(Zarno::IdentityRotation());
    ball->SetLocalScale(Zarno::Vec3(1.0f));
    if (Zarno::GameObject* camera = mainCamera.Get()) {
        if (auto* follow = camera->GetComponent<ZarnoPlayerFollow>())
            follow->PlayerTransform = ball->handle();
    }
    // The watchers are told last, when the new ball is in place and the camera already follows it.
    // They are gathered from all loaded scenes before the first call, so a watcher that creates
    // objects does not disturb the walk through the scenes' lists.
    std::vector<BallWatcher*> watchers;
    for (const Zarno::Scene* scene : engine().LoadedScenes()) {
        for (const auto& o : scene->objects()) {
            for (BallWatcher* w : o->GetComponents<BallWatcher>()) watchers.push_back(w);
        }
    }
    // Lower order values are called first; the stable sort keeps watchers of equal order in the
    // sequence in which they were found.
    std::stable_sort(watchers.begin(), watchers.end(), [](BallWatcher* a, BallWatcher* b) {
        return a->BallWatcherOrder() < b->BallWatcherOrder();
    });
    for (BallWatcher* w : watchers) w->OnPlayerChanged();
}

void LevelScene::OnStart() {
    BaseScene::OnStart();
    // Needs the total that OnCreate summed into levelCoins.
    UpdateUI();
    // The attempt waits at the start menu; the clock and pausing begin with OnPlayButtonClicked.
    gamePlaying = false;
    reviveCount = 0;
    timeSpan = 0.0f;
}

void LevelScene::UpdateUI() {
    if (Zarno::Text* t = levelstarsText.Get()) t->SetText(TextFormat::Format("{0}/3", currentStars));
    if (Zarno::Text* t = levelcoinsText.Get())
        t->SetText(TextFormat::Format("{0}/{1}", currentCoins, levelCoins));
    // A level whose coins were all collected on earlier attempts has nothing left to pick up: full.
    if (Zarno::Image* bar = levelCoinsFill.Get()) {
        // With 3 of 12 coins the bar fills to 0.25; the cap keeps it at 1 if more is picked up
        // than was counted. Testing levelCoins first also avoids a division by zero.
        bar->SetFillAmount(
            levelCoins > 0 ? std::min(1.0f, static_cast<float>(currentCoins) / static_cast<float>(levelCoins))
                           : 1.0f);
    }
}

void LevelScene::OnFrame() {
    BaseScene::OnFrame();
    // Time at the start menu, in the pause menu and after the outcome does not count, since
    // gamePlaying is false there.
    if (gamePlaying) timeSpan += engine().time().DeltaTime();
}

void LevelScene::OnEscape() {
    // Running play is tested first, then the pause menu, then the chest. At the start menu and on
    // the success and lose dialogs alone, Escape does nothing here.
    if (gamePlaying) {
        OnPausedClicked();
    } else if (IsShown(pauseMenu)) {
        OnResumeClicked();
    } else if (IsShown(chestDialog)) {
        chest_.OnEscape();
    }
}

void LevelScene::OnPlayButtonClicked() {
    PlayButtonSound();
    SetShown(startMenu, false);
    gamePlaying = true;
    SetShown(pauseBtn, true);
}

void LevelScene::OnPausedClicked() {
    PlayButtonSound();
    gamePlaying = false;
    SetShown(pauseBtn, false);
    SetShown(pauseMenu, true);
    // The time scale belongs to the engine, not to this scene, so the ways out of the pause menu
    // have to set it back to 1: resume, home, back and retry each do so.
    engine().time().SetTimeScale(0.0f);
}

void LevelScene::OnResumeClicked() {
    PlayButtonSound();
    gamePlaying = true;
    SetShown(pauseBtn, true);
    SetShown(pauseMenu, false);
    engine().time().SetTimeScale(1.0f);
}

void LevelScene::ToggleSound() {
    PlayButtonSound();
    ZarnoSoundManager* sound = services_.Sound();
    // The manager returns the new state, which the icons below then show; without a manager they
    // show sound as on.
    const bool on = sound != nullptr ? sound->ToggleSound() : true;
    if (Zarno::GameObject* toggle = soundToggle.Get()) {
        if (Zarno::GameObject* o = toggle->FindChild("on")) o->SetActive(on);
        if (Zarno::GameObject* o = toggle->FindChild("off")) o->SetActive(!on);
    }
}

bool LevelScene::WonShown() const {
    // During the hold the dialog is still hidden, so the routine's id stands for it. Without that
    // test, leaving in those 0.8 seconds would report a won attempt as unfinished too.
    return IsShown(successDialog) || successHold_ != 0;
}

void LevelScene::ReportUnfinished() {
    // OnLevelSuccess has already sent the finish report for a won level.
    if (WonShown()) return;
    if (CloudStat* cloud = services_.Cloud())
        cloud->LogFinishLevel(currentCoins, currentStars, SecondsPlayed(), false);
}

void LevelScene::OnHomeClicked() {
    // Comes before the debug check, so that a paused scene gets its time back in debug mode as
    // well.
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
    // The request is stored before the load so that it is there when the level select scene
    // starts. Going back passes true, while LeaveForward passes false.
    LevelSelectRequest::SetOpenLevel(engine(), true);
    LoadScene("LevelSelect");
}

void LevelScene::OnClearData() {
    // The reset comes before the reload because OnCreate reads the record again when the level
    // starts.
    if (levelData != nullptr) levelData->ResetData();
    OnRetryClicked();
}

void LevelScene::PickUpCoin(int idx, int num) {
    currentCoins += num;
    // idx has to be the index OnCreate gave the coin, since that is what the collected list is
    // compared with. The record is told at the moment of pick-up, whatever the outcome; coins in a
    // bonus level count for the achievement only.
    if (!debugMode && !isBonusLevel && levelData != nullptr) levelData->HitCoins(idx, num);
    if (ZarnoDataManager* data = services_.Data()) data->Achievement(AchievementType::Coin, num);
    UpdateUI();
}

void LevelScene::PickUpStar() {
    // Not capped here; OnLevelSuccess limits the count to 3 before it is used for the result.
    currentStars += 1;
    UpdateUI();
}

void LevelScene::OnLevelSuccess() {
    gamePlaying = false;
    levelWon = true;
    SetShown(pauseBtn, false);
    if (ZarnoSoundManager* sound = services_.Sound()) sound->PlayWinSound();
    auto* goal = engine().FindFirst<ZarnoGoal>();
    if (goal != nullptr) goal->ShowGoalParticle();
    if (isBonusLevel) {
        // A bonus level ends here: the level record, the Win achievement, the highest passed level
        // and the finish report below belong to ordinary levels.
        bonusEnd_.Show();
        return;
    }
    // Comes before the clip name, the record and the report, so all three get the same number.
    // There is no lower limit: a win without stars asks for "result-success-0star".
    currentStars = std::min(currentStars, 3);
    if (Zarno::GameObject* dialog = successDialog.Get()) {
        if (auto* player = dialog->GetComponentInChildren<Zarno::ClipPlayer>(true)) {
            // Chosen while the dialog is still hidden, so the right clip is set before
            // ShowSuccessAfterHold opens it.
            player->SetDefaultClip(TextFormat::Format("result-success-{0}star", currentStars));
        }
    }
    if (Zarno::Text* t = rewardCoinsText.Get()) t->SetText(std::to_string(currentCoins));
    if (ZarnoDataManager* data = services_.Data()) {
        if (levelData != nullptr) levelData->OnLevelPass(currentStars);
        data->Achievement(AchievementType::Win, 1);
        const int lv = LevelOrder::PassedLevelNumber(data->SelectedTheme, data->SelectedLevel);
        CloudStat* cloud = services_.Cloud();
        // The stored maximum only rises: passing level 5 again with 12 stored changes nothing and
        // sends no report of a new maximum.
        if (data->MaxPassedLevel() < lv) {
            data->SetMaxPassedLevel(lv);
            if (cloud != nullptr) cloud->LogMaxPassLevel(lv);
        }
        if (cloud != nullptr) cloud->LogFinishLevel(currentCoins, currentStars, SecondsPlayed(), true);
    }
    if (WinCelebration* celebration = winCelebration.Get()) {
        // From the goal's mouth, a little above the ground.
        celebration->Play(goal != nullptr ? goal->object().position() + Zarno::Vec3(0.0f, 1.2f, 0.0f)
                                          : Zarno::Vec3(0.0f));
    }
    // A second call during the hold cancels the first routine, so only one is left to open the
    // dialog, and the wait starts anew.
    if (successHold_ != 0) StopRoutine(successHold_);
    successHold_ = StartRoutine(ShowSuccessAfterHold());
}

Zarno::Routine LevelScene::ShowSuccessAfterHold() {
    co_await Zarno::WaitSeconds{kWinHoldSeconds};
    // Cleared once the wait is over, so that nobody stops a finished routine by its id. The dialog
    // opens in the same step, so WonShown stays true throughout.
    successHold_ = 0;
    SetShown(successDialog, true);
    if (WinCelebration* celebration = winCelebration.Get()) celebration->HandOver();
}

void LevelScene::OnLevelFail() {
    gamePlaying = false;
    SetShown(pauseBtn, false);
    if (ZarnoSoundManager* sound = services_.Sound()) sound->PlayLoseSound();
    if (isBonusLevel) {
        // A lost bonus level ends through the same part as a won one, without a lose dialog or an
        // offer to revive.
        bonusEnd_.Show();
        return;
    }
    if (Zarno::Text* t = loseRewardCoinsText.Get()) t->SetText(std::to_string(currentCoins));
    // No finish report is sent at this point, as a revive can still continue the attempt.
    // ReportUnfinished sends it when the player leaves by home, back or retry.
    if (ZarnoDataManager* data = services_.Data()) data->Achievement(AchievementType::Fail, 1);
    SetShown(loseDialog, true);
    revive_.Show();
}

void LevelScene::OnSuccessContinueClicked() {
    if (debugMode) return;
    PlayButtonSound();
    ZarnoDataManager* data = services_.Data();
    // Without a level record, as in a bonus level, there is nothing to choose from and the scene
    // stays.
    if (data == nullptr || levelData == nullptr) return;
    AfterSuccess::Situation situation;
    situation.levelNo = levelData->levelNo;
    situation.firstChestShown = data->IsFirstChestShow();
    // The name has to be built just as GotoBonusLevel builds it, because that string is what gets
    // marked as played.
    situation.bonusLevelPlayed = data->IsBonusLevelPlayed(engine().activeScene().name() + "_bonus");
    situation.chestChance = CloudStat::GetValueInt(engine(), CloudStat::RCKEY_NS_GAME_SHOW_CHEST_CHANCE);
    // A random number is drawn only when the situation calls for one; otherwise Choose gets 0.
    const int roll = AfterSuccess::NeedsRoll(situation)
                         ? engine().random().Range(AfterSuccess::kChestRollMin, AfterSuccess::kChestRollEnd)
                         : 0;
    switch (AfterSuccess::Choose(situation, roll)) {
        case AfterSuccess::Step::chest:
            ShowChestScreen();
            break;
        case AfterSuccess::Step::bonusLevel:
            GotoBonusLevel();
            break;
        case AfterSuccess::Step::nextLevel:
            GotoNextLevel();
            break;
    }
}

void LevelScene::OnRetryClicked() {
    engine().time().SetTimeScale(1.0f);
    if (debugMode) {
        // Debug mode has no selected theme or level to build a name from, so the running scene is
        // reloaded by its own name.
        LoadScene(engine().activeScene().name());
        return;
    }
    PlayButtonSound();
    ReportUnfinished();
    ZarnoDataManager* data = services_.Data();
    ThemeData* theme = data != nullptr ? data->CurrentTheme() : nullptr;
    if (theme != nullptr) LoadLevelScene(theme->name, data->SelectedLevel);
}

void LevelScene::GotoNextLevel() {
    if (debugMode) return;
    ZarnoDataManager* data = services_.Data();
    if (data == nullptr) return;
    // If Advance yields no step, no scene is loaded and the current one stays.
    if (const std::optional<LevelOrder::Step> step = LevelOrder::Advance(*data)) LeaveForward(*step);
}

void LevelScene::LeaveForward(const LevelOrder::Step& step) {
    if (step.toLevelSelect) {
        LevelSelectRequest::SetOpenLevel(engine(), false);
        LoadScene("LevelSelect");
    } else {
        LoadLevelScene(step.theme, step.levelNo);
    }
}

void LevelScene::LoadLevelScene(const std::string& theme, int levelNo) {
    LoadScene(LevelData::SceneName(theme, levelNo));
}

// ---- Entry points of the scene's parts ----

void LevelScene::OnReviveClicked() {
    revive_.OnReviveClicked();
}

void LevelScene::OnReviveSuccess() {
    revive_.Revive();
}

void LevelScene::FreezeEnemies() {
    // The enemies are looked up at each call, here and in UnFreezeEnemies, so ones that appeared
    // or went in between are handled correctly without a stored list.
    for (ZarnoEnemy* enemy : engine().FindAll<ZarnoEnemy>()) enemy->Freeze();
}

void LevelScene::UnFreezeEnemies() {
    for (ZarnoEnemy* enemy : engine().FindAll<ZarnoEnemy>()) {
        enemy->UnFreeze();
        enemy->SetIdle();
    }
}

void LevelScene::OnSkipClicked() {
    revive_.OnSkipClicked();
}

void LevelScene::ShowChestScreen() {
    // The chest replaces the success dialog, also one still held back by the win's moment.
    if (successHold_ != 0) {
        // Left running, the routine would open the success dialog on top of the chest. The id is
        // cleared as well, since a non-zero value means that a hold is in progress.
        StopRoutine(successHold_);
        successHold_ = 0;
    }
    chest_.Show();
}

void LevelScene::OnCollectChestBoxClicked() {
    chest_.OnCollectClicked();
}

void LevelScene::OnNoThanksClicked() {
    if (debugMode) return;
    PlayButtonSound();
    // Declining the chest and continuing after it both lead on to the next level; neither handler
    // pays anything itself.
    GotoNextLevel();
}

void LevelScene::OnChestContinueClicked() {
    if (debugMode) return;
    PlayButtonSound();
    GotoNextLevel();
}

void LevelScene::GotoBonusLevel() {
    // Built once and used for both the load and the mark. The "_bonus" ending is also how OnCreate
    // of the new scene recognises a bonus level.
    const std::string bonus = engine().activeScene().name() + "_bonus";
    LoadScene(bonus);
    // The level counts as played on entry, not on completion, so leaving it early does not bring
    // the offer back.
    if (ZarnoDataManager* data = services_.Data()) data->BonusLevelPlayed(bonus);
}

void LevelScene::OnBonusLevelCollectClicked() {
    bonusEnd_.OnCollectClicked();
}

void LevelScene::Register(Zarno::ComponentFactory& factory) {
    // Buttons reach their handlers by these strings, so renaming one means changing the scenes
    // that use it. Each RuntimeState() qualifies the field named just before it, so keep the pair
    // together when moving lines.
    factory.Register<LevelScene, BaseScene>("LevelScene")
        .Field("levelstarsText", &LevelScene::levelstarsText)
        .Field("levelcoinsText", &LevelScene::levelcoinsText)
        .Field("levelText", &LevelScene::levelText)
        .Field("pauseBtn", &LevelScene::pauseBtn)
        .Field("rewardCoinsText", &LevelScene::rewardCoinsText)
        .Field("continueButton", &LevelScene::continueButton)
        .Field("replayButton", &LevelScene::replayButton)
        .Field("achievement", &LevelScene::achievement)
        .Field("loseRewardCoinsText", &LevelScene::loseRewardCoinsText)
        .Field("skipButton", &LevelScene::skipButton)
        .Field("soundToggle", &LevelScene::soundToggle)
        .Field("bonusLevelRewardCoinsText", &LevelScene::bonusLevelRewardCoinsText)
        .Field("chestBoxRewardText", &LevelScene::chestBoxRewardText)
        .Field("chestBoxRewardIcon", &LevelScene::chestBoxRewardIcon)
        .Field("chestNoThksBtn", &LevelScene::chestNoThksBtn)
        .Field("chestCollectBtn", &LevelScene::chestCollectBtn)
        .Field("reviveBtn", &LevelScene::reviveBtn)
        .Field("reviveGem", &LevelScene::reviveGem)
        .Field("reviveReward", &LevelScene::reviveReward)
        .Field("skipBtn", &LevelScene::skipBtn)
        .Field("reviveText", &LevelScene::reviveText)
        .Field("reviveCounter", &LevelScene::reviveCounter)
        .Field("bonusCollectBtn", &LevelScene::bonusCollectBtn)
        .Field("bonusNoThksBtn", &LevelScene::bonusNoThksBtn)
        .Field("bonusContinueBtn", &LevelScene::bonusContinueBtn)
        .Field("textureCoin", &LevelScene::textureCoin)
        .Field("textureGem", &LevelScene::textureGem)
        .Field("startMenu", &LevelScene::startMenu)
        .Field("pauseMenu", &LevelScene::pauseMenu)
        .Field("successDialog", &LevelScene::successDialog)
        .Field("loseDialog", &LevelScene::loseDialog)
        .Field("chestDialog", &LevelScene::chestDialog)
        .Field("bonusLevelComplete", &LevelScene::bonusLevelComplete)
        .Field("levelCoinsFill", &LevelScene::levelCoinsFill)
        .Field("winCelebration", &LevelScene::winCelebration)
        .Field("gamePlaying", &LevelScene::gamePlaying)
        .RuntimeState()
        .Field("levelWon", &LevelScene::levelWon)
        .RuntimeState()
        .Field("currentStars", &LevelScene::currentStars)
        .RuntimeState()
        .Field("currentCoins", &LevelScene::currentCoins)
        .RuntimeState()
        .Field("levelCoins", &LevelScene::levelCoins)
        .RuntimeState()
        .Field("debugMode", &LevelScene::debugMode)
        .RuntimeState()
        .Field("isBonusLevel", &LevelScene::isBonusLevel)
        .RuntimeState()
        .Field("ballHolder", &LevelScene::ballHolder)
        .Field("mainCamera", &LevelScene::mainCamera)
        .Field("reviveCount", &LevelScene::reviveCount)
        .RuntimeState()
        .Field("timeSpan", &LevelScene::timeSpan)
        .RuntimeState()
        .Handler("UpdateUI", &LevelScene::UpdateUI)
        .Handler("OnPlayButtonClicked", &LevelScene::OnPlayButtonClicked)
        .Handler("OnPausedClicked", &LevelScene::OnPausedClicked)
        .Handler("OnResumeClicked", &LevelScene::OnResumeClicked)
        .Handler("ToggleSound", &LevelScene::ToggleSound)
        .Handler("OnHomeClicked", &LevelScene::OnHomeClicked)
        .Handler("OnBackClicked", &LevelScene::OnBackClicked)
        .Handler("OnClearData", &LevelScene::OnClearData)
        .Handler("OnRetryClicked", &LevelScene::OnRetryClicked)
        .Handler("GotoNextLevel", &LevelScene::GotoNextLevel)
        .Handler("PickUpStar", &LevelScene::PickUpStar)
        .Handler("OnLevelSuccess", &LevelScene::OnLevelSuccess)
        .Handler("OnLevelFail", &LevelScene::OnLevelFail)
        .Handler("OnSuccessContinueClicked", &LevelScene::OnSuccessContinueClicked)
        .Handler("OnReviveClicked", &LevelScene::OnReviveClicked)
        .Handler("OnReviveSuccess", &LevelScene::OnReviveSuccess)
        .Handler("FreezeEnemies", &LevelScene::FreezeEnemies)
        .Handler("UnFreezeEnemies", &LevelScene::UnFreezeEnemies)
        .Handler("OnSkipClicked", &LevelScene::OnSkipClicked)
        .Handler("ShowChestScreen", &LevelScene::ShowChestScreen)
        .Handler("OnCollectChestBoxClicked", &LevelScene::OnCollectChestBoxClicked)
        .Handler("OnNoThanksClicked", &LevelScene::OnNoThanksClicked)
        .Handler("OnChestContinueClicked", &LevelScene::OnChestContinueClicked)
        .Handler("GotoBonusLevel", &LevelScene::GotoBonusLevel)
        .Handler("OnBonusLevelCollectClicked", &LevelScene::OnBonusLevelCollectClicked);
}

}  // namespace Fendrik
