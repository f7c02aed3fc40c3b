/*
 * Handles the play button by looking up the current theme and level and loading the scene named
 * after them.
 */
#include "screens/StartScene.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "progress/ZarnoDataManager.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void StartScene::OnPlayClicked() {
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    if (data == nullptr) return;
    ThemeData* theme = data->CurrentTheme();
    const std::shared_ptr<LevelData> level = data->CurrentLevel();
    // Both are checked before InitPlayLevel, so without a theme or level nothing is prepared and
    // the screen stays open.
    if (theme == nullptr || level == nullptr) return;
    data->InitPlayLevel();
    LoadScene(LevelData::SceneName(theme->name, level->levelNo));
}

void StartScene::Register(Zarno::ComponentFactory& factory) {
    factory.Register<StartScene, BaseScene>("StartScene")
        .Handler("OnPlayClicked", &StartScene::OnPlayClicked);
}

}  // namespace Fendrik
