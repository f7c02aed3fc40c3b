#include "services/ServiceComponents.h"

#include "platform/core/ComponentFactory.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/LocalizationText.h"
#include "services/ZarnoLocalizationManager.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void RegisterServiceComponents(Zarno::ComponentFactory& factory) {
    factory.Register<CloudStat>("CloudStat")
        .Handler("MyStart", &CloudStat::MyStart)
        .Handler("LogSimpleEvent", &CloudStat::LogSimpleEvent)
        .Handler("LogStartLevel", &CloudStat::LogStartLevel);
    factory.Register<AdsManager>("AdsManager")
        .Handler("Init", &AdsManager::Init)
        .Handler("RequestRewarded", &AdsManager::RequestRewarded)
        .Handler("ShowRewardedAd", &AdsManager::ShowRewardedAd);
    factory.Register<ZarnoLocalizationManager>("ZarnoLocalizationManager")
        .Field("english", &ZarnoLocalizationManager::english)
        .Field("chinese", &ZarnoLocalizationManager::chinese)
        .Field("chineseTw", &ZarnoLocalizationManager::chineseTw)
        .Handler("SetupLang", &ZarnoLocalizationManager::SetupLang);
    factory.Register<LocalizationText>("LocalizationText")
        .Field("key", &LocalizationText::key)
        .Handler("UpdateText", &LocalizationText::UpdateText);
    factory.Register<ZarnoSoundManager>("ZarnoSoundManager")
        .Field("soundSource", &ZarnoSoundManager::soundSource)
        .Field("buttonClip", &ZarnoSoundManager::buttonClip)
        .Field("warningClip", &ZarnoSoundManager::warningClip)
        .Field("successClip", &ZarnoSoundManager::successClip)
        .Field("startGameClip", &ZarnoSoundManager::startGameClip)
        .Field("winClip", &ZarnoSoundManager::winClip)
        .Field("loseClip", &ZarnoSoundManager::loseClip)
        .Field("coinClip", &ZarnoSoundManager::coinClip)
        .Field("gemClip", &ZarnoSoundManager::gemClip)
        .Field("unlockClip", &ZarnoSoundManager::unlockClip)
        .Field("colletCoinClip", &ZarnoSoundManager::colletCoinClip)
        .Field("collectStarClip", &ZarnoSoundManager::collectStarClip)
        .Handler("ToggleSound", &ZarnoSoundManager::ToggleSound)
        .Handler("PlayButtonSound", &ZarnoSoundManager::PlayButtonSound)
        .Handler("PlayWarningSound", &ZarnoSoundManager::PlayWarningSound)
        .Handler("PlaySuccessSound", &ZarnoSoundManager::PlaySuccessSound)
        .Handler("PlayWinSound", &ZarnoSoundManager::PlayWinSound)
        .Handler("PlayLoseSound", &ZarnoSoundManager::PlayLoseSound)
        .Handler("PlayCoinSound", &ZarnoSoundManager::PlayCoinSound);
}

}  // namespace Fendrik
