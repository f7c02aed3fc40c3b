/*
 * Binds the eight build settings, all inherited from NavBuildSettings, to the names that scene
 * data uses for them; the strings are the contract with that data, so renaming one cuts off values
 * stored under the old name.
 */
#include "platform/navigation/NavMeshBuildSettings.h"

#include "platform/core/ComponentFactory.h"

namespace Zarno {

void NavMeshBuildSettings::Register(ComponentFactory& factory) {
    factory.Register<NavMeshBuildSettings>("NavMeshBuildSettings")
        .Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("agentMaxClimb", &NavMeshBuildSettings::agentMaxClimb)
        .Field("agentMaxSlope", &NavMeshBuildSettings::agentMaxSlope)
        .Field("cellSize", &NavMeshBuildSettings::cellSize)
        .Field("cellHeight", &NavMeshBuildSettings::cellHeight)
        .Field("minRegionArea", &NavMeshBuildSettings::minRegionArea)
        .Field("maxEdgeLength", &NavMeshBuildSettings::maxEdgeLength);
}

}  // namespace Zarno
