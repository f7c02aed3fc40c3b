/*
 * Exposes the zone's hint object to the factory; the trigger handling is inline in the class.
 */
#include "level/ZarnoTutorial.h"

#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void ZarnoTutorial::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoTutorial>("ZarnoTutorial").Field("TutorialScreen", &ZarnoTutorial::TutorialScreen);
}

}  // namespace Fendrik
