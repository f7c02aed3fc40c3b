#include "play/ZarnoPlayer.h"

#include "platform/core/Log.h"

namespace Fendrik {

void ZarnoPlayer::Log(const std::string& log) const {
    Zarno::Log::Info(TAG, " ", log);
}

}  // namespace Fendrik
