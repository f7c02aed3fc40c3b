#include "platform/navigation/NavigationRegistration.h"

#include "platform/core/ComponentFactory.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavigationGeometry.h"

namespace Zarno {

void RegisterNavigationComponents(ComponentFactory& factory) {
    factory.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("avoidance", &NavMeshAgent::avoidance)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Handler("ResetPath", &NavMeshAgent::ResetPath);
    factory.Register<NavigationGeometry>("NavigationGeometry")
        .Field("kind", &NavigationGeometry::kind)
        .Field("center", &NavigationGeometry::center)
        .Field("size", &NavigationGeometry::size)
        .Field("triangles", &NavigationGeometry::triangles);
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
