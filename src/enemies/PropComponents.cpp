/*
 * Passes one factory through the static Register of a dozen prop types, one call after another.
 * The calls share nothing but that factory, and their order matters at least for ZarnoShootObject,
 * which has to come before ZarnoShootObjectArrow. A further prop type needs both its include and
 * its call here before this function registers it.
 */
#include "enemies/PropComponents.h"

#include "enemies/ZarnoBouncyBall.h"
#include "enemies/ZarnoEnemyFollow.h"
#include "enemies/ZarnoFloatingBall.h"
#include "enemies/ZarnoHealthBarCameraFace.h"
#include "enemies/ZarnoObstacle.h"
#include "enemies/ZarnoPathFollow.h"
#include "enemies/ZarnoRotateVertical.h"
#include "enemies/ZarnoSatellite.h"
#include "enemies/ZarnoShootObject.h"
#include "enemies/ZarnoShootObjectArrow.h"
#include "enemies/ZarnoShootingBall.h"
#include "enemies/ZarnoSleepingAgent.h"
#include "platform/core/ComponentFactory.h"

namespace Fendrik {

void RegisterPropComponents(Zarno::ComponentFactory& factory) {
    ZarnoShootingBall::Register(factory);
    // The arrow lends the plain projectile's fields: the base goes first.
    ZarnoShootObject::Register(factory);
    ZarnoShootObjectArrow::Register(factory);
    ZarnoPathFollow::Register(factory);
    ZarnoSatellite::Register(factory);
    ZarnoRotateVertical::Register(factory);
    ZarnoBouncyBall::Register(factory);
    ZarnoFloatingBall::Register(factory);
    ZarnoObstacle::Register(factory);
    ZarnoEnemyFollow::Register(factory);
    ZarnoSleepingAgent::Register(factory);
    ZarnoHealthBarCameraFace::Register(factory);
}

}  // namespace Fendrik
