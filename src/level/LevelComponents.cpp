#include "level/LevelComponents.h"

#include "enemies/EnemyComponents.h"
#include "enemies/ZarnoFreezeObject.h"
#include "level/BallKickEffects.h"
#include "level/CameraFollow.h"
#include "level/ChestPopup.h"
#include "level/CollectButton.h"
#include "level/LevelScene.h"
#include "level/PickUpFlight.h"
#include "level/PickUpSparkle.h"
#include "level/ZarnoCoin.h"
#include "level/ZarnoGoal.h"
#include "level/ZarnoPlayerFollow.h"
#include "level/ZarnoPlayerVilbo2.h"
#include "level/ZarnoStar.h"
#include "level/ZarnoTutorial.h"
#include "platform/core/ComponentFactory.h"
#include "play/PlayComponents.h"

namespace Fendrik {

void RegisterLevelComponents(Zarno::ComponentFactory& factory) {
    // A level plays with the ball's base and the monsters; they register first.
    RegisterPlayComponents(factory);
    RegisterEnemyComponents(factory);
    factory.Register<ZarnoGoal>("ZarnoGoal")
        .Field("goalParticle", &ZarnoGoal::goalParticle)
        .Handler("ShowGoalParticle", &ZarnoGoal::ShowGoalParticle);
    factory.Register<ZarnoTutorial>("ZarnoTutorial").Field("TutorialScreen", &ZarnoTutorial::TutorialScreen);
    factory.Register<ZarnoPlayerFollow>("ZarnoPlayerFollow")
        .Field("GoalTransform", &ZarnoPlayerFollow::GoalTransform)
        .Field("PlayerTransform", &ZarnoPlayerFollow::PlayerTransform)
        .Field("useLastUpdate", &ZarnoPlayerFollow::useLastUpdate)
        .Field("_cameraOffset", &ZarnoPlayerFollow::_cameraOffset)
        .Field("SmoothFactor", &ZarnoPlayerFollow::SmoothFactor)
        .Field("LookAtPlayer", &ZarnoPlayerFollow::LookAtPlayer)
        .Field("stopcamera", &ZarnoPlayerFollow::stopcamera);
    factory.Register<ZarnoPlayerVilbo2, ZarnoPlayer>("ZarnoPlayerVilbo2")
        .Field("kickUpForce", &ZarnoPlayerVilbo2::kickUpForce)
        .Field("kickForwardForce", &ZarnoPlayerVilbo2::kickForwardForce)
        .Field("moveForce", &ZarnoPlayerVilbo2::moveForce)
        .Field("maxSpeed", &ZarnoPlayerVilbo2::maxSpeed)
        .Field("kickMaxSpeed", &ZarnoPlayerVilbo2::kickMaxSpeed)
        .Field("kickTime", &ZarnoPlayerVilbo2::kickTime)
        .Field("useImpulse", &ZarnoPlayerVilbo2::useImpulse)
        .Field("SWIPE_THRESOLD", &ZarnoPlayerVilbo2::SWIPE_THRESOLD)
        .Field("STOP_THRESOLD", &ZarnoPlayerVilbo2::STOP_THRESOLD)
        .Field("maxKickForce", &ZarnoPlayerVilbo2::maxKickForce)
        .Field("forceFactor", &ZarnoPlayerVilbo2::forceFactor)
        .Field("referenceScreenHeight", &ZarnoPlayerVilbo2::referenceScreenHeight)
        .Field("ballKickSound", &ZarnoPlayerVilbo2::ballKickSound)
        .Field("kickSoundInterval", &ZarnoPlayerVilbo2::kickSoundInterval)
        .Field("lastRevivePositionTime", &ZarnoPlayerVilbo2::lastRevivePositionTime)
        .RuntimeState()
        .Field("revivePositionInterval", &ZarnoPlayerVilbo2::revivePositionInterval)
        .Field("lastRevivePosition", &ZarnoPlayerVilbo2::lastRevivePosition)
        .RuntimeState()
        .Field("isRevivng", &ZarnoPlayerVilbo2::isRevivng)
        .RuntimeState()
        .Field("freezeObject", &ZarnoPlayerVilbo2::freezeObject)
        .RuntimeState()
        .Field("rollingTrailColor", &ZarnoPlayerVilbo2::rollingTrailColor)
        .Field("flyingTrailStartColor", &ZarnoPlayerVilbo2::flyingTrailStartColor)
        .Field("flyingTrailEndColor", &ZarnoPlayerVilbo2::flyingTrailEndColor)
        .Field("frostColor", &ZarnoPlayerVilbo2::frostColor)
        .Field("frostSecondaryColor", &ZarnoPlayerVilbo2::frostSecondaryColor)
        .Handler("StopBall", &ZarnoPlayerVilbo2::StopBall)
        .Handler("Revive", &ZarnoPlayerVilbo2::Revive);
    factory.Register<ZarnoCoin>("ZarnoCoin")
        .Field("value", &ZarnoCoin::value)
        .Field("index", &ZarnoCoin::index);
    factory.Register<BallKickEffects>("BallKickEffects")
        .Field("dust", &BallKickEffects::dust)
        .Field("dustCount", &BallKickEffects::dustCount)
        .Field("shakeAmplitude", &BallKickEffects::shakeAmplitude)
        .Field("shakeTime", &BallKickEffects::shakeTime);
    factory.Register<PickUpSparkle>("PickUpSparkle")
        .Field("effect", &PickUpSparkle::effect)
        .Field("lifetime", &PickUpSparkle::lifetime)
        .Field("flight", &PickUpSparkle::flight);
    factory.Register<PickUpFlight>("PickUpFlight")
        .Field("coinIcon", &PickUpFlight::coinIcon)
        .Field("starIcon", &PickUpFlight::starIcon)
        .Field("coinTarget", &PickUpFlight::coinTarget)
        .Field("starTarget", &PickUpFlight::starTarget)
        .Field("duration", &PickUpFlight::duration)
        .Field("size", &PickUpFlight::size);
    factory.Register<ZarnoStar>("ZarnoStar").Field("index", &ZarnoStar::index);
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
        .Field("gamePlaying", &LevelScene::gamePlaying)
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
    factory.Register<ChestPopup>("ChestPopup")
        .Field("popup1", &ChestPopup::popup1)
        .Field("btnContinue", &ChestPopup::btnContinue)
        .Handler("OnOpenCoinsOrGemEnd", &ChestPopup::OnOpenCoinsOrGemEnd);
    factory.Register<CollectButton>("CollectButton")
        .Field("loading", &CollectButton::loading)
        .Field("pulse", &CollectButton::pulse)
        .Field("pulsePeriod", &CollectButton::pulsePeriod);
    factory.Register<CameraFollow>("CameraFollow")
        .Field("playerObject", &CameraFollow::playerObject)
        .Field("distanceFromObject", &CameraFollow::distanceFromObject);
}

}  // namespace Fendrik
