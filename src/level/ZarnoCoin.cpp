/*
 * When the ball enters the trigger, plays the pickup sound, reports the coin's index and value to
 * the level scene and destroys the coin.
 */
#include "level/ZarnoCoin.h"

#include "level/LevelScene.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "play/ZarnoPlayer.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

void ZarnoCoin::OnTriggerEnter(const Zarno::TriggerContact& contact) {
    Zarno::GameObject* other = contact.other.Get();
    if (other == nullptr || !other->CompareTag("Ball")) return;
    ZarnoPlayer* player = other->GetComponent<ZarnoPlayer>();
    // A reviving ball takes nothing, and staying inside does not count later: the ball must enter
    // again after its grace period.
    if (player == nullptr || player->isReviving()) return;
    if (ZarnoSoundManager* sound = ZarnoSoundManager::Instance(engine())) sound->PlayCollectCoinSound();
    if (LevelScene* level = LevelScene::Instance(engine())) level->PickUpCoin(index, value);
    engine().Destroy(&object(), 0.1f);
}

void ZarnoCoin::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoCoin>("ZarnoCoin")
        .Field("value", &ZarnoCoin::value)
        .Field("index", &ZarnoCoin::index);
}

}  // namespace Fendrik
