#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zarno {

class ComponentFactory;

// The scene's directional light: it shines along its object's forward axis. One light is used (the
// first enabled); with none, objects are lit by a soft default from the upper left.
class Light : public Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    Color color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 0.75f;
    Color ambientColor{0.52f, 0.54f, 0.6f, 1.0f};  // light that reaches every face
    bool shadows = true;
    float shadowStrength = 0.55f;  // 0 no shadow .. 1 shadowed faces get only the ambient light
    float shadowDistance = 45.0f;  // metres covered by the shadow map, centred in front of the camera
    float shadowSoftness = 1.5f;   // spread of the filter, in shadow-map texels

    void OnEnable() override;
    void OnDisable() override;

    // The unit direction in which the light travels.
    Vec3 Direction() const;
};

}  // namespace Zarno
