/*
 * Fills a component factory with the component types of the platform and of the game by handing it
 * to each module's registration function in turn. It keeps no state of its own; the result lies
 * wholly in the factory passed in.
 */
#include "app/ComponentRegistry.h"

#include "enemies/MonsterEffectComponents.h"
#include "level/LevelComponents.h"
#include "motion/MotionComponents.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/core/ComponentFactory.h"
#include "platform/navigation/NavigationRegistration.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiRegistration.h"
#include "progress/ZarnoDataManager.h"
#include "screens/ScreenComponents.h"
#include "services/ServiceComponents.h"

namespace Zarno {

// Game modules live in the Fendrik namespace and need the prefix here, while the platform's
// functions are found unqualified from inside Zarno.
void RegisterAllComponents(ComponentFactory& factory) {
    RegisterPhysicsComponents(factory);
    RegisterNavigationComponents(factory);
    RegisterUiComponents(factory);
    Fendrik::RegisterProgressComponents(factory);
    Fendrik::RegisterServiceComponents(factory);
    Fendrik::RegisterScreenComponents(factory);
    Fendrik::RegisterLevelComponents(factory);
    Fendrik::RegisterMonsterEffectComponents(factory);
    Fendrik::RegisterMotionComponents(factory);
    RegisterAnimationComponents(factory);
    RegisterAudioComponents(factory);
    RegisterRenderComponents(factory);
}

}  // namespace Zarno
