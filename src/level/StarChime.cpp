/*
 * Turns a star number from the success dialog into a chime played through the level's sound
 * manager; a number outside the list is logged, and a missing level or manager means silence.
 */
#include "level/StarChime.h"

#include "level/LevelScene.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void StarChime::OnStarLit(int star) {
    if (star < 1 || star > static_cast<int>(chimes.size())) {
        Zarno::Log::Warning("StarChime: no chime for star ", star, " on ", object().Path());
        return;
    }
    LevelScene* level = LevelScene::Instance(engine());
    ZarnoSoundManager* sound = level != nullptr ? level->services().Sound() : nullptr;
    // Star 1 plays chimes[0]; the range check above keeps the index within the list.
    if (sound != nullptr) sound->PlaySound(chimes[static_cast<std::size_t>(star - 1)]);
}

void StarChime::Register(Zarno::ComponentFactory& factory) {
    factory.Register<StarChime>("StarChime")
        .Field("chimes", &StarChime::chimes)
        .Handler("OnStarLit", &StarChime::OnStarLit);
}

}  // namespace Fendrik
