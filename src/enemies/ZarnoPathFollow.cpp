#include "enemies/ZarnoPathFollow.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoPathFollow::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoPathFollow>("ZarnoPathFollow")
        .Field("speed", &ZarnoPathFollow::speed)
        .Field("nodes", &ZarnoPathFollow::nodes)
        .AtLeast(2)
        .Field("currentNodeId", &ZarnoPathFollow::currentNodeId)
        .RuntimeState()
        .Field("movingUp", &ZarnoPathFollow::movingUp)
        .RuntimeState()
        .Field("timer", &ZarnoPathFollow::timer)
        .RuntimeState();
}

}  // namespace Fendrik
