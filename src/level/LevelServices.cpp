/*
 * Gathers a level scene's managers into generation-checked references and hands them out as plain
 * pointers that may be null. Find fills the set once; the accessors resolve the references again
 * on each call.
 */
#include "level/LevelServices.h"

#include "platform/core/Engine.h"
#include "progress/ZarnoDataManager.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/ZarnoSoundManager.h"

namespace Fendrik {

LevelServices LevelServices::Find(Zarno::Engine& engine) {
    LevelServices found;
    found.data = ZarnoDataManager::Instance(engine);
    // Without progress data the other three lookups are skipped, so their references stay empty.
    if (found.DebugMode()) return found;
    found.sound = ZarnoSoundManager::Instance(engine);
    found.cloud = CloudStat::Instance(engine);
    found.ads = AdsManager::Instance(engine);
    return found;
}

bool LevelServices::DebugMode() const {
    return !data;
}
ZarnoDataManager* LevelServices::Data() const {
    return data.Get();
}
ZarnoSoundManager* LevelServices::Sound() const {
    return sound.Get();
}
CloudStat* LevelServices::Cloud() const {
    return cloud.Get();
}

AdsManager* LevelServices::ReadyAds() const {
    AdsManager* manager = ads.Get();
    return manager != nullptr && manager->IsRewardedAdReady() ? manager : nullptr;
}

}  // namespace Fendrik
