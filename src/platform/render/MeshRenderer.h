#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/References.h"

namespace Zarno {

class ComponentFactory;

// Draws a mesh at its object's placement while the component is enabled and the object active.
// The mesh is a glTF file when `meshAsset` is set, else the named primitive (box, sphere, capsule,
// cylinder, cone, plane, ball, icosahedron, star, coin). Objects with the same mesh and the same material
// switches (texture, lit, transparent, shadows) are drawn together in one instanced draw; colours may differ.
class MeshRenderer : public Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    std::string mesh = "box";
    AssetRef meshAsset;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // The second face set: the ball's pentagons, the star's outline, the coin's inset face; ignored by
    // meshes without one.
    Color secondaryColor{0.15f, 0.15f, 0.18f, 1.0f};
    AssetRef texture;          // PNG under the asset root, multiplied with the colour
    bool lit = true;           // shaded by the scene's light, else flat colour
    bool transparent = false;  // blended by the colour's alpha, drawn after opaque objects, far to near
    bool castShadows = true;
    bool receiveShadows = true;

    void OnEnable() override;
    void OnDisable() override;

    // Mesh and texture ids resolved by the renderer; re-resolved when the fields above change.
    struct Resolved {
        std::string meshKey;
        std::string texturePath;
        bool meshIsFile = false;
        int mesh = -1;
        int texture = -1;
    };
    Resolved& resolved() { return resolved_; }

private:
    Resolved resolved_;
};

}  // namespace Zarno
