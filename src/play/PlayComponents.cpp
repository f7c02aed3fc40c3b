/*
 * Hands the factory on to the shared base component's own Register.
 */
#include "play/PlayComponents.h"

#include "platform/core/ComponentFactory.h"
#include "play/ZarnoPlayer.h"

namespace Fendrik {

void RegisterPlayComponents(Zarno::ComponentFactory& factory) {
    ZarnoPlayer::Register(factory);
}

}  // namespace Fendrik
