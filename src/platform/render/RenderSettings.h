#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zarno {

class ComponentFactory;

enum class FogMode { None, Linear, Exponential };

// The scene's sky and fog, one per scene (the first enabled is used).
class RenderSettings : public Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    Color skyTop{0.45f, 0.72f, 0.96f, 1.0f};
    Color skyBottom{0.86f, 0.94f, 1.0f, 1.0f};
    std::string fogMode = "linear";  // "none", "linear" or "exp"
    Color fogColor{0.86f, 0.93f, 1.0f, 1.0f};
    float fogStart = 25.0f;    // metres from the camera (linear)
    float fogEnd = 90.0f;      // metres from the camera (linear)
    float fogDensity = 0.02f;  // per metre (exp)

    void OnEnable() override;
    void OnDisable() override;

    // The fog mode; an unknown name is logged once and reads as linear.
    FogMode Mode();

private:
    std::string warnedMode_;
};

}  // namespace Zarno
