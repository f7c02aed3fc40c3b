#pragma once

namespace Zarno {

class ComponentFactory;

// Registers the navigation components with their scene-file names and fields:
//   NavMeshAgent, NavigationGeometry, NavMeshBuildSettings.
void RegisterNavigationComponents(ComponentFactory& factory);

}  // namespace Zarno
