#include "enemies/ZarnoSleepingAgent.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

namespace Fendrik {

void ZarnoSleepingAgent::OnPlayerChanged() {
    player = engine().FindFirst<ZarnoPlayer>();
}

void ZarnoSleepingAgent::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoSleepingAgent>("ZarnoSleepingAgent")
        .Field("activateRange", &ZarnoSleepingAgent::activateRange)
        .Field("enemy", &ZarnoSleepingAgent::enemy)
        .RuntimeState()
        .Field("agent", &ZarnoSleepingAgent::agent)
        .RuntimeState()
        .Field("player", &ZarnoSleepingAgent::player)
        .RuntimeState()
        .Field("isActivated", &ZarnoSleepingAgent::isActivated)
        .RuntimeState()
        .Handler("OnPlayerChanged", &ZarnoSleepingAgent::OnPlayerChanged);
}

}  // namespace Fendrik
