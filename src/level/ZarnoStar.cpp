/*
 * Turns the ball's touch on a star into a sound, a pickup reported to the level scene and the
 * removal of the star's object.
 */
#include "level/ZarnoStar.h"

#include "level/LevelScene.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "play/ZarnoPlayer.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void ZarnoStar::OnTriggerEnter(const Zarno::TriggerContact& contact) {
    Zarno::GameObject* other = contact.other.Get();
    if (other == nullptr || !other->CompareTag("Ball")) return;
    ZarnoPlayer* player = other->GetComponent<ZarnoPlayer>();
    // A reviving ball passes through and leaves the star to be taken later.
    if (player == nullptr || player->isReviving()) return;
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayCollectStarSound();
    if (LevelScene* level = LevelScene::Instance(engine())) level->PickUpStar();
    // Removal comes 0.1 after the touch, not at once.
    engine().Destroy(&object(), 0.1f);
}

void ZarnoStar::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoStar>("ZarnoStar").Field("index", &ZarnoStar::index);
}

}  // namespace Fendrik
