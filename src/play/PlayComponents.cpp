#include "play/PlayComponents.h"

#include "platform/core/ComponentFactory.h"
#include "play/ZarnoPlayer.h"

namespace Fendrik {

void RegisterPlayComponents(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoPlayer>("ZarnoPlayer")
        .Field("TAG", &ZarnoPlayer::TAG)
        .Field("status", &ZarnoPlayer::status)
        .RuntimeState();
}

}  // namespace Fendrik
