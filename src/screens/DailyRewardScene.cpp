/*
 * Adds a back action and a cached lookup to the shared screen base, so that a day cell can refresh
 * the currency bar.
 */
#include "screens/DailyRewardScene.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

DailyRewardScene* DailyRewardScene::Instance(Zarno::Engine& engine) {
    return engine.FindCached<DailyRewardScene>();
}

void DailyRewardScene::OnBackClicked() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    LoadScene(kHomeScene);
}

void DailyRewardScene::Register(Zarno::ComponentFactory& factory) {
    // Names BaseScene as the base type; only the back handler is new here.
    factory.Register<DailyRewardScene, BaseScene>("DailyRewardScene")
        .Handler("OnBackClicked", &DailyRewardScene::OnBackClicked);
}

}  // namespace Fendrik
