/*
 * Makes the service components known to the factory passed in, by handing it to each class's own
 * Register function, so that a component's registered fields and handlers are described beside its
 * code.
 */
#include "services/ServiceComponents.h"

#include "platform/core/ComponentFactory.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"
#include "services/LocalizationText.h"
#include "services/ScreenHelper.h"
#include "services/ZarnoLocalizationManager.h"
#include "services/ZarnoNotifications.h"
#include "services/ZarnoMusicManager.h"
#include "services/ZarnoSoundManager.h"
#include "services/ZarnoVersionText.h"

namespace Fendrik {

// A new service component needs its own line here, or this call leaves its type unregistered.
void RegisterServiceComponents(Zarno::ComponentFactory& factory) {
    CloudStat::Register(factory);
    AdsManager::Register(factory);
    ZarnoLocalizationManager::Register(factory);
    LocalizationText::Register(factory);
    ZarnoSoundManager::Register(factory);
    ZarnoMusicManager::Register(factory);
    ZarnoNotifications::Register(factory);
    ScreenHelper::Register(factory);
    ZarnoVersionText::Register(factory);
}

}  // namespace Fendrik
