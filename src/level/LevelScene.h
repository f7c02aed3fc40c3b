#pragma once

#include <functional>
#include <memory>
#include <string>

#include "level/BonusLevelEnd.h"
#include "level/ChestOffer.h"
#include "level/LevelServices.h"
#include "level/ReviveOffer.h"
#include "level/WinCelebration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "play/LevelPlayState.h"
#include "progress/LevelData.h"
#include "progress/LevelOrder.h"
#include "screens/BaseScene.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The controller of one attempt at one level: prepares the scene (dialogs hidden, the chosen ball
// spawned, coins already collected removed), keeps the attempt's state, drives the HUD and the pause
// menu, and leads out of the level. The handlers the buttons name are its entry points; the revive
// offer, the chest offer and the bonus level's end are parts of their own (ReviveOffer, ChestOffer,
// BonusLevelEnd), and which level comes next is the progress room's (LevelOrder). A level scene
// started without the progress manager plays in debug mode: nothing is read or stored, no service is
// called (its LevelServices are empty).
class LevelScene : public BaseScene, public LevelPlayState {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::Text> levelstarsText;
    Zarno::ComponentRef<Zarno::Text> levelcoinsText;
    Zarno::ComponentRef<Zarno::Text> levelText;
    Zarno::ObjectHandle pauseBtn;
    Zarno::ComponentRef<Zarno::Text> rewardCoinsText;
    Zarno::ObjectHandle continueButton;
    Zarno::ObjectHandle replayButton;
    Zarno::ObjectHandle achievement;
    Zarno::ComponentRef<Zarno::Text> loseRewardCoinsText;
    Zarno::ComponentRef<Zarno::Button> skipButton;
    Zarno::ObjectHandle soundToggle;
    Zarno::ComponentRef<Zarno::Text> bonusLevelRewardCoinsText;
    Zarno::ComponentRef<Zarno::Text> chestBoxRewardText;
    Zarno::ComponentRef<Zarno::RawImage> chestBoxRewardIcon;
    Zarno::ObjectHandle chestNoThksBtn;
    Zarno::ObjectHandle chestCollectBtn;
    Zarno::ObjectHandle reviveBtn;
    Zarno::ObjectHandle reviveGem;
    Zarno::ObjectHandle reviveReward;
    Zarno::ObjectHandle skipBtn;
    Zarno::ComponentRef<Zarno::Text> reviveText;
    Zarno::ComponentRef<Zarno::Image> reviveCounter;
    Zarno::ObjectHandle bonusCollectBtn;
    Zarno::ObjectHandle bonusNoThksBtn;
    Zarno::ObjectHandle bonusContinueBtn;
    Zarno::AssetRef textureCoin;
    Zarno::AssetRef textureGem;
    Zarno::ObjectHandle startMenu;
    Zarno::ObjectHandle pauseMenu;
    Zarno::ObjectHandle successDialog;
    Zarno::ObjectHandle loseDialog;
    Zarno::ObjectHandle chestDialog;
    Zarno::ObjectHandle bonusLevelComplete;
    // The HUD's level-progress bar under the coin counter: the share of this attempt's coins picked up.
    Zarno::ComponentRef<Zarno::Image> levelCoinsFill;
    // The win's moment before the success dialog (dimmed scene, confetti); optional.
    Zarno::ComponentRef<WinCelebration> winCelebration;

    bool gamePlaying = false;
    // Set once the ball reaches the goal; a win is final (the dialogs that follow may come later).
    bool levelWon = false;
    int currentStars = 0;
    int currentCoins = 0;
    int levelCoins = 0;
    // The catalogue's own record of this level (shared with the progress manager, so it outlives a
    // catalogue rebuild while the scene runs); null in a bonus level and in debug mode.
    std::shared_ptr<LevelData> levelData;
    bool debugMode = false;
    bool isBonusLevel = false;
    Zarno::ObjectHandle ballHolder;
    Zarno::ObjectHandle mainCamera;
    static constexpr int REVIVE_SEC = 3;
    // A won level holds on the goal this long, in seconds of game time, with the celebration playing,
    // before the success dialog opens. The win itself (stored progress, reports, sounds) is not delayed.
    static constexpr float kWinHoldSeconds = 0.8f;
    int reviveCount = 0;
    float timeSpan = 0.0f;

    static LevelScene* Instance(Zarno::Engine& engine);
    bool IsLevelPlaying() const override { return gamePlaying; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    // Escape pauses a running level and resumes a paused one; on the chest dialog it presses the way
    // out that the dialog shows (see OnChestEscape).
    void OnEscape() override;

    // Replaces the ball under "BallHolder" by a new copy of `ballTemplate` and points the camera and
    // whatever follows the ball at it.
    void UseBallTemplate(const Zarno::TemplateRef& ballTemplate);
    void UpdateUI();

    void OnPlayButtonClicked();
    void OnPausedClicked();
    void OnResumeClicked();
    void ToggleSound();
    void OnHomeClicked();
    void OnBackClicked();
    void OnClearData();

    // During play.
    void PickUpCoin(int idx, int num);
    void PickUpStar();
    // The outcome (the ball reached the goal or crossed a border).
    void OnLevelSuccess();
    void OnLevelFail();
    // The success dialog's continue: the first chest at a theme's third level, a bonus level after
    // every fifth, sometimes a chest from the third level on, else the next level.
    void OnSuccessContinueClicked();
    // Leaving the level.
    void OnRetryClicked();
    void GotoNextLevel();
    void LoadLevelScene(const std::string& theme, int levelNo);

    // The revive offer of the lose dialog, paid with gems or a video; the skip after it.
    void OnReviveClicked();
    void OnReviveSuccess();
    void FreezeEnemies();
    void UnFreezeEnemies();
    void OnSkipClicked();

    // The reward chest and the bonus level.
    void ShowChestScreen();
    void OnCollectChestBoxClicked();
    void OnNoThanksClicked();
    void OnChestContinueClicked();
    void GotoBonusLevel();
    void OnBonusLevelCollectClicked();

    // Seconds played, truncated toward zero, as the finish reports send them.
    int SecondsPlayed() const { return static_cast<int>(timeSpan); }

    // For the scene's parts.
    const LevelServices& services() const { return services_; }
    void PlayButtonSound() const;
    void PlayWarningSound() const;
    // Shows a rewarded video at `location`: `rewarded` runs once it is earned, `failedToLoad` (if
    // given) when a load fails while this video is showing, `ended` (if given) once the video is
    // over, closed or failed to play, after any reward. None of them runs once this scene is gone,
    // and the ad layer drops all three when the video ends, so a later video's failure reaches none.
    void ShowRewardedVideo(AdsManager& ads, const std::string& location, std::function<void()> rewarded,
                           std::function<void()> failedToLoad = {}, std::function<void()> ended = {});

private:
    // `step`, guarded so that it does nothing once this scene is gone.
    std::function<void()> WhileAlive(std::function<void()> step);
    void ShowSoundState();
    void ReportUnfinished();
    Zarno::Routine ShowSuccessAfterHold();
    // The level was won and its success dialog has opened or is about to.
    bool WonShown() const;
    void LeaveForward(const LevelOrder::Step& step);

    LevelServices services_;
    ReviveOffer revive_{*this};
    ChestOffer chest_{*this};
    BonusLevelEnd bonusEnd_{*this};
    Zarno::RoutineId successHold_ = 0;  // the hold before the success dialog, while it runs
};

}  // namespace Fendrik
