#pragma once

#include <optional>
#include <string_view>

#include "platform/render/MeshData.h"

namespace Zarno {

// The procedural meshes of the low-poly look: every one flat-shaded (each triangle has its own
// vertices and the face normal), unit-sized and centred on the origin unless noted.
class Primitives {
public:
    // Cube with edges of 1.
    static MeshData Box();
    // Sphere of diameter 1: a twice-subdivided icosahedron (320 faces).
    static MeshData Sphere(int subdivisions = 2);
    // Capsule 2 high and 1 wide along y (hemispherical caps of radius 0.5).
    static MeshData Capsule(int segments = 16, int capRings = 4);
    // Cylinder 2 high and 1 wide along y.
    static MeshData Cylinder(int segments = 16);
    // Cone 1 high (base at y = −0.5) and 1 wide.
    static MeshData Cone(int segments = 16);
    // Square of 10 × 10 in the x-z plane facing up, like a floor tile.
    static MeshData Plane();
    // The classic ball, diameter 1: a truncated icosahedron of 12 pentagons (part 1) and 20 hexagons
    // (part 0), each face flat.
    static MeshData TruncatedIcosahedron();
    // A small 20-faced blob for particles, diameter 1.
    static MeshData Icosahedron();
    // A chunky five-pointed star standing in the x-y plane, a point up, 1 across its outline's tips and
    // about 0.24 deep along z: each point a faceted ridge rising to the centre on both faces (part 0),
    // ringed by a flat outline band a little proud of the body's edge (part 1), so a white secondary
    // colour draws the star's outline from the front, the back and the side. Closed.
    static MeshData Star();
    // A coin standing in the x-y plane, diameter 1 and 0.16 thick along z: a chamfered rim (part 0)
    // round an inset face (part 1) with a raised pentagon emblem (part 0) on both sides. Closed.
    static MeshData Coin();

    // By the name a MeshRenderer gives: box, sphere, capsule, cylinder, cone, plane, ball, icosahedron,
    // star, coin.
    static std::optional<MeshData> ByName(std::string_view name);
};

}  // namespace Zarno
