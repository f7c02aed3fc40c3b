#include "platform/navigation/NavigationGeometry.h"

namespace Zarno {

bool NavigationGeometry::ParsedKind(NavGeometryKind& out) const {
    if (kind == "obstacle") {
        out = NavGeometryKind::Obstacle;
        return true;
    }
    out = NavGeometryKind::Walkable;
    return kind == "walkable";
}

}  // namespace Zarno
