/*
 * Hands one factory to the Register functions of the three navigation components, so that callers
 * need not include or know the component types themselves.
 */
#include "platform/navigation/NavigationRegistration.h"

#include "platform/core/ComponentFactory.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavigationGeometry.h"

namespace Zarno {

void RegisterNavigationComponents(ComponentFactory& factory) {
    NavMeshAgent::Register(factory);
    NavigationGeometry::Register(factory);
    NavMeshBuildSettings::Register(factory);
}

}  // namespace Zarno
