#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zarno {

class ComponentFactory;

enum class NavGeometryKind { Walkable, Obstacle };

// Marks its object as navigation geometry: walkable ground the mesh is built on, or an obstacle
// carved out of it (never walkable, even when low enough to step onto). The shape is a box (centre
// and size in the object's local space, so it follows the object's position, rotation and scale), or,
// when `triangles` is not empty, that triangle list (every three points, local space, clockwise or
// counter-clockwise as seen from above). Read when the mesh is built; later changes need a rebuild.
class NavigationGeometry : public Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    // "walkable" or "obstacle"; anything else is logged at build time and read as walkable.
    std::string kind = "walkable";
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    std::vector<Vec3> triangles;

    // The parsed kind; false when `kind` is not one of the two names (the kind then reads walkable).
    bool ParsedKind(NavGeometryKind& out) const;
};

}  // namespace Zarno
