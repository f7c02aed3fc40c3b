/*
 * Fills in one level button and reacts to its tap. Setup writes the number and stars, while the
 * playable frame waits for OnStart, because the level select screen assigns CanPlay after calling
 * Setup. A tap stores the level's index in the progress manager and then calls the listener.
 */
#include "screens/LevelItem.h"

#include <string>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "progress/ZarnoDataManager.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {
namespace {

void Show(const Zarno::ObjectHandle& object, bool shown) {
    if (Zarno::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void LevelItem::Setup(const LevelData& level) {
    lvNo = level.levelNo;
    // The index counts from 0 and the label from 1, so index 4 reads "5".
    const std::string number = std::to_string(lvNo + 1);
    if (Zarno::Text* t = lvText.Get()) t->SetText(number);
    if (Zarno::Text* t = lvTextOn.Get()) t->SetText(number);
    Show(crown, false);
    Show(star1, level.eatStars >= 1);
    Show(star2, level.eatStars >= 2);
    Show(star3, level.eatStars >= 3);
    Show(crown, level.eatStars >= 3);
}

void LevelItem::OnStart() {
    Show(OnFrame, CanPlay);
}

void LevelItem::OnItemClicked() {
    if (!CanPlay) return;
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayButtonSound();
    // The selection is stored before the listener runs, because LevelSelectScene::OnLevelPlay
    // builds the scene name from SelectedLevel; in the reverse order it would open the previously
    // selected level.
    if (ZarnoDataManager* data = ZarnoDataManager::Instance(engine())) data->SelectedLevel = lvNo;
    if (OnLevelPlayListener) OnLevelPlayListener();
}

void LevelItem::Register(Zarno::ComponentFactory& factory) {
    factory.Register<LevelItem>("LevelItem")
        .Field("lvText", &LevelItem::lvText)
        .Field("lvTextOn", &LevelItem::lvTextOn)
        .Field("OnFrame", &LevelItem::OnFrame)
        .Field("star1", &LevelItem::star1)
        .Field("star2", &LevelItem::star2)
        .Field("star3", &LevelItem::star3)
        .Field("crown", &LevelItem::crown)
        .Field("lvNo", &LevelItem::lvNo)
        .RuntimeState()
        .Field("CanPlay", &LevelItem::CanPlay)
        .RuntimeState()
        .Handler("OnItemClicked", &LevelItem::OnItemClicked);
}

}  // namespace Fendrik
