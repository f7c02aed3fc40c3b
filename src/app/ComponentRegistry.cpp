#include "app/ComponentRegistry.h"

#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/core/ComponentFactory.h"
#include "platform/navigation/NavigationRegistration.h"
#include "platform/physics/PhysicsComponents.h"
#include "progress/ZarnoDataManager.h"
#include "services/ServiceComponents.h"
#include "platform/render/RenderComponents.h"

namespace Zarno {

void RegisterAllComponents(ComponentFactory& factory) {
    RegisterPhysicsComponents(factory);
    RegisterNavigationComponents(factory);
    Fendrik::RegisterProgressComponents(factory);
    Fendrik::RegisterServiceComponents(factory);
    RegisterAnimationComponents(factory);
    RegisterAudioComponents(factory);
    RegisterRenderComponents(factory);
}

}  // namespace Zarno
