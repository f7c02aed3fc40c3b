/*
 * Exposes the shape fields to scene data and turns the kind text into an enum. The match is exact
 * and case-sensitive, and an unknown name still yields Walkable, with false as the caller's cue to
 * warn.
 */
#include "platform/navigation/NavigationGeometry.h"

#include "platform/core/ComponentFactory.h"

namespace Zarno {

bool NavigationGeometry::ParsedKind(NavGeometryKind& out) const {
    if (kind == "obstacle") {
        out = NavGeometryKind::Obstacle;
        return true;
    }
    out = NavGeometryKind::Walkable;
    return kind == "walkable";
}

void NavigationGeometry::Register(ComponentFactory& factory) {
    factory.Register<NavigationGeometry>("NavigationGeometry")
        .Field("kind", &NavigationGeometry::kind)
        .Field("center", &NavigationGeometry::center)
        .Field("size", &NavigationGeometry::size)
        .Field("triangles", &NavigationGeometry::triangles);
}

}  // namespace Zarno
