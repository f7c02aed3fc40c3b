#include "services/ServiceComponents.h"

#include "platform/core/ComponentFactory.h"
#include "services/ZarnoLocalizationManager.h"

namespace Fendrik {

void RegisterServiceComponents(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoLocalizationManager>("ZarnoLocalizationManager")
        .Field("english", &ZarnoLocalizationManager::english)
        .Field("chinese", &ZarnoLocalizationManager::chinese)
        .Field("chineseTw", &ZarnoLocalizationManager::chineseTw)
        .Handler("SetupLang", &ZarnoLocalizationManager::SetupLang);
}

}  // namespace Fendrik
