/*
 * Logs under the component's TAG and declares its fields to the factory.
 */
#include "play/ZarnoPlayer.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Log.h"

namespace Fendrik {

void ZarnoPlayer::Log(const std::string& log) const {
    // Qualified, because plain Log here names this method.
    Zarno::Log::Info(TAG, " ", log);
}

void ZarnoPlayer::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoPlayer>("ZarnoPlayer")
        .Field("TAG", &ZarnoPlayer::TAG)
        .Field("status", &ZarnoPlayer::status)
        .RuntimeState();
}

}  // namespace Fendrik
